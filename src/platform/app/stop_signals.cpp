#include "platform/app/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace kilat {
namespace {

volatile std::sig_atomic_t g_stop_signal = 0;

extern "C" void remember_stop(int signal) {
  g_stop_signal = signal;
}

}  // namespace

void catch_stop_signals() {
  g_stop_signal = 0;
  struct sigaction action {};
  action.sa_handler = remember_stop;
  sigemptyset(&action.sa_mask);
  // The handler goes after the first signal: a run stuck while finishing can still be ended.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  // A file grown past the process's size limit is a failed write with its reason, as a full
  // disk is, rather than the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
}

int stop_signal() {
  return g_stop_signal;
}

}  // namespace kilat
