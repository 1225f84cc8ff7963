#pragma once
// The default sound device through SDL: float samples at 44100 Hz in buffers of 1024 frames,
// mixed by a callback on SDL's audio thread.
#include <cstdint>
#include <memory>

#include "platform/audio/mixer.h"

namespace kilat {

class SdlAudioOutput final : public AudioOutput {
 public:
  /// Opens and starts the device; nullptr, with a log line, when there is none.
  static std::unique_ptr<SdlAudioOutput> open();
  ~SdlAudioOutput() override;
  Mixer* lock() override;
  void unlock() override;

 private:
  SdlAudioOutput() = default;
  static void fill(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  int channels_ = 2;
  Mixer mixer_;
};

}  // namespace kilat
