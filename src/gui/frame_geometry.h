#pragma once
// The frame rectangle in the settings (1/10000 of the desktop) and on the screen.
#include <QRect>

#include "shell/settings.h"

namespace kemx {

// number × numerator ÷ denominator in 64 bits, rounded half away from zero;
// -1 for a zero denominator (the platform's MulDiv).
int MulDiv(int number, int numerator, int denominator);

// A read and clamped rectangle placed on the desktop: multiply first, then divide.
QRect FrameRectToPixels(const FrameRect& rect, const QRect& desktop);

// The reverse, for writing the frame's last restored rectangle back.
FrameRect PixelsToFrameRect(const QRect& frame, const QRect& desktop);

}  // namespace kemx
