#pragma once
// ALSA, which SDL's sound loads on Linux, prints its own errors to the terminal: a machine
// without a sound card would show ten lines of them where one log line of ours says the game
// plays silent.
namespace kilat {

/// Turns ALSA's own error printing off for the process; does nothing where ALSA is absent.
void quiet_alsa_errors();

}  // namespace kilat
