// kemx: the desktop program.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <filesystem>
#include <system_error>

#include "display_font.h"
#include "frame_geometry.h"
#include "frame_window.h"
#include "memory_guarded_application.h"
#include "message_box_sink.h"
#include "shell/file_helpers.h"
#include "shell/ini_file.h"
#include "shell/settings.h"
#include "shell/settings_path.h"
#include "ui_language.h"

int main(int argc, char** argv) {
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
  if (settings.openLoad != 0) frame.StartRestore();
  return QApplication::exec();
}
