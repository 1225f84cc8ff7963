/*
 * Runs one sign entry from deal to timeout. panggil_jutsu, called by start or by message, resets
 * the expected number and deals the buttons; frame_step then drains the timer while the jutsu
 * canvas shows, and at zero cancels through the hero and lets selesai_jutsu clear the hero's flag.
 */
#include "hero/sc_signs.h"

#include <string>

#include "hero/sc_hero.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/names.h"

using namespace kilat;

void sc_signs::start() {
  panggil_jutsu();
}

// Frames, not seconds, but only those the game advances: the panel waits out a pause.
void sc_signs::frame_step() {
  if (!time().advancing() || !find(objects::kCanvasJutsu)->get<Canvas>()->enabled()) return;
  timer_jutsu -= 1;
  find(objects::kBartimeIsi)->get<UiImage>()->set_fill_amount(timer_jutsu / default_timer_jutsu);
  if (timer_jutsu <= 0) {
    send(find(objects::kHero), messages::kCancelJutsu);
    // With the canvas hidden, the next frame returns at the top, so one timeout sends one cancel.
    find(objects::kCanvasJutsu)->get<Canvas>()->set_enabled(false);
    timer_jutsu = 500;
    selesai_jutsu();
  }
}

void sc_signs::panggil_jutsu() {
  urut_jutsu = 1;
  for (int i = 1; i <= 6; ++i) {
    angkaurut.push_back(i);
    find(objects::btn_jutsu(i))->get<UiImage>()->color = {1, 1, 1, 1};
  }
  for (int a = 1; !angkaurut.empty(); ++a) {
    const int k = random().range_int(0, static_cast<int>(angkaurut.size()) - 1);
    const auto at = angkaurut.begin() + k;
    find(objects::btn_jutsu(a))->find_child(objects::kTxtNoJutsu)->get<UiText>()->text =
        std::to_string(*at);
    // Erasing the dealt number keeps it off the other buttons, and the list ends empty, ready for
    // the next deal.
    angkaurut.erase(at);
  }
  timer_jutsu = default_timer_jutsu;
}

void sc_signs::ganti_gambar_jutsu(int nomor) {
  object().get<UiImage>()->sprite = arJutsu.at(static_cast<std::size_t>(nomor));
}

Routine sc_signs::selesai_jutsu() {
  co_await wait(1.0f);
  find(objects::kHero)->get<sc_hero>()->statLightningJutsu = false;
}
