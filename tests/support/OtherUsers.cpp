/*
 * Lets a test that runs as root do work as another user, in a forked child that sends its answer
 * back through a pipe.
 */
#include "support/OtherUsers.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

namespace yard {

uid_t UnknownUser(int index) {
  for (uid_t user = 61000;; ++user) {
    // The number must be free as a group too, since `AnswerAs` uses it for both. If only 61000 is
    // taken, index 0 gives 61001 and index 1 gives 61002.
    if (!getpwuid(user) && !getgrgid(user) && index-- == 0) return user;
  }
}

std::string AnswerAs(uid_t user, FunctionRef<std::string()> work) {
  if (geteuid() != 0) return work();
  int pipe[2] = {};
  if (::pipe(pipe) != 0) return "no answer";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe[0]);
    // The groups have to go first: once `setuid` has given up root, the process may no longer
    // change them.
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(1);
    const std::string answer = work();
    // `_exit` skips the exit handlers and the flushing of buffers that the child has inherited
    // from the test.
    _exit(write(pipe[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size()) ? 0
                                                                                              : 1);
  }
  // While the parent held this end open, the loop below would never see the end of the answer.
  close(pipe[1]);
  std::string answer;
  char piece[256];
  for (ssize_t count; (count = read(pipe[0], piece, sizeof piece)) > 0;) {
    answer.append(piece, static_cast<size_t>(count));
  }
  close(pipe[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return "no answer";
  }
  return answer;
}

}  // namespace yard
