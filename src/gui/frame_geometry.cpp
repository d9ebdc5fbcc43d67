/*
 * Converts the frame's place between 1/10000 of the desktop and pixels. Both directions scale the
 * four edges, not the size, through MulDiv, with the desktop's own origin added or taken off.
 */
#include "frame_geometry.h"

#include <cstdint>

namespace kemx {

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const int64_t product = static_cast<int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const int64_t magnitude = product < 0 ? -product : product;
  const int64_t divisor = denominator < 0 ? -static_cast<int64_t>(denominator) : denominator;
  // Half the divisor is added to the magnitude and the sign is put back afterwards: -5 × 1 ÷ 2
  // gives (5 + 1) / 2 = 3, so -3.
  const int64_t quotient = (magnitude + divisor / 2) / divisor;
  return static_cast<int>(negative ? -quotient : quotient);
}

QRect FrameRectToPixels(const FrameRect& rect, const QRect& desktop) {
  const int left = desktop.x() + MulDiv(rect.left, desktop.width(), 10000);
  const int top = desktop.y() + MulDiv(rect.top, desktop.height(), 10000);
  const int right = desktop.x() + MulDiv(rect.right, desktop.width(), 10000);
  const int bottom = desktop.y() + MulDiv(rect.bottom, desktop.height(), 10000);
  return QRect(left, top, right - left, bottom - top);
}

FrameRect PixelsToFrameRect(const QRect& frame, const QRect& desktop) {
  FrameRect rect;
  rect.left = MulDiv(frame.x() - desktop.x(), 10000, desktop.width());
  rect.top = MulDiv(frame.y() - desktop.y(), 10000, desktop.height());
  // QRect::right() is one less than x + width, so the edge is summed here.
  rect.right = MulDiv(frame.x() + frame.width() - desktop.x(), 10000, desktop.width());
  rect.bottom = MulDiv(frame.y() + frame.height() - desktop.y(), 10000, desktop.height());
  return rect;
}

}  // namespace kemx
