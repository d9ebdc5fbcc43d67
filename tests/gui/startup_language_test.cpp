// Run by ctest once with LANG=ja_JP.UTF-8 and once with LANG=C.UTF-8, telling
// the language expected in KEMX_EXPECTED_LANGUAGE; skipped without it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <cstdlib>
#include <string>

#include "frame_window.h"
#include "gui/gui_test_app.h"
#include "support/recording_sink.h"
#include "support/temp_dir.h"
#include "ui_language.h"

namespace kemx {
namespace {

TEST(StartupLanguageTest, WithoutASettingTheInterfaceSpeaksTheLanguageOfLang) {
  const char* expected = std::getenv("KEMX_EXPECTED_LANGUAGE");
  if (!expected) GTEST_SKIP() << "run by ctest with LANG set";
  test::GuiApp();
  test::TempDir dir;
  Settings settings;
  IniFile ini;
  test::RecordingSink sink;
  ApplyLanguage(StartupLanguage(settings.language));
  FrameWindow frame(FrameContext{settings, ini, dir.Path() / "KMX.INI", dir.Path(), dir.Path(), nullptr, &sink});
  test::PumpEvents();
  const std::string file = frame.menuBar()->actions().at(0)->text().toStdString();
  EXPECT_EQ(file, std::string(expected) == "ja" ? "ファイル(&F)" : "&File");
}

}  // namespace
}  // namespace kemx
