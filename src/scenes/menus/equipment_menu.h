#pragma once
// The scene "equipment_menu".
namespace kilat {
class World;
}

namespace kit {
void build_equipment_menu(kilat::World& world);
}
