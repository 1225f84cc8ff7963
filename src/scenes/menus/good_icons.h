#pragma once
// The picture of each good and upgrade line, as the shop's cards and the hero's screen show it.
#include "platform/render/sprite.h"
#include "state/goods.h"

namespace kit {

[[nodiscard]] kilat::Sprite good_icon(goods::Id id);

}  // namespace kit
