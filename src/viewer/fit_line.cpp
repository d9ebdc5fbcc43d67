#include "viewer/fit_line.h"

namespace kemx {
namespace {

bool EndsLine(std::string_view text, size_t position) {
  return position >= text.size() || text[position] == '\r' || text[position] == '\n' || text[position] == '\0';
}

}  // namespace

void CharBoundaries(const LineMeasure& measure, std::string_view text, size_t start, size_t limit,
                    std::vector<size_t>& counts) {
  counts.assign(1, 0);
  size_t count = 0;
  while (start + count < text.size()) {
    const size_t next = count + measure.CharLengthAt(text, start + count);
    if (next > limit) break;
    count = next;
    counts.push_back(count);
  }
}

size_t FitLine(const LineMeasure& measure, std::string_view text, size_t start, int width, WordWrap wrap) {
  if (width < 1) return 0;
  // Each character is taken to be at least two pixels wide.
  const size_t limit = start + static_cast<size_t>(width) / 2;
  size_t firstNonSpace = start;
  if (wrap == WordWrap::Yes)
    while (firstNonSpace < limit && firstNonSpace < text.size() && text[firstNonSpace] == ' ') ++firstNonSpace;
  size_t candidate = firstNonSpace;
  while (candidate < limit && !EndsLine(text, candidate)) ++candidate;

  std::vector<size_t> counts;
  CharBoundaries(measure, text, start, candidate - start, counts);
  const size_t span = counts.back();
  if (span == 0) return 0;
  const auto widthOf = [&](size_t count) { return measure.Width(text.substr(start, count)); };
  if (widthOf(span) <= width) return span;

  // Binary search over whole characters for the longest run that fits.
  ptrdiff_t low = 0;
  ptrdiff_t high = static_cast<ptrdiff_t>(counts.size()) - 1;
  while (low <= high) {
    const ptrdiff_t mid = (low + high) / 2;
    if (widthOf(counts[mid]) > width)
      high = mid - 1;
    else
      low = mid + 1;
  }
  const size_t fit = counts[high];
  if (wrap == WordWrap::No) return fit;
  // Trail and continuation bytes are never spaces or tabs, so every one found is a boundary.
  for (size_t position = start + fit; position > firstNonSpace; --position)
    if (position < text.size() && (text[position] == ' ' || text[position] == '\t')) return position - start;
  return fit;
}

}  // namespace kemx
