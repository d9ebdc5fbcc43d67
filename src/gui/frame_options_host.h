#pragma once
// What the options dialog changes in the frame: the display font of every
// list window, the code page table and the settings file.
#include <QPointer>
#include <filesystem>

#include "code_page_host.h"
#include "code_page_service.h"
#include "display_font.h"
#include "mdi_window_commands.h"
#include "shell/ini_file.h"
#include "shell/messages.h"

namespace kemx {

class FrameOptionsHost final : public CodePageHost {
 public:
  FrameOptionsHost(Settings& settings, FormatContext& formatting, CodePageService& codePages,
                   DisplayResources& display, MdiWindowCommands& windows, IniFile& ini,
                   std::filesystem::path settingsPath, MessageSink& messages);

  bool FileProtectionOff() const override { return fileProtectionOff_; }
  void SetFileProtectionOff(bool off) override { fileProtectionOff_ = off; }

  Settings& CurrentSettings() override { return settings_; }
  FormatContext& Formatting() override { return formatting_; }
  const std::vector<uint16_t>& AvailableCodePages() const override { return codePages_.CodePages(); }
  const QFont& DisplayFont() const override { return display_.font; }
  void ApplyFont() override;
  void RepaintAll() override;
  void ReloadCodePage() override;
  void WriteAllSettings() override;

 private:
  Settings& settings_;
  FormatContext& formatting_;
  CodePageService& codePages_;
  DisplayResources& display_;
  MdiWindowCommands& windows_;
  IniFile& ini_;
  std::filesystem::path settingsPath_;
  MessageSink& messages_;  // a settings file that cannot be written
  bool fileProtectionOff_ = false;  // FileProtectionOff, for this run only
};

}  // namespace kemx
