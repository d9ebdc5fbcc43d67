/*
 * Forks, sets up the child's output, folder and memory limit, then executes the program and
 * collects its exit code and error text.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace kemx::test {

ProgramRun RunProgram(const std::vector<std::string>& arguments, const ProgramConditions& conditions) {
  const TempDir errFolder;
  const std::filesystem::path errPath = errFolder.Path() / "err.txt";
  std::vector<char*> argv;
  // Built before the fork, since allocating in the child is not async-signal-safe; the pointers
  // borrow from the arguments.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    // Only async-signal-safe calls until exec.
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit code 126 marks a failed set-up step, 127 a failed exec.
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (chdir(conditions.workingDirectory.c_str()) != 0) _exit(126);
    // Must follow chdir, so that the child is already inside the folder when it disappears.
    if (conditions.removeWorkingDirectory && rmdir(conditions.workingDirectory.c_str()) != 0) _exit(126);
    if (conditions.addressSpaceLimit != 0) {
      const rlimit limit{conditions.addressSpaceLimit, conditions.addressSpaceLimit};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  // The default result stands here: exit code -1 and no error text.
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadFileText(errPath);
  return run;
}

}  // namespace kemx::test
