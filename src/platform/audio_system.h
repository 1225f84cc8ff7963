#pragma once
// Audio players and mixer (stub, to be replaced).
namespace kilat {

class World;

class AudioSystem {
 public:
  explicit AudioSystem(World& world);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem();
  /// Advances playback by real seconds.
  void advance(float real_seconds);
 private:
  World& world_;
};

}  // namespace kilat
