#pragma once
// Default column widths that fit what a column shows at the display font:
// its title in the header cell and, for times and numbers, the widest text
// of that kind in a row. The widths in the settings table were chosen for
// another font and cut these texts at ours.
#include "display_font.h"
#include "shell/date_time.h"
#include "shell/ini_file.h"
#include "shell/settings.h"

namespace kemx {

// The narrowest width (pixels) that shows column `column` (from 0) of the kind uncut.
int FittingColumnWidth(DocKind kind, int column, const DisplayResources& display, const DateDisplay& dates);

// Each width that the settings file does not hold (the key is absent or
// without digits) becomes at least its fitting width at the settings' date
// and clock format; a width that the file holds stays as it is.
void FitDefaultColumnWidths(Settings& settings, const IniFile& ini, const DisplayResources& display);

}  // namespace kemx
