#include "platform/backend/sdl_audio_output.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/backend/alsa_quiet.h"
#include "platform/os/log.h"

namespace kilat {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
  quiet_alsa_errors();  // our one line below says what went wrong
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_line(std::string("audio: no sound system, playing silent: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::fill;
  wanted.userdata = output.get();
  SDL_AudioSpec obtained{};
  // SDL converts the rate and the format itself; only the channel count may differ.
  output->device_ =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (output->device_ == 0) {
    log_line(std::string("audio: cannot open the sound device, playing silent: ") + SDL_GetError());
    return nullptr;
  }
  output->channels_ = obtained.channels;
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  // The device stops calling back before the mixer it reads goes.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer* SdlAudioOutput::lock() {
  SDL_LockAudioDevice(device_);
  return &mixer_;
}

void SdlAudioOutput::unlock() {
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::fill(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<SdlAudioOutput*>(self);
  const std::span<float> out(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(bytes) / sizeof(float));
  output.mixer_.mix(out, output.channels_);
}

}  // namespace kilat
