#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kilat {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
// Per-frame steps of one-pole smoothers: volume changes settle in about 5 ms, and the limiter
// lets go over about 80 ms, slow enough not to pump on every wave.
constexpr float kVolumeGlide = 1.0f / (0.005f * kRate);
constexpr float kLimiterRelease = 1.0f / (0.08f * kRate);
// The limiter keeps a little headroom below full scale.
constexpr float kCeiling = 0.98f;

}  // namespace

void Mixer::start(int voice, ClipPtr clip, float volume, bool loop, std::size_t offset) {
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  fade_out(v);
  v.clip = std::move(clip);
  const std::size_t length = v.clip ? v.clip->frames() : 0;
  if (loop && length > 0) offset %= length;
  v.position = offset;
  v.gain = volume;
  v.target = volume;
  v.loop = loop;
  v.fade = 0;
  v.fading = false;
  v.sounding = offset < length;
}

void Mixer::update(int voice, float volume, bool loop) {
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  v.target = volume;
  v.loop = loop;
}

void Mixer::stop(int voice) {
  fade_out(voices_[static_cast<std::size_t>(voice)]);
}

void Mixer::set_master_gain(float gain) {
  master_gain_ = std::max(gain, 0.0f);
}

void Mixer::fade_out(Voice& voice) {
  if (!voice.sounding) return;
  // A free tail, or else the one nearest its end.
  Voice* tail = &tails_[0];
  for (Voice& t : tails_) {
    if (!t.sounding) {
      tail = &t;
      break;
    }
    if (t.fade < tail->fade) tail = &t;
  }
  *tail = voice;
  tail->fading = true;
  tail->fade = kFadeFrames;
  voice.sounding = false;
}

void Mixer::render(Voice& voice, float* mono, int frames) {
  // A clip still being made (music in the first moments of a start) begins once it is ready.
  if (!voice.clip->ready()) return;
  const std::span<const float> data = voice.clip->samples();
  for (int i = 0; i < frames; ++i) {
    if (voice.position >= data.size()) {
      if (!voice.loop) {
        voice.sounding = false;
        return;
      }
      voice.position = 0;
    }
    voice.gain += (voice.target - voice.gain) * kVolumeGlide;
    float gain = voice.gain;
    if (voice.fading) {
      if (voice.fade == 0) {
        voice.sounding = false;
        return;
      }
      gain *= static_cast<float>(voice.fade--) / kFadeFrames;
    }
    mono[i] += data[voice.position++] * gain;
  }
}

float Mixer::limit(float sample) {
  // Instant attack: the gain drops to what keeps this very sample under the ceiling.
  const float peak = std::fabs(sample);
  const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
  if (wanted < limiter_gain_) {
    limiter_gain_ = wanted;
  } else {
    limiter_gain_ += (wanted - limiter_gain_) * kLimiterRelease;
  }
  return std::clamp(sample * limiter_gain_, -1.0f, 1.0f);
}

void Mixer::mix(std::span<float> out, int channels) {
  const auto width = static_cast<std::size_t>(std::max(channels, 1));
  const std::size_t frames = out.size() / width;
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(frames * width), out.end(), 0.0f);
  for (std::size_t done = 0; done < frames;) {
    const int n = static_cast<int>(std::min<std::size_t>(kChunk, frames - done));
    std::fill_n(mono_.begin(), n, 0.0f);
    for (Voice& v : voices_)
      if (v.sounding) render(v, mono_.data(), n);
    for (Voice& v : tails_)
      if (v.sounding) render(v, mono_.data(), n);
    float* frame = out.data() + done * width;
    for (int i = 0; i < n; ++i, frame += width)
      std::fill_n(frame, width, limit(mono_[static_cast<std::size_t>(i)] * master_gain_));
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace kilat
