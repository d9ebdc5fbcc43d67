#pragma once
// How many bytes of a line fit in a width: the line breaking of the text viewer.
#include <cstddef>
#include <string_view>
#include <vector>

#include "viewer/line_measure.h"

namespace kemx {

enum class WordWrap { No, Yes };

// The number of bytes from `start` that fit in `width` pixels, never more
// than width / 2 bytes and never past the first CR, LF or zero byte (the end
// of `text` counts as the terminating zero). With word wrap, leading spaces
// are counted and a line that is too long breaks before the last space or
// tab that fits (left for the next line), or inside the word when there is
// none. The count always ends on a character boundary; `start` must be one.
size_t FitLine(const LineMeasure& measure, std::string_view text, size_t start, int width, WordWrap wrap);

// The boundaries of text[start, start + limit): 0, then the end of each whole character.
void CharBoundaries(const LineMeasure& measure, std::string_view text, size_t start, size_t limit,
                    std::vector<size_t>& counts);

}  // namespace kemx
