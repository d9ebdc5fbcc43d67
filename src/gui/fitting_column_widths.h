#pragma once
// Column widths that fit what a column shows at the display font: by
// default its title in the header cell and, for times and numbers, the
// widest text of that kind in a row (the widths in the settings table were
// chosen for another font and cut these texts at ours); fitted on request,
// its title and the texts of the rows on screen.
#include <QStyle>
#include <span>

#include "display_font.h"
#include "listwin/list_view.h"
#include "shell/date_time.h"
#include "shell/ini_file.h"
#include "shell/settings.h"

namespace kemx {

// The narrowest width (pixels) that shows column `column` (from 0) of the kind uncut.
int FittingColumnWidth(DocKind kind, int column, const DisplayResources& display, const DateDisplay& dates);

// The narrowest width (pixels) that shows uncut what column `column` of the
// kind shows now: its title as the header shows it (beside the sort arrow,
// when the rows are sorted by it) and `cells`, the texts of its rows on screen.
int FittingShownWidth(DocKind kind, int column, SortIndicator indicator, std::span<const CellText> cells,
                      const DisplayResources& display, const QStyle& style);

// Each width that the settings file does not hold (the key is absent or
// without digits) becomes at least its fitting width at the settings' date
// and clock format; a width that the file holds stays as it is.
void FitDefaultColumnWidths(Settings& settings, const IniFile& ini, const DisplayResources& display);

}  // namespace kemx
