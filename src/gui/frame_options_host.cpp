/*
 * Carries out what the options dialog asks for, on objects held by reference, which must outlive
 * this one. Changed settings go into the shared format context or display resources first, and
 * then the windows are told to draw again.
 */
#include "frame_options_host.h"

#include <QApplication>
#include <utility>

#include "display_refresh.h"
#include "list_window_widget.h"
#include "settings_file_save.h"
#include "text_viewer_widget.h"

namespace kemx {

FrameOptionsHost::FrameOptionsHost(Settings& settings, FormatContext& formatting, CodePageService& codePages,
                                   DisplayResources& display, MdiWindowCommands& windows, IniFile& ini,
                                   std::filesystem::path settingsPath, MessageSink& messages)
    : settings_(settings),
      formatting_(formatting),
      codePages_(codePages),
      display_(display),
      windows_(windows),
      ini_(ini),
      settingsPath_(std::move(settingsPath)),
      messages_(messages) {}

void FrameOptionsHost::ApplyFont() {
  // Confirming the dialog ends here: the date and time forms may have changed too.
  formatting_.dates = settings_.MakeDateDisplay();
  // ApplyDisplayFont is given no font, so the shared resources must be up to date before the two
  // loops run.
  RefreshDisplayResources(display_, settings_);
  for (ListWindowWidget* list : windows_.ListWindowsTopDown()) list->ApplyDisplayFont();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* viewer = qobject_cast<TextViewerWidget*>(window)) viewer->ApplyDisplayFont();
}

void FrameOptionsHost::RepaintAll() {
  formatting_.dates = settings_.MakeDateDisplay();
  RepaintAllWindows();
}

void FrameOptionsHost::ReloadCodePage() {
  codePages_.LoadTable();
  RepaintAll();
}

void FrameOptionsHost::WriteAllSettings() {
  // The qualification is needed: the member of the same name hides the free function.
  kemx::WriteAllSettings(settings_, ini_);
  SaveSettingsFile(ini_, settingsPath_, messages_);
}

}  // namespace kemx
