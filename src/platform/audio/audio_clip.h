#pragma once
// A sound: immutable mono samples at the engine's one sample rate, shared by every player that
// plays it and by the mixer while it sounds. A clip may be handed out before it is made: its
// recipe runs once, on the first thread that needs its samples (or its length, when that is not
// known beforehand), and any other thread asking meanwhile waits for that one result.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kilat {

class AudioClip {
 public:
  /// Every clip, the mixer and the sound device run at this rate.
  static constexpr int kSampleRate = 44100;
  using Recipe = std::function<std::vector<float>()>;

  /// A named clip of mono `samples` at kSampleRate.
  AudioClip(std::string name, std::vector<float> samples);
  /// A named clip that `recipe` makes when it is first needed. With `frames` the length is
  /// known without making it; a recipe that makes another length is logged and cut or padded
  /// with silence to it, so that no player's timing and no mixer's read goes astray.
  AudioClip(std::string name, Recipe recipe, std::optional<std::size_t> frames = std::nullopt);

  [[nodiscard]] const std::string& name() const { return name_; }
  /// The samples, mono, in -1..1 (made now if they are not yet).
  [[nodiscard]] std::span<const float> samples() const { return made(); }
  /// Number of samples.
  [[nodiscard]] std::size_t frames() const { return frames_ ? *frames_ : made().size(); }
  /// Length in seconds.
  [[nodiscard]] float duration() const {
    return static_cast<float>(static_cast<double>(frames()) / kSampleRate);
  }
  /// Makes the samples now if they are not yet: a helper thread prepares clips ahead of use.
  void prepare() const { (void)made(); }
  /// True once the samples are made; never waits (the sound device's thread must not).
  [[nodiscard]] bool ready() const { return ready_.load(std::memory_order_acquire); }

 private:
  const std::vector<float>& made() const;

  std::string name_;
  std::optional<std::size_t> frames_;
  mutable Recipe recipe_;
  mutable std::once_flag once_;
  mutable std::vector<float> samples_;
  mutable std::atomic<bool> ready_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// A shared clip made from mono samples at AudioClip::kSampleRate.
[[nodiscard]] ClipPtr make_clip(std::string name, std::vector<float> samples);
/// A shared clip that `recipe` makes when first needed (see AudioClip).
[[nodiscard]] ClipPtr make_lazy_clip(std::string name, AudioClip::Recipe recipe,
                                     std::optional<std::size_t> frames = std::nullopt);

}  // namespace kilat
