#pragma once
// What the app does each frame, after the world's advance, for the player's comfort: the sound
// goes with the window and comes back with it, the store is flushed on the way out (the player
// may never come back), and the mute key (M) silences everything. The run's pause on the way out
// is the pause screen's own.
namespace kilat {

class SoundMute;
class World;

void react_to_player(World& world, SoundMute& mute);

}  // namespace kilat
