#pragma once
// The two resize cursors over a column border, drawn in code: 32 × 32, hot
// spot (16, 16), black with a one-pixel white outline on transparency.
#include <QCursor>
#include <array>
#include <string>

#include "listwin/list_surface.h"

namespace kemx {

inline constexpr int kCursorSize = 32;
inline constexpr int kCursorHotSpot = 16;

// One text row per pixel row: 'X' black, 'o' white, '.' transparent.
// SHIFT1 a bar two pixels wide, SHIFT2 a split bar; both crossed by a
// double-headed arrow at the hot spot.
std::array<std::string, kCursorSize> CursorPattern(CursorShape shape);

QCursor MakeResizeCursor(CursorShape shape);

}  // namespace kemx
