// The key waits at a terminal, a pseudo-terminal the program has as its
// controlling one: whatever signal ends it at a wait, and however often it
// is told to go on, the terminal's settings afterwards are those it had
// before, and no run hangs.
#include <fcntl.h>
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
  pid_t startAtTerminal(const std::vector<std::string>& args, bool flooded = false,
                        const std::vector<std::string>& environment = {}) {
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
      for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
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

// A key whose bytes arrive apart, as over a slow link: an arrow's ESC, or
// the first byte of a letter in UTF-8, then the rest a little later, well
// inside a terminal's escape timeout. It is one key, and must answer one
// wait only.
struct SplitKeyCase {
  const char* name;
  std::vector<std::string> pieces;
  int gap_ms = 10;  // between pieces
};

void PrintTo(const SplitKeyCase& c, std::ostream* os) { *os << c.name; }

class SplitKey : public AtTerminal, public testing::WithParamInterface<SplitKeyCase> {};

TEST_P(SplitKey, AnswersOneWaitOnly) {
  const pid_t pid = startAtTerminal({"C", "AL/U"});
  bool answered = waitForText("Pulse una tecla para empezar...") && waitForKeyWait();
  if (answered) {
    for (const std::string& piece : GetParam().pieces) {
      press(piece);
      std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().gap_ms));
    }
    answered = waitForText("Presione una tecla para salir.") && waitForKeyWait();
  }
  // The second wait must still be waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  siginfo_t info = {};
  const bool ended_by_itself =
      waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
  if (answered && !ended_by_itself) press("y");
  const bool ended = endsInTime(pid);
  if (!ended) kill(pid, SIGKILL);
  const int status = reap(pid);
  EXPECT_TRUE(answered) << shown_;
  EXPECT_FALSE(ended_by_itself) << "the rest of the key answered the second wait";
  EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(settingsOf(terminal_), before_);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SplitKey,
    testing::Values(SplitKeyCase{"arrow", {"\x1b", "[A"}}, SplitKeyCase{"arrow_in_application_mode", {"\x1b", "OA"}},
                    SplitKeyCase{"ctrl_arrow_in_three_pieces", {"\x1b", "[1;", "5A"}},
                    SplitKeyCase{"n_tilde_in_utf8_in_two_pieces", {"\xc3", "\xb1"}},
                    SplitKeyCase{"euro_sign_in_utf8_in_three_pieces", {"\xe2", "\x82", "\xac"}},
                    // 60 ms from first to last, never more than 20 between two.
                    SplitKeyCase{"emoji_in_utf8_in_four_pieces_20_ms_apart", {"\xf0", "\x9f", "\x98", "\x80"}, 20}),
    [](const testing::TestParamInfo<SplitKeyCase>& info) { return info.param.name; });

// A shell of the test's own: the session leader at the terminal, which runs
// the program as a job in a process group of its own and, when the test
// asks, does what a shell's job control does: gives the job the terminal
// and lets it go on (fg), takes the terminal back, lets the job go on in the
// background (bg), signals it, and tells when it stops or ends. The test
// sets the terminal itself, as the programs in the foreground would.
class JobAtTerminal : public AtTerminal {
 protected:
  void SetUp() override {
    AtTerminal::SetUp();
    if (!IsSkipped()) {
      ASSERT_EQ(tcgetattr(terminal_, &sane_), 0);
    }
  }
  void TearDown() override {
    endShell();
    AtTerminal::TearDown();
  }

  void endShell() {
    if (shell_ > 0) {
      close(to_shell_);  // the shell kills the job and ends
      close(from_shell_);
      if (!endsInTime(shell_)) kill(shell_, SIGKILL);
      reap(shell_);
    }
    shell_ = -1;
  }

