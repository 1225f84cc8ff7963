#pragma once
// SIGINT, SIGTERM and SIGHUP ask a run to stop at the end of its frame rather than end the
// process where it stands, so that its outputs are written and closed and a headless run's
// scratch store is removed. A second such signal ends the process at once. SIGXFSZ is ignored,
// so that a write over the file size limit fails like any other.
namespace kilat {

/// Installs the handlers; a run that wants to stop cleanly calls it before its first frame.
void catch_stop_signals();
/// The signal that asked the run to stop, or 0.
[[nodiscard]] int stop_signal();

}  // namespace kilat
