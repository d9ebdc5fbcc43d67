// kemx: the desktop program.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

#include "command_line_paths.h"
#include "display_font.h"
#include "frame_geometry.h"
#include "frame_window.h"
#include "memory_guarded_application.h"
#include "message_box_sink.h"
#include "shell/file_helpers.h"
#include "shell/ini_file.h"
#include "shell/settings.h"
#include "shell/settings_path.h"
#include "shell/usage_option.h"
#include "ui_language.h"

namespace {

constexpr const char* kUsage =
    "usage: kemx [SETTINGS-FILE] [FOLDER|FILE]... [QT-OPTION]...\n"
    "Opens the data files of the classic Opera browser (DCACHE4.URL, COOKIES4.DAT,\n"
    "cookies.txt, GLOBAL.DAT, VLINK4.DAT) in windows of their own.\n"
    "SETTINGS-FILE is used when the text after its first \".\" is \"ini\" (any case):\n"
    "as given when it holds a / or \\, else in the current folder. Otherwise, and\n"
    "without it, the settings are KMX.INI in the current folder, written on exit.\n"
    "A FOLDER opens as a profile: its COOKIES4.DAT, VLINK4.DAT, GLOBAL.DAT,\n"
    "global_history.dat and cache/DCACHE4.URL (names in any case), tiled. A FILE\n"
    "opens as the kind its name shows.\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are taken as Qt takes them.\n"
    "  -h, --help  print this usage and exit\n";

}  // namespace

int main(int argc, char** argv) {
  // Before the application object: printing the usage needs no display.
  if (kemx::AsksForUsage(std::span<const char* const>(argv + 1, argc - 1))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  kemx::MessageBoxSink outOfMemoryMessages;
  kemx::MemoryGuardedApplication app(argc, argv, outOfMemoryMessages);
  QApplication::setApplicationName(QStringLiteral("KEMX"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kemx.png")));
  kemx::InstallFontSubstitutions();

  std::error_code error;
  std::filesystem::path currentDirectory = std::filesystem::current_path(error);
  if (error) currentDirectory = ".";
  const std::filesystem::path settingsPath =
      kemx::SettingsPathFromCommandLine(argc > 1 ? argv[1] : "", currentDirectory);
  kemx::IniFile ini = kemx::IniFile::Load(settingsPath);
  kemx::Settings settings = kemx::ReadAllSettings(ini);
  kemx::ApplyLanguage(kemx::StartupLanguage(settings.language));

  kemx::FrameWindow frame({settings, ini, settingsPath, currentDirectory,
                           kemx::PathFromText(QCoreApplication::applicationDirPath().toStdString())});
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  frame.setGeometry(kemx::FrameRectToPixels(settings.mainRect, desktop));
  // The frame rectangle stays the restored one; maximising is a show state on top.
  if (settings.mainMax != 0)
    frame.showMaximized();
  else
    frame.show();
  // The named folders and files first, then the saved window list.
  frame.StartOpening(kemx::CommandLinePaths(std::span<const char* const>(argv + 1, argc - 1), currentDirectory));
  if (settings.openLoad != 0) frame.StartRestore();
  return QApplication::exec();
}