  // Starts the shell, which starts the program in the foreground or in the
  // background, its input the terminal or /dev/null (`input_from_null`);
  // returns false when it did not.
  bool startJob(bool foreground, const std::vector<std::string>& environment = {}, bool input_from_null = false) {
    int requests[2], answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) return false;
    shell_ = fork();
    if (shell_ == 0) {
      close(requests[1]);
      close(answers[0]);
      runShell(requests[0], answers[1], foreground, environment, input_from_null);
    }
    close(requests[0]);
    close(answers[1]);
    to_shell_ = requests[1];
    from_shell_ = answers[0];
    return answer().rfind("started", 0) == 0;
  }

  // Sends one request to the shell and returns its answer.
  std::string ask(const std::string& request) {
    const std::string line = request + "\n";
    if (write(to_shell_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "unsent";
    return answer();
  }

  void setTerminal(const termios& settings) { ASSERT_EQ(tcsetattr(terminal_, TCSANOW, &settings), 0); }

  // The terminal as another program would set it: no echo, no line mode.
  termios editorSettings() const {
    termios t = sane_;
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    t.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
    return t;
  }

  termios sane_;  // the settings the terminal starts with

 private:
  std::string answer() {
    std::string line;
    const auto end = Clock::now() + std::chrono::seconds(20);
    char c;
    while (Clock::now() < end) {
      pollfd p{from_shell_, POLLIN, 0};
      if (poll(&p, 1, 100) != 1) continue;
      if (read(from_shell_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return "no answer: " + line;
  }

  // The shell's side; never returns.
  [[noreturn]] void runShell(int requests, int answers, bool foreground, const std::vector<std::string>& environment,
                             bool input_from_null) {
    setsid();
    ioctl(terminal_, TIOCSCTTY, 0);
    for (int fd = 0; fd <= 2; ++fd) dup2(terminal_, fd);
    close(master_);
    alarm(120);
    // A shell sets the terminal from the background, when its job has it.
    sigset_t ttou;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, nullptr);
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      if (foreground) tcsetpgrp(STDIN_FILENO, getpid());
      sigprocmask(SIG_UNBLOCK, &ttou, nullptr);
      close(requests);
      close(answers);
      if (input_from_null) {
        const int null = open("/dev/null", O_RDONLY);
        if (null < 0 || dup2(null, STDIN_FILENO) < 0) _exit(125);
        close(null);
      }
      if (chdir(work().c_str()) != 0) _exit(126);
      const rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
      alarm(60);
      const char* argv[] = {VORTEM_BINARY, "C", "AL/U", nullptr};
      execv(argv[0], const_cast<char**>(argv));
      _exit(127);
    }
    setpgid(job, job);
    if (foreground) tcsetpgrp(STDIN_FILENO, job);
    auto say = [answers](const std::string& text) {
      const std::string line = text + "\n";
      if (write(answers, line.data(), line.size()) < 0) _exit(1);
    };
    say("started " + std::to_string(job));
    std::string request;
    for (char c; read(requests, &c, 1) == 1;) {
      if (c != '\n') {
        request += c;
        continue;
      }
      if (request == "wait") {
        std::string what = "running";
        for (int i = 0; i < 10000; ++i) {
          int status = 0;
          if (waitpid(job, &status, WUNTRACED | WNOHANG) == job) {
            if (WIFSTOPPED(status)) what = "stopped " + std::to_string(WSTOPSIG(status));
            if (WIFEXITED(status)) what = "ended " + std::to_string(WEXITSTATUS(status));
            if (WIFSIGNALED(status)) what = "signalled " + std::to_string(WTERMSIG(status));
            break;
          }
          usleep(1000);
        }
        say(what);
      } else if (request == "fg") {
        tcsetpgrp(STDIN_FILENO, job);
        kill(-job, SIGCONT);
        say("ok");
      } else if (request == "bg") {
        kill(-job, SIGCONT);
        say("ok");
      } else if (request == "take") {
        tcsetpgrp(STDIN_FILENO, getpgrp());
        say("ok");
      } else if (request.rfind("signal ", 0) == 0) {
        kill(job, std::stoi(request.substr(7)));
        say("ok");
      } else {
        say("unknown request " + request);
      }
      request.clear();
    }
    kill(job, SIGKILL);
    waitpid(job, nullptr, 0);
    _exit(0);
  }

  pid_t shell_ = -1;
  int to_shell_ = -1, from_shell_ = -1;
};

const std::string kStoppedByTstp = "stopped " + std::to_string(SIGTSTP);

// Ctrl-Z the instant the wait has taken the terminal out of line mode,
// before the wait could note it (a preloaded shim raises SIGTSTP as the
// call returns): after fg the wait must have the terminal again, so that one
// key, with no Enter, answers it.
TEST_F(JobAtTerminal, CtrlZTheInstantTheWaitTakesTheTerminal) {
  if (kAddressSanitizer) GTEST_SKIP() << "a preloaded library cannot run under the address sanitizer";
  ASSERT_TRUE(startJob(true, {std::string("LD_PRELOAD=") + VORTEM_INJECTION_SHIM, "VORTEM_SHIM_TSTP_AFTER_RAW=1"}));
  ASSERT_TRUE(waitForText("Pulse una tecla para empezar...")) << shown_;
  ASSERT_EQ(ask("wait"), kStoppedByTstp);
  EXPECT_EQ(settingsOf(terminal_), before_);
  ASSERT_EQ(ask("take"), "ok");
  ASSERT_EQ(ask("fg"), "ok");
  ASSERT_TRUE(waitForKeyWait()) << "after fg the wait is in line mode";
  press("x");
  ASSERT_TRUE(waitForText("Presione una tecla para salir.") && waitForKeyWait()) << shown_;
  press("y");
  EXPECT_EQ(ask("wait"), "ended 0");
  EXPECT_EQ(settingsOf(terminal_), before_);
}

// Started in the background (`&`) while the shell has the terminal with
// settings of its own (no echo, as at a password prompt): the wait stops
// the program until fg, and only then takes the terminal, whose settings at
// that moment (the shell's for the jobs it runs) are those it puts back.
TEST_F(JobAtTerminal, StartedInTheBackgroundTakesTheTerminalAtFg) {
  termios shells = sane_;
  shells.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  setTerminal(shells);
  const std::string shells_seen = settingsOf(terminal_);
  ASSERT_TRUE(startJob(false));
  ASSERT_TRUE(waitForText("Pulse una tecla para empezar...")) << shown_;
  const std::string stopped = ask("wait");
  ASSERT_EQ(stopped.rfind("stopped", 0), 0u) << "a wait in the background must stop the program: " << stopped;
  EXPECT_EQ(settingsOf(terminal_), shells_seen) << "the program set the terminal from the background";
  setTerminal(sane_);  // the shell runs fg with its settings for jobs
  ASSERT_EQ(ask("fg"), "ok");
  ASSERT_TRUE(waitForKeyWait()) << "after fg the wait is in line mode";
  press("x");
  ASSERT_TRUE(waitForText("Presione una tecla para salir.") && waitForKeyWait()) << shown_;
  press("y");
  EXPECT_EQ(ask("wait"), "ended 0");
  EXPECT_EQ(settingsOf(terminal_), before_) << "the settings seen from the background were put back";
}

// Ctrl-Z at the wait, bg, and then the shell's `kill`, which sends SIGTERM
// and SIGCONT, while another program has the terminal with settings of its
// own: the run ends by SIGTERM and leaves that program's settings alone.
TEST_F(JobAtTerminal, EndedInTheBackgroundLeavesTheForegroundsSettings) {
  ASSERT_TRUE(startJob(true));
  ASSERT_TRUE(waitForText("Pulse una tecla para empezar...") && waitForKeyWait()) << shown_;
  press("\x1a");  // Ctrl-Z
  ASSERT_EQ(ask("wait"), kStoppedByTstp);
  EXPECT_EQ(settingsOf(terminal_), before_);
  ASSERT_EQ(ask("take"), "ok");
  ASSERT_EQ(ask("bg"), "ok");
  ASSERT_EQ(ask("wait"), "stopped " + std::to_string(SIGTTIN)) << "the wait's read from the background";
  setTerminal(editorSettings());
  const std::string editors = settingsOf(terminal_);
  ASSERT_EQ(ask("signal " + std::to_string(SIGTERM)), "ok");
  ASSERT_EQ(ask("bg"), "ok");
  EXPECT_EQ(ask("wait"), "signalled " + std::to_string(SIGTERM));
  EXPECT_EQ(settingsOf(terminal_), editors);
}

// SIGTSTP while the program waits and the shell has taken the terminal for
// another program: it stops, and leaves that program's settings alone.
TEST_F(JobAtTerminal, StoppedWhileAnotherHasTheTerminalLeavesItsSettings) {
  ASSERT_TRUE(startJob(true));
  ASSERT_TRUE(waitForText("Pulse una tecla para empezar...") && waitForKeyWait()) << shown_;
  ASSERT_EQ(ask("take"), "ok");
  setTerminal(editorSettings());
  const std::string editors = settingsOf(terminal_);
  ASSERT_EQ(ask("signal " + std::to_string(SIGTSTP)), "ok");
  EXPECT_EQ(ask("wait"), kStoppedByTstp);
  EXPECT_EQ(settingsOf(terminal_), editors);
}

// With its input elsewhere (`vortem ... </dev/null`) the run never waits
// for a key. In the foreground it clears the screen as it goes; started in
// the background (`&`), the screen belongs to the shell or to an editor the
// user has opened since, and must be left alone.
TEST_F(JobAtTerminal, ClearsTheScreenOnlyInTheForeground) {
  for (const bool foreground : {true, false}) {
    SCOPED_TRACE(foreground ? "foreground" : "background");
    shown_.clear();
    ASSERT_TRUE(startJob(foreground, {}, true));
    EXPECT_EQ(ask("wait"), "ended 0");
    ASSERT_TRUE(waitForText("Presione una tecla para salir.")) << shown_;
    EXPECT_EQ(shown_.find("\x1b[2J") != std::string::npos, foreground) << shown_;
    endShell();
  }
}

// Detached from the terminal (`setsid vortem ... </dev/null &`), its output
// still going to the shell's terminal: the run is in no foreground there.
TEST_F(AtTerminal, DetachedRunLeavesTheScreenAlone) {
  const pid_t child = fork();
  if (child == 0) {
    setsid();  // a session of its own, with no controlling terminal
    const int null = open("/dev/null", O_RDONLY);
    if (null < 0 || dup2(null, STDIN_FILENO) < 0) _exit(125);
    dup2(terminal_, STDOUT_FILENO);
    dup2(terminal_, STDERR_FILENO);
    close(master_);
    if (chdir(work().c_str()) != 0) _exit(126);
    alarm(60);
    const char* argv[] = {VORTEM_BINARY, "C", "AL/U", nullptr};
    execv(argv[0], const_cast<char**>(argv));
    _exit(127);
  }
  ASSERT_TRUE(waitForText("Presione una tecla para salir.")) << shown_;
  ASSERT_TRUE(endsInTime(child));
  const int status = reap(child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(shown_.find("\x1b[2J"), std::string::npos) << shown_;
}

}  // namespace
