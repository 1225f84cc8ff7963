#pragma once
// The scene "main_menu".
namespace kilat {
class World;
}

namespace kit {
void build_main_menu(kilat::World& world);
}
