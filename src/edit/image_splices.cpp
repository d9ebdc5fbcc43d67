#include "edit/image_splices.h"

#include <algorithm>

namespace kemx {
namespace {

// Equal stretches shorter than this stay inside a splice: each splice costs
// its own bookkeeping.
constexpr size_t kJoinGap = 32;

void Append(std::vector<uint8_t>& bytes, ByteSpan data, size_t from, size_t to) {
  bytes.insert(bytes.end(), data.begin() + from, data.begin() + to);
}

// A splice at `offset` of `beforeLength` bytes of `before` and `afterLength` of `after`.
void AddSplice(ImageChange& change, ByteSpan before, ByteSpan after, size_t offset, size_t beforeLength,
               size_t afterLength) {
  change.splices.push_back(
      {static_cast<uint32_t>(offset), static_cast<uint32_t>(beforeLength), static_cast<uint32_t>(afterLength)});
  Append(change.before, before, offset, offset + beforeLength);
  Append(change.after, after, offset, offset + afterLength);
}

}  // namespace

ImageChange DiffImageData(ByteSpan before, ByteSpan after) {
  const size_t shorter = std::min(before.size(), after.size());
  size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  const size_t beforeEnd = before.size() - suffix;
  const size_t afterEnd = after.size() - suffix;
  // Up to here both sides are compared byte by byte; past it one side has more.
  const size_t stepEnd = std::min(beforeEnd, afterEnd);

  ImageChange change;
  size_t position = prefix;
  while (position < stepEnd) {
    if (before[position] == after[position]) {
      ++position;
      continue;
    }
    size_t end = position + 1;
    for (size_t probe = end; probe < stepEnd && probe < end + kJoinGap; ++probe)
      if (before[probe] != after[probe]) end = probe + 1;
    AddSplice(change, before, after, position, end - position, end - position);
    position = end;
  }
  if (beforeEnd == afterEnd) return change;
  ImageSplice* last = change.splices.empty() ? nullptr : &change.splices.back();
  if (last && last->offset + last->beforeLength + kJoinGap >= stepEnd) {
    // Equal lengths so far: the last splice ends at the same place on both sides.
    const size_t lastEnd = last->offset + last->beforeLength;
    Append(change.before, before, lastEnd, beforeEnd);
    Append(change.after, after, lastEnd, afterEnd);
    last->beforeLength = static_cast<uint32_t>(beforeEnd - last->offset);
    last->afterLength = static_cast<uint32_t>(afterEnd - last->offset);
  } else {
    AddSplice(change, before, after, stepEnd, beforeEnd - stepEnd, afterEnd - stepEnd);
  }
  return change;
}

void AddRemovedRun(ImageChange& change, uint32_t offset, ByteSpan removed) {
  Append(change.before, removed, 0, removed.size());
  const auto length = static_cast<uint32_t>(removed.size());
  if (!change.splices.empty() && change.splices.back().afterLength == 0 &&
      change.splices.back().offset + change.splices.back().beforeLength == offset) {
    change.splices.back().beforeLength += length;
    return;
  }
  change.splices.push_back({offset, length, 0});
}

std::optional<std::vector<uint8_t>> SplicedImage(ByteSpan image, uint32_t size, const ImageChange& change,
                                                 SpliceDirection direction) {
  const bool forward = direction == SpliceDirection::Forward;
  if (size > image.size()) return std::nullopt;
  const std::vector<uint8_t>& replacements = forward ? change.after : change.before;
  int64_t newSize = size;
  size_t replacedTotal = 0;
  for (const ImageSplice& splice : change.splices) {
    replacedTotal += forward ? splice.afterLength : splice.beforeLength;
    newSize += forward ? int64_t{splice.afterLength} - int64_t{splice.beforeLength}
                       : int64_t{splice.beforeLength} - int64_t{splice.afterLength};
  }
  if (newSize < 0 || replacedTotal != replacements.size()) return std::nullopt;

  std::vector<uint8_t> result;
  result.reserve(static_cast<size_t>(newSize) + 2);
  size_t read = 0;
  size_t taken = 0;  // of the replacement bytes
  // The offsets are those of the data before the edit; going back, the data
  // read is the edited one, moved by the splices before.
  int64_t shift = 0;
  for (const ImageSplice& splice : change.splices) {
    const uint32_t replaced = forward ? splice.beforeLength : splice.afterLength;
    const uint32_t replacement = forward ? splice.afterLength : splice.beforeLength;
    const int64_t at = forward ? int64_t{splice.offset} : int64_t{splice.offset} + shift;
    if (at < int64_t(read) || at + replaced > int64_t{size}) return std::nullopt;
    Append(result, image, read, static_cast<size_t>(at));
    Append(result, replacements, taken, taken + replacement);
    taken += replacement;
    read = static_cast<size_t>(at) + replaced;
    shift += int64_t{splice.afterLength} - int64_t{splice.beforeLength};
  }
  Append(result, image, read, size);
  result.resize(result.size() + 2, 0);
  return result;
}

}  // namespace kemx
