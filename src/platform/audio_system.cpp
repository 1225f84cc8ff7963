#include "platform/audio_system.h"
namespace kilat {
AudioSystem::AudioSystem(World& world) : world_(world) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::advance(float) {}
}  // namespace kilat
