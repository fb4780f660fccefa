/*
 * Runs a built program as a child process for the gtest cases and collects how it ends and what it
 * writes. SetUp makes a fresh folder for each test; start forks, feeds the input through a pipe,
 * sends standard output and error to numbered files beside the work folder, applies the RunOptions
 * limits and execs. finish waits for that child and reads both files back, and run does the two in
 * a row. The seccomp helper makes O_TMPFILE opens fail, and canRefuseUnnamedFiles first tries it
 * in a throwaway child.
 */
#include "program_runner.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

#if defined(__x86_64__)
const unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
const unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
const unsigned kArchitecture = 0;  // not known here: no filter
#endif

// Makes every openat with O_TMPFILE fail with EOPNOTSUPP from now on, in
// this process and what it executes, as on a file system that has no
// unnamed files. O_TMPFILE's own bit sits in the low half of the flags.
bool refuseUnnamedFiles() {
  if (kArchitecture == 0) return false;
  // Traced: load arch; if it matches, skip one instruction, else allow. Load nr; if it is openat,
  // skip one, else allow. Load the flags (args[2]); if any O_TMPFILE bit other than O_DIRECTORY's
  // is set, fail with EOPNOTSUPP, else allow. O_DIRECTORY is masked out because O_TMPFILE contains
  // it, and an ordinary open of a directory must still pass.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  // PR_SET_NO_NEW_PRIVS must come first, because without privileges the kernel otherwise refuses
  // PR_SET_SECCOMP. A filter cannot be removed once set, so this only runs in a forked child.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool canRefuseUnnamedFiles() {
  const pid_t child = fork();
  if (child == 0) {
    const bool refused = refuseUnnamedFiles() && open("/tmp", O_TMPFILE | O_WRONLY, 0600) < 0 && errno == EOPNOTSUPP;
    _exit(refused ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void writeFile(const fs::path& path, const std::string& contents) { std::ofstream(path, std::ios::binary) << contents; }

// The folder name joins the suite and test names. Parameterized names hold '/', so
// "AsProducersWriteThem/Exports" and "AreToldAsTheyAre/NotesColumn" become the single component
// "AsProducersWriteThem_Exports_AreToldAsTheyAre_NotesColumn".
void ProgramTest::SetUp() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  base_ = fs::temp_directory_path() / ("vortem_" + name);
  fs::remove_all(base_);
  fs::create_directories(work());
}

void ProgramTest::TearDown() { fs::remove_all(base_); }

Outcome ProgramTest::run(const std::vector<std::string>& args, const RunOptions& options) {
  return finish(start(args, options));
}

// Each call takes a new number from runs_, so overlapping runs write stdout0, stdout1 and so on.
// The files sit in base_, not in work(), so the program's folder holds only what the test put
// there.
Started ProgramTest::start(const std::vector<std::string>& args, const RunOptions& options) {
  const std::string n = std::to_string(runs_++);
  const fs::path out = base_ / ("stdout" + n), err = base_ / ("stderr" + n);
  int in_pipe[2];
  if (pipe(in_pipe) != 0) ADD_FAILURE() << "pipe";
  std::vector<char*> argv;
  for (const std::string& w : options.wrapper) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(const_cast<char*>(options.program.empty() ? VORTEM_BINARY : options.program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // With the test's own standard input closed, the pipe may already be fd 0.
    if (in_pipe[0] != STDIN_FILENO) {
      dup2(in_pipe[0], STDIN_FILENO);
      close(in_pipe[0]);
    }
    close(in_pipe[1]);
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    if (chdir(work().c_str()) != 0) _exit(126);
    // The parent ignores SIGPIPE, and an ignored signal stays ignored across exec. The default is
    // restored here so the program ends by SIGPIPE, as it would under a shell.
    signal(SIGPIPE, SIG_DFL);
    if (options.file_size_limit >= 0) {
      const rlimit limit{static_cast<rlim_t>(options.file_size_limit), static_cast<rlim_t>(options.file_size_limit)};
      setrlimit(RLIMIT_FSIZE, &limit);
      // Ignored, a write past the limit fails with EFBIG.
      signal(SIGXFSZ, options.file_size_signal ? SIG_DFL : SIG_IGN);
    }
    if (options.memory_limit >= 0) {
      const rlimit limit{static_cast<rlim_t>(options.memory_limit), static_cast<rlim_t>(options.memory_limit)};
      setrlimit(RLIMIT_AS, &limit);
    }
    if (options.stdout_reader_gone) {
      int gone[2];
      if (pipe(gone) != 0) _exit(125);
      close(gone[0]);
      dup2(gone[1], STDOUT_FILENO);
      close(gone[1]);
    }
    if (options.standard_streams_closed) {
      for (int fd = 0; fd <= 2; ++fd) close(fd);
    }
    if (options.no_unnamed_files && !refuseUnnamedFiles()) _exit(124);
    for (const std::string& variable : options.environment) putenv(const_cast<char*>(variable.c_str()));
    alarm(options.timeout_seconds);  // survives exec: a hung program is killed
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in_pipe[0]);
  signal(SIGPIPE, SIG_IGN);  // the program may end before it reads its input
  if (!options.input.empty() && write(in_pipe[1], options.input.data(), options.input.size()) < 0)
    ADD_FAILURE() << "write to the program's input";
  close(in_pipe[1]);
  return {child, out.string(), err.string()};
}

// The wait comes before the reads, so both files are complete. A signal gives 128 plus its number,
// as a shell reports it: SIGPIPE, 13, gives 141.
Outcome ProgramTest::finish(const Started& started) {
  int status = 0;
  waitpid(started.pid, &status, 0);
  const bool signalled = WIFSIGNALED(status);
  return {signalled ? 128 + WTERMSIG(status) : WEXITSTATUS(status), signalled, readFile(started.out_path),
          readFile(started.err_path)};
}
