#pragma once
// A sound: immutable mono samples at the engine's one sample rate, shared by every player that
// plays it and by the mixer while it sounds.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kilat {

class AudioClip {
 public:
  /// Every clip, the mixer and the sound device run at this rate.
  static constexpr int kSampleRate = 44100;

  /// A named clip of mono `samples` at kSampleRate.
  AudioClip(std::string name, std::vector<float> samples);

  [[nodiscard]] const std::string& name() const { return name_; }
  /// The samples, mono, in -1..1.
  [[nodiscard]] std::span<const float> samples() const { return samples_; }
  /// Number of samples.
  [[nodiscard]] std::size_t frames() const { return samples_.size(); }
  /// Length in seconds.
  [[nodiscard]] float duration() const {
    return static_cast<float>(static_cast<double>(samples_.size()) / kSampleRate);
  }

 private:
  std::string name_;
  std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// A shared clip made from mono samples at AudioClip::kSampleRate.
[[nodiscard]] ClipPtr make_clip(std::string name, std::vector<float> samples);

}  // namespace kilat
