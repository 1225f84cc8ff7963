/*
 * Holds a sound's samples, given outright or made on demand by a recipe. Both kinds are read
 * through made(), whose once-flag lets one thread fill the samples while others wait.
 */
#include "platform/audio/audio_clip.h"

#include <utility>

#include "platform/os/log.h"

namespace kilat {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)), ready_(true) {}

AudioClip::AudioClip(std::string name, Recipe recipe, std::optional<std::size_t> frames)
    : name_(std::move(name)), frames_(frames), recipe_(std::move(recipe)), ready_(false) {}

const std::vector<float>& AudioClip::made() const {
  // If the recipe throws, the flag stays unset and the next caller runs it again.
  std::call_once(once_, [this] {
    if (!recipe_) return;  // made from its samples
    samples_ = recipe_();
    recipe_ = nullptr;  // what it captured is not needed any more
    if (frames_ && samples_.size() != *frames_) {
      log_line("sound \"" + name_ + "\" was made " + std::to_string(samples_.size()) +
               " samples long instead of " + std::to_string(*frames_));
      samples_.resize(*frames_, 0.0f);
    }
    // Comes last: the release pairs with the acquire in ready(), so a thread that sees true also
    // sees the finished samples.
    ready_.store(true, std::memory_order_release);
  });
  return samples_;
}

ClipPtr make_clip(std::string name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

ClipPtr make_lazy_clip(std::string name, AudioClip::Recipe recipe,
                       std::optional<std::size_t> frames) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(recipe), frames);
}

}  // namespace kilat
