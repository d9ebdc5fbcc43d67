#pragma once
// The display font's measures that lay out every list window, in pixels.
namespace kemx {

struct ListMetrics {
  int rowHeight = 20;    // RowHeight: the header row
  int lineHeight = 16;   // LineHeight: every record row
  int aveCharWidth = 8;  // AveCharWidth: the unit of horizontal scrolling
  int maxCharWidth = 16; // MaxCharWidth
};

}  // namespace kemx
