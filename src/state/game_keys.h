#pragma once
// Which store keys are the game's own: every key of keys.h, the 27 mission claims included
// (the controls hint's key is the run display's, and main() adds it).
// When the store is full, keys that nothing of the game writes give way to these.
#include <string_view>

namespace keys {

/// True for a key that the game's scripts write.
bool is_game_key(std::string_view key);

}  // namespace keys
