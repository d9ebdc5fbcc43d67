#pragma once
// What a font chosen in the font dialog puts into the font keys.
#include <QFont>

#include "shell/options_rules.h"

namespace kemx {

// Height: the pixel size the font gets on the display. Weight: Qt's weight,
// already on the 100..900 scale, kept inside it. Character set: 128 (Japanese)
// when the family the font resolves to supports Japanese writing, else 0.
// Pitch: fixed (1) or variable (2), family left open.
FontChoice FontChoiceOf(const QFont& font);

}  // namespace kemx
