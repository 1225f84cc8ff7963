#pragma once
// The hero's attack objects: the shuriken, the sword slash, the blasting sword and the jutsu's
// thunder strike. Each carries the attack tag that the enemies read in their own contacts.
#include "platform/core/template.h"

namespace kit {

/// A root flipped by the throw, with the spinning star, its trail and its trigger on a child.
kilat::Template shuriken_template();
/// The slash arc, alive while its animation plays "slash_sword"; its x scale starts negative so
/// that the sword's level stretches it forward.
kilat::Template slash_sword_template();
/// The blasting sword's flying blade.
kilat::Template blast_sword_template();
/// One thunder strike, its foot where it lands, reaching down to the ground.
kilat::Template thunder_template();

}  // namespace kit
