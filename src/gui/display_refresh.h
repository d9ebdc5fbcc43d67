#pragma once
// The two frame operations behind "apply font" and "repaint all" that need
// no list window internals.
#include "display_font.h"
#include "shell/settings.h"

namespace kemx {

// The display font, its measures and the cell decoder follow the font keys
// of the settings (the decoder takes the code page of `FCharset`).
void RefreshDisplayResources(DisplayResources& display, const Settings& settings);

// Marks every window of the program, with all its child widgets, for a full repaint.
void RepaintAllWindows();

}  // namespace kemx
