/*
 * Draws the column resize cursors as character grids and turns them into Qt cursors. CursorPattern
 * sets the black bars and arrow first and lets Outline add the white rim last, since the rim
 * depends on where black ended up. MakeResizeCursor then maps each character to an ARGB pixel.
 */
#include "resize_cursors.h"

#include <QImage>
#include <QPixmap>

namespace kemx {
namespace {

using Pattern = std::array<std::string, kCursorSize>;

// The row comes first in the index; x and y must lie in 0 to 31, as nothing checks them.
void SetBlack(Pattern& pattern, int x, int y) { pattern[y][x] = 'X'; }

// A horizontal arrow through the hot spot with its tips at `left` and `right`.
void DrawArrow(Pattern& pattern, int left, int right) {
  const int y = kCursorHotSpot;
  for (int x = left; x <= right; ++x) SetBlack(pattern, x, y);
  // Each head widens by two pixels per column: with `left` 4, column 5 covers rows 15 to 17 and
  // column 7 rows 13 to 19.
  for (int k = 1; k <= 3; ++k)
    for (int dy = -k; dy <= k; ++dy) {
      SetBlack(pattern, left + k, y + dy);
      SetBlack(pattern, right - k, y + dy);
    }
}

void DrawVerticalLine(Pattern& pattern, int x, int top, int bottom) {
  for (int y = top; y <= bottom; ++y) SetBlack(pattern, x, y);
}

// White on every transparent pixel that touches a black one.
void Outline(Pattern& pattern) {
  const Pattern black = pattern;
  for (int y = 0; y < kCursorSize; ++y)
    for (int x = 0; x < kCursorSize; ++x) {
      if (black[y][x] != '.') continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < kCursorSize && ny < kCursorSize && black[ny][nx] == 'X')
            pattern[y][x] = 'o';
        }
    }
}

}  // namespace

Pattern CursorPattern(CursorShape shape) {
  Pattern pattern;
  pattern.fill(std::string(kCursorSize, '.'));
  if (shape == CursorShape::Shift2) {
    // Two one-pixel lines with four white pixels between them.
    DrawVerticalLine(pattern, 13, 5, 26);
    DrawVerticalLine(pattern, 18, 5, 26);
    DrawArrow(pattern, 4, 27);
    for (int y = 5; y <= 26; ++y)
      for (int x = 14; x <= 17; ++x) pattern[y][x] = 'o';
    // The white fill has wiped the shaft in columns 14 to 17; drawing the arrow again carries row
    // 16 across the gap.
    DrawArrow(pattern, 4, 27);
  } else {
    DrawVerticalLine(pattern, 15, 5, 26);
    DrawVerticalLine(pattern, 16, 5, 26);
    DrawArrow(pattern, 5, 26);
  }
  Outline(pattern);
  return pattern;
}

QCursor MakeResizeCursor(CursorShape shape) {
  // CursorPattern draws the two-pixel bar for every shape but Shift2, so the default shape has to
  // leave here.
  if (shape == CursorShape::Default) return QCursor(Qt::ArrowCursor);
  const Pattern pattern = CursorPattern(shape);
  QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
  for (int y = 0; y < kCursorSize; ++y)
    for (int x = 0; x < kCursorSize; ++x) {
      const char pixel = pattern[y][x];
      image.setPixel(x, y, pixel == 'X' ? 0xFF000000 : pixel == 'o' ? 0xFFFFFFFF : 0x00000000);
    }
  return QCursor(QPixmap::fromImage(image), kCursorHotSpot, kCursorHotSpot);
}

}  // namespace kemx
