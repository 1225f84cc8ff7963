/*
 * Copies the main camera's rotation onto its object every frame.
 */
#include "world/BillBoard.h"

using namespace kilat;

void BillBoard::frame_step() {
  object().set_rotation(world().main_camera()->rotation());
}
