/*
 * Checks the test for a running browser and the process listing it draws on. BrowserIsRunning
 * combines a changed flag, a switch that turns protection off, and the names from a ProcessLister;
 * a fake lister supplies those names without real processes. ProcProcessLister is run against the
 * real /proc and against a made-up tree of the same shape.
 */
#include "shell/browser_guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/proc_process_lister.h"

namespace kemx {
namespace {

class FakeLister final : public ProcessLister {
 public:
  explicit FakeLister(std::vector<std::string> names) : names_(std::move(names)) {}
  // Hands out a copy, so the fixed list is the same on every call.
  std::vector<std::string> ProgramFileNames() override { return names_; }

 private:
  std::vector<std::string> names_;
};

TEST(BrowserIsRunning, RefusesForAChangedFileOrARunningBrowser) {
  struct Case {
    const char* name;
    int changedFlag;
    bool fileProtectionOff;
    std::vector<std::string> programs;
    int expected;
  } cases[] = {
      {"protection off overrides everything", 1, true, {"opera.exe"}, 0},
      {"changed on disk", 1, false, {}, 1},
      {"browser running", 0, false, {"bash", "opera.exe"}, 1},
      {"name in capitals", 0, false, {"OPERA.EXE"}, 1},
      {"another name", 0, false, {"opera6.exe", "opera.exe.bak", "xopera.exe"}, 0},
      // The lister lists only programs that own a window: a windowless browser is absent.
      {"nothing of the browser listed", 0, false, {"bash", "wine64-preloader"}, 0},
  };
  // Protection off gives 0 before anything else counts. Otherwise the changed flag alone is enough
  // for 1, and so is a listed name that equals opera.exe as a whole, in either case of letters.
  for (const Case& c : cases) {
    FakeLister lister(c.programs);
    EXPECT_EQ(BrowserIsRunning(c.changedFlag, c.fileProtectionOff, lister), c.expected) << c.name;
  }
}

TEST(ProcProcessLister, FindsThisTestProgram) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  ProcProcessLister lister;
  EXPECT_THAT(lister.ProgramFileNames(), testing::Contains(self));
}

TEST(ProcProcessLister, NamesAWineProgramByItsFirstArgument) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test programs running at the same time out of each other's
  // tree.
  const fs::path root = fs::path(testing::TempDir()) / ("kemx_proc_" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto addProcess = [&](const char* pid, const char* exe, const std::string& cmdline) {
    fs::create_directories(root / pid);
    // The link may dangle: just the name it holds is needed, not the program.
    fs::create_symlink(exe, root / pid / "exe");
    std::ofstream(root / pid / "cmdline", std::ios::binary) << cmdline;
  };
  // The explicit length keeps the zero bytes that end each argument; without it the string would
  // stop at the first one.
  addProcess("10", "/usr/bin/wine64-preloader", std::string("C:\\Program Files\\Opera\\OPERA.EXE\0-x\0", 36));
  addProcess("11", "/usr/bin/bash", std::string("/bin/not-this\0", 14));
  fs::create_directories(root / "12");  // another user's: no readable exe
  std::ofstream(root / "12" / "cmdline", std::ios::binary) << std::string("/opt/hidden\0", 12);
  fs::create_directories(root / "self");

  ProcProcessLister lister(root);
  // The Wine process gives two names, its loader and the program after the last backslash. For
  // bash the command line is ignored, process 12 falls back to its command line for want of an exe
  // link, and "self" is no process number.
  EXPECT_THAT(lister.ProgramFileNames(),
              testing::UnorderedElementsAre("wine64-preloader", "OPERA.EXE", "bash", "hidden"));
  fs::remove_all(root);
}

}  // namespace
}  // namespace kemx
