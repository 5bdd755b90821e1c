/*
 * Runs test work in a forked child whose RLIMIT_FSIZE is capped, and passes the text the child
 * reports back through a pipe. A missing pipe, fork or limit and an abnormal end come back as
 * texts starting with "child:", not as exceptions.
 */
#include "file_size_limit.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

namespace mervatil::testing {

std::string RunWithFileSizeLimit(std::uint64_t limit, const std::function<std::string()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "child: no pipe";
  const pid_t child = fork();
  if (child < 0) return "child: no fork";
  if (child == 0) {
    close(pipeEnds[0]);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the
    // child.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    std::string report;
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) {
      report = "child: no limit";
    } else {
      try {
        report = work();
      } catch (const std::exception& error) {
        report = std::string("child: uncaught ") + error.what();
      }
    }
    for (std::size_t done = 0; done < report.size();) {
      const ssize_t n = write(pipeEnds[1], report.data() + done, report.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  // The parent closes its write end so that read returns 0 once the child has exited.
  close(pipeEnds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    report.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child: ended abnormally";
  return report;
}

}  // namespace mervatil::testing
