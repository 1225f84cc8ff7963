#pragma once
// The recipes behind the list of sounds, one per row, each in its family's file: an effect's
// recipe renders its samples; a piece of music's gives its score, which is cheap to write down
// and tells the clip's length before anything is rendered.
#include <type_traits>

#include "assets/sound_list.h"
#include "assets/sounds.h"
#include "assets/sounds_shaping.h"

namespace sfx {

/// What a recipe of that kind gives.
template <Kind kind>
using Made = std::conditional_t<kind == Kind::Music, sounds::Score, sounds::Samples>;

}  // namespace sfx

#define KILAT_DECLARE_RECIPE(space, function, clip_name, kind, shortest, longest) \
  namespace space::recipe {                                                       \
  [[nodiscard]] sfx::Made<sfx::Kind::kind> function();                            \
  }
KILAT_SOUNDS(KILAT_DECLARE_RECIPE)
#undef KILAT_DECLARE_RECIPE
