/*
 * Fades the alpha of the image on the same object by the input device last used. start() keeps the
 * alpha found there, and later writes multiply that base by the fade level and the dim factor, so
 * repeated writes don't build up.
 */
#include "platform/ui/ui_pad_fade.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"

namespace kilat {

float* UiPadFade::alpha() {
  if (auto* image = object().try_get<UiImage>()) return &image->color.a;
  if (auto* raw = object().try_get<UiRawImage>()) return &raw->color.a;
  return nullptr;
}

void UiPadFade::start() {
  if (const float* a = alpha()) base_alpha_ = *a;
}

void UiPadFade::frame_step() {
  const float target = input().last_device() == Device::Pad ? 0.0f : 1.0f;
  if (level_ == target) return;
  // Real time, so the controls also come back while the run is paused.
  const float step = fade_seconds > 0 ? time().unscaled_delta_time / fade_seconds : 1.0f;
  // min and max land exactly on the target, which lets the equality test above end the fade.
  level_ = target > level_ ? std::min(target, level_ + step) : std::max(target, level_ - step);
  apply();
}

void UiPadFade::set_dimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  apply();
}

void UiPadFade::apply() {
  if (float* a = alpha()) *a = base_alpha_ * level_ * (dimmed_ ? kDimmed : 1.0f);
}

}  // namespace kilat
