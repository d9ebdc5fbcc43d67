// Runs the built kemx without any display: asked for its usage, it must not need one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kemx {
namespace {

TEST(KemxUsage, HelpPrintsTheUsageWithoutADisplayAndWritesNothing) {
  const char* program = std::getenv("KEMX");
  ASSERT_NE(program, nullptr) << "KEMX is not set";
  for (const char* option : {"--help", "-h"}) {
    test::TempDir folder;
    const std::filesystem::path out = folder.Path() / "stdout.txt";
    // Paths here come from the test's own temporary folder, so single quotes suffice.
    const std::string command = "cd '" + folder.Path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program + "' " +
                                option + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string printed = test::ReadFileText(out);
    std::filesystem::remove(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << option << ": " << printed;
    EXPECT_EQ(printed.find("usage: kemx [SETTINGS-FILE]"), 0u) << printed;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << option;
  }
}

}  // namespace
}  // namespace kemx
