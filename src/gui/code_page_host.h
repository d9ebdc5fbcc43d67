#pragma once
// What the options dialog changes in the frame: the settings, the UTF-8
// conversion of the list windows, the display font, and the settings file.
#include <cstdint>
#include <vector>

#include "formats/format_context.h"
#include "shell/settings.h"

class QFont;

namespace kemx {

class CodePageHost {
 public:
  virtual ~CodePageHost() = default;

  virtual Settings& CurrentSettings() = 0;
  // The list windows format with it: `utfDecode`, the converter, the dates.
  virtual FormatContext& Formatting() = 0;
  // The code pages offered, built once at start.
  virtual const std::vector<uint16_t>& AvailableCodePages() const = 0;
  // FileProtectionOff holds for this run only; it is not a stored setting.
  virtual bool FileProtectionOff() const = 0;
  virtual void SetFileProtectionOff(bool off) = 0;

  virtual const QFont& DisplayFont() const = 0;
  // Makes the font of the settings' font keys the display font of every window.
  virtual void ApplyFont() = 0;
  virtual void RepaintAll() = 0;
  // Loads the table of `CodePage` (none: `UTFDecode` off), then repaints all.
  virtual void ReloadCodePage() = 0;
  virtual void WriteAllSettings() = 0;
};

}  // namespace kemx
