// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/childprocess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

// Runs one child from spawn to reaping: it merges the environments, points the child's standard
// output at a pipe, drains that pipe to its end and then collects the exit status and peak memory.
// Draining comes before waiting, since a child with a full pipe would block and never exit.
extern char** environ;

namespace wg::bench {

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& argv,
                                       const std::map<std::string, std::string>& environment) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    // An inherited entry stays only when the caller does not name it. A name mapped to an empty
    // value is dropped here, and the next loop does not put it back.
    if (!environment.contains(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : environment) {
    if (!value.empty()) env.push_back(name + "=" + value);
  }
  std::vector<char*> args;
  std::vector<char*> envp;
  // The pointers borrow from argv and env, so neither may change before the spawn.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);

  Result result;
  pid_t pid = 0;
  result.started = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its own write end, or the read below would never see end of file.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    throw std::system_error(spawned, std::generic_category(), "posix_spawn " + argv[0]);
  }

  char buffer[4096];
  for (;;) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n > 0) {
      result.output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(out[0]);

  // wait4 gives this child's own peak, not the largest of all children.
  struct rusage usage {};
  // A signal can interrupt the wait, so only EINTR is tried again.
  while (wait4(pid, &result.status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "wait4");
  }
  result.peakKiB = usage.ru_maxrss;
  return result;
}

}  // namespace wg::bench
