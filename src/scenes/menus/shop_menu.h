#pragma once
// The scene "shop_menu".
namespace kilat {
class World;
}

namespace kit {
void build_shop_menu(kilat::World& world);
}
