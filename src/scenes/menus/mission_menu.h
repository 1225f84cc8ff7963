#pragma once
// The scene "mission_menu".
namespace kilat {
class World;
}

namespace kit {
void build_mission_menu(kilat::World& world);
}
