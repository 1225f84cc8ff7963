#pragma once
// The real game binary run as a child process, as a user or a script runs it: its exit code or
// the signal that ended it, and what it printed. A child that hangs is ended by an alarm
// signal after a minute, which the test then sees, so no test waits on it for ever.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace kilat::testing {

class KilatProcess {
 public:
  struct Setup {
    std::string folder;         // the working folder; stdout goes to <folder>/.stdout
    long file_size_limit = -1;  // bytes, as a full disk: writes past it fail
    std::string tmpdir;         // TMPDIR for the child, where a headless run makes its store
  };

  KilatProcess(const std::vector<std::string>& args, const Setup& setup) : setup_(setup) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipe_fds[1], 2);
      ::close(pipe_fds[0]);
      ::close(pipe_fds[1]);
      const int out =
          ::open((setup.folder + "/.stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, 1);
      const int in = ::open("/dev/null", O_RDONLY);
      ::dup2(in, 0);
      if (::chdir(setup.folder.c_str()) != 0) ::_exit(126);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::unsetenv("KILAT_PREFS");
      if (!setup.tmpdir.empty()) ::setenv("TMPDIR", setup.tmpdir.c_str(), 1);
      if (setup.file_size_limit >= 0) {
        const rlimit limit{static_cast<rlim_t>(setup.file_size_limit),
                           static_cast<rlim_t>(setup.file_size_limit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      ::alarm(60);
      std::vector<char*> argv{const_cast<char*>(KILAT_BINARY)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(KILAT_BINARY, argv.data());
      ::_exit(127);
    }
    ::close(pipe_fds[1]);
    err_fd_ = pipe_fds[0];
  }
  KilatProcess(const KilatProcess&) = delete;
  KilatProcess& operator=(const KilatProcess&) = delete;
  ~KilatProcess() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      finish();
    }
    if (err_fd_ >= 0) ::close(err_fd_);
  }

  /// Reads the child's stderr until a line contains `part`; false if it ends first.
  bool wait_for_line(const std::string& part) {
    while (true) {
      const std::size_t at = err_.find(part);
      if (at != std::string::npos && err_.find('\n', at) != std::string::npos) return true;
      if (!read_some()) return false;
    }
  }
  void send(int signal) const { ::kill(pid_, signal); }

  /// Waits for the end; the exit code, or 128 + the signal that ended it (a crash, the alarm).
  int finish() {
    while (read_some()) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  /// The signal that ended the child (after finish()), or 0 when it exited.
  [[nodiscard]] int ended_by_signal() const { return signal_; }
  [[nodiscard]] const std::string& err() const { return err_; }
  [[nodiscard]] std::string out() const {
    std::ifstream in(setup_.folder + "/.stdout");
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  bool read_some() {
    char buffer[4096];
    const ssize_t n = ::read(err_fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    err_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  Setup setup_;
  pid_t pid_ = -1;
  int err_fd_ = -1;
  std::string err_;
  bool waited_ = false;
  int signal_ = 0;
};

}  // namespace kilat::testing
