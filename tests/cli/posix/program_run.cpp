/*
 * Starts a program with posix_spawn, waits for it, and returns its exit status and the contents of
 * two truncated files in scratch that received its output and error. The environment is this
 * process's with every TZ entry removed and TZ=UTC added. argv starts with the program path
 * itself. PointersOf turns the owned strings into the null-terminated char* arrays that
 * posix_spawn wants, so those strings must stay alive and unchanged until the spawn returns.
 */
#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

extern char** environ;

namespace mervatil::testing {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> EnvironmentWithUtc() {
  std::vector<std::string> environment;
  // environ ends with a null pointer. Only entries that begin exactly with "TZ=" are dropped, so
  // the single TZ=UTC added after the loop is the one the child sees.
  for (char** entry = environ; *entry; ++entry) {
    if (std::strncmp(*entry, "TZ=", 3) != 0) environment.emplace_back(*entry);
  }
  environment.emplace_back("TZ=UTC");
  return environment;
}

// The pointers refer into the strings' own buffers, so changing or destroying the vector of
// strings afterwards would leave them dangling.
std::vector<char*> PointersOf(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The posix_spawn functions return an error number instead of setting errno, so the number is
// passed straight through; zero means success.
void ThrowIfFailed(int error, const char* what) {
  if (error != 0) throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& scratch,
                         const std::filesystem::path& current) {
  const std::string outPath = (scratch / "stdout").string();
  const std::string errPath = (scratch / "stderr").string();

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = EnvironmentWithUtc();

  posix_spawn_file_actions_t actions;
  ThrowIfFailed(posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), kFlags, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), kFlags, 0600);
  // Without a folder, the child starts in this process's current directory; standard input is left
  // untouched and is inherited.
  if (!current.empty()) posix_spawn_file_actions_addchdir_np(&actions, current.c_str());

  // These are built only after argv and environment are complete, because a later insert could
  // move their buffers.
  std::vector<char*> argvPointers = PointersOf(argv);
  std::vector<char*> environmentPointers = PointersOf(environment);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(),
                                  environmentPointers.data());
  // The actions are destroyed before the check, so they are released when the spawn fails as well.
  posix_spawn_file_actions_destroy(&actions);
  ThrowIfFailed(spawned, program.c_str());

  int status = 0;
  // The wait is retried when a signal interrupts it; any other error throws, since errno is
  // nonzero there.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) ThrowIfFailed(errno, "waitpid");
  }

  ProgramResult result;
  // A normal exit gives 0 to 255, and a kill by signal 9 gives -9; any other status keeps the
  // default -1.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.exitCode = -WTERMSIG(status);
  result.out = ReadAll(outPath);
  result.err = ReadAll(errPath);
  return result;
}

}  // namespace mervatil::testing
