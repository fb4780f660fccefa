// The key waits at a terminal, a pseudo-terminal the program has as its
// controlling one: whatever signal ends it at a wait, and however often it
// is told to go on, the terminal's settings afterwards are those it had
// before, and no run hangs.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "program_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

// A terminal's settings, in the manner of `stty -g`.
std::string settingsOf(int fd) {
  termios t;
  if (tcgetattr(fd, &t) != 0) return "unreadable";
  char text[64];
  std::snprintf(text, sizeof text, "%x:%x:%x:%x", t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag);
  std::string all = text;
  for (cc_t c : t.c_cc) {
    std::snprintf(text, sizeof text, ":%x", c);
    all += text;
  }
  return all;
}

class AtTerminal : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    writeFile(work() / "VorTem.csv", "h\n1,AL,U,1,k,en,,,,text\n");
    if (openpty(&master_, &terminal_, nullptr, nullptr, nullptr) != 0)
      GTEST_SKIP() << "no pseudo-terminal here: " << std::strerror(errno);
    before_ = settingsOf(terminal_);
  }
  void TearDown() override {
    if (master_ >= 0) close(master_);
    if (terminal_ >= 0) close(terminal_);
    ProgramTest::TearDown();
  }

  // Starts the program in a session of its own at the terminal. `flooded`:
  // it is to be sent SIGCONT without pause, which keeps LeakSanitizer's
  // check at exit (threads stopped through ptrace) from ever completing.
  pid_t startAtTerminal(const std::vector<std::string>& args, bool flooded = false) {
    shown_.clear();
    std::vector<char*> argv = {const_cast<char*>(VORTEM_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      setsid();
      ioctl(terminal_, TIOCSCTTY, 0);
      for (int fd = 0; fd <= 2; ++fd) dup2(terminal_, fd);
      close(master_);
      close(terminal_);
      if (chdir(work().c_str()) != 0) _exit(126);
      const rlimit no_core{0, 0};  // the crash signals would leave core files
      setrlimit(RLIMIT_CORE, &no_core);
      signal(SIGPIPE, SIG_DFL);
      if (flooded && kAddressSanitizer) {
        const char* options = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":detect_leaks=0").c_str(), 1);
      }
      alarm(60);  // survives exec: a hung program is killed
      execv(argv[0], argv.data());
      _exit(127);
    }
    return child;
  }

  // Reads what the program shows until `text` has appeared.
  bool waitForText(const std::string& text) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (shown_.find(text) == std::string::npos) {
      if (Clock::now() > end) return false;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 100) == 1) {
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) shown_.append(buffer, static_cast<std::size_t>(n));
      }
    }
    return true;
  }

  // Waits until a key wait has taken the terminal out of line mode.
  bool waitForKeyWait() {
    const auto end = Clock::now() + std::chrono::seconds(10);
    for (termios t; tcgetattr(terminal_, &t) == 0 && (t.c_lflag & ICANON);) {
      if (Clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Waits up to ten seconds for the program to end, without reaping it, so
  // that its process ID stays its own; false when it has not.
  bool endsInTime(pid_t pid) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    for (;;) {
      siginfo_t info = {};
      if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
        return true;
      if (Clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  int reap(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  void press(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  int master_ = -1, terminal_ = -1;
  std::string before_;  // the terminal's settings before the program
  std::string shown_;   // what the program has shown so far
};

struct EndingCase {
  const char* name;
  int signal_number;
  bool crash;  // the address sanitizer reports it and exits instead
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class SignalAtKeyWait : public AtTerminal, public testing::WithParamInterface<EndingCase> {};

TEST_P(SignalAtKeyWait, EndsAsTheSignalWouldWithTheSettingsBack) {
  const EndingCase& c = GetParam();
  const pid_t pid = startAtTerminal({"C", "AL/U"});
  ASSERT_TRUE(waitForText("Pulse una tecla para empezar...")) << shown_;
  ASSERT_TRUE(waitForKeyWait()) << "the wait never took the terminal";
  EXPECT_NE(settingsOf(terminal_), before_);
  kill(pid, c.signal_number);
  const bool ended = endsInTime(pid);
  if (!ended) kill(pid, SIGKILL);
  const int status = reap(pid);
  ASSERT_TRUE(ended) << "still running after the signal";
  if (kAddressSanitizer && c.crash) {
    EXPECT_NE(status, 0);
  } else {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal_number) << "status " << status;
  }
  EXPECT_EQ(settingsOf(terminal_), before_);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalAtKeyWait,
                         testing::Values(EndingCase{"usr1", SIGUSR1, false}, EndingCase{"usr2", SIGUSR2, false},
                                         EndingCase{"alrm", SIGALRM, false}, EndingCase{"vtalrm", SIGVTALRM, false},
                                         EndingCase{"prof", SIGPROF, false}, EndingCase{"xcpu", SIGXCPU, false},
                                         EndingCase{"poll", SIGPOLL, false}, EndingCase{"rtmin", SIGRTMIN, false},
                                         EndingCase{"int", SIGINT, false}, EndingCase{"term", SIGTERM, false},
                                         EndingCase{"hup", SIGHUP, false}, EndingCase{"quit", SIGQUIT, false},
                                         EndingCase{"segv", SIGSEGV, true}, EndingCase{"bus", SIGBUS, true},
                                         EndingCase{"fpe", SIGFPE, true}, EndingCase{"ill", SIGILL, false},
                                         EndingCase{"abrt", SIGABRT, false}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// SIGCONT without pause, as a shell's fg sends it, while both waits run: the
// settings must come back at the end of each wait, and a key that sends
// several bytes (an arrow) must end the wait at once.
TEST_F(AtTerminal, GoOnSignalsNeverKeepTheWaitsSettingsNorHangARun) {
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("run " + std::to_string(round));
    const pid_t pid = startAtTerminal({"C", "AL/U"}, true);
    std::atomic<bool> running{true};
    // Some tens of thousands a second: a tighter loop would only starve
    // the program, whose every handler call takes longer than a kill.
    std::thread flood([&] {
      while (running) {
        kill(pid, SIGCONT);
        std::this_thread::sleep_for(std::chrono::microseconds(10));
      }
    });
    bool answered = waitForText("Pulse una tecla para empezar...") && waitForKeyWait();
    if (answered) {
      press("\x1b[A");
      answered = waitForText("Presione una tecla para salir.") && waitForKeyWait();
    }
    if (answered) press("y");
    const bool ended = endsInTime(pid);
    running = false;
    flood.join();
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string state = readFile(proc + "/stat").substr(0, 40) + "... in " + readFile(proc + "/wchan");
    if (!ended) kill(pid, SIGKILL);
    const int status = reap(pid);
    ASSERT_TRUE(answered && ended) << (answered ? "" : "unanswered ") << "hung (" << state << ", settings "
                                   << settingsOf(terminal_) << " against " << before_ << "); shown: " << shown_;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ASSERT_EQ(settingsOf(terminal_), before_);
  }
}

}  // namespace
