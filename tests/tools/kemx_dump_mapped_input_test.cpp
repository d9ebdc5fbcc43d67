// kemx-dump's exports read a history or visited-links file where it lies:
// inputs that cannot be mapped give the messages of a read, and a file cut
// short by another program while it is exported ends the run with a message
// and exit status 1, not by the signal the system raises then.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/fifo.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

struct Exit {
  int code = -1;  // -1: ended by a signal
  std::string err;
};

std::string DumpBinary() {
  const char* binary = std::getenv("KEMX_DUMP");
  EXPECT_NE(binary, nullptr) << "KEMX_DUMP names the kemx-dump binary";
  return binary ? binary : "kemx-dump";
}

// Runs kemx-dump with `arguments`, its standard output into a pipe that
// `reader` is given to read (it must read to the end), standard error into `errPath`.
Exit RunDump(const std::vector<std::string>& arguments, const std::filesystem::path& errPath,
             const std::function<void(int output)>& reader) {
  std::vector<std::string> all{DumpBinary()};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, STDERR_FILENO);
    close(pipeEnds[0]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  reader(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::ReadFileText(errPath)};
}

void ReadToTheEnd(int output) {
  char buffer[65536];
  while (read(output, buffer, sizeof buffer) > 0) {
  }
}

class KemxDumpMappedInputTest : public testing::Test {
 protected:
  test::TempDir dir;
};

TEST_F(KemxDumpMappedInputTest, AFifoOrADeviceGivesTheMessageOfARead) {
  ASSERT_TRUE(test::MakeFifo(dir.Path() / "FIFO"));
  for (const char* kind : {"gh", "vl"}) {
    for (const std::filesystem::path& input : {dir.Path() / "FIFO", std::filesystem::path("/dev/zero")}) {
      Exit run;
      EXPECT_TRUE(test::ReturnsPromptly(dir.Path() / "FIFO", [&] {
        run = RunDump({"--kind", kind, "--format", "tsv", input.string()}, dir.Path() / "err.txt", ReadToTheEnd);
      })) << input;
      EXPECT_EQ(run.code, 1) << input;
      EXPECT_EQ(run.err, input.filename().string() + " を開けません\n") << input;
    }
  }
}

// The pipe stops the export early in the file until the file is cut to
// nothing; every byte read after that lies past the file's end.
TEST_F(KemxDumpMappedInputTest, AFileCutShortWhileExportedEndsTheRunWithAMessage) {
  std::string history;
  for (int i = 0; history.size() < 4 * 1024 * 1024; ++i)
    history += test::HistoryRecord("Page " + std::to_string(i), "http://www.example.com/" + std::to_string(i),
                                   std::to_string(1041379200 + i));
  const std::filesystem::path path = dir.Write("GLOBAL.DAT", history);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--format", "tsv", path.string()}, {"--timeline", path.string()}}) {
    dir.Write("GLOBAL.DAT", history);
    const Exit run = RunDump(arguments, dir.Path() / "err.txt", [&](int output) {
      char first;
      ASSERT_EQ(read(output, &first, 1), 1);
      ASSERT_EQ(truncate(path.c_str(), 0), 0);
      ReadToTheEnd(output);
    });
    EXPECT_EQ(run.code, 1) << arguments[0];
    EXPECT_EQ(run.err, "kemx-dump: a file being read was cut short by another program\n") << arguments[0];
  }
}

}  // namespace
}  // namespace kemx
