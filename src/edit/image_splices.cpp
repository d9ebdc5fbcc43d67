#include "edit/image_splices.h"

#include <algorithm>

namespace kemx {
namespace {

// Equal stretches shorter than this stay inside a splice: each splice costs
// more than a few bytes of bookkeeping.
constexpr size_t kJoinGap = 32;

std::vector<uint8_t> BytesOf(ByteSpan data, size_t from, size_t to) {
  return std::vector<uint8_t>(data.begin() + from, data.begin() + to);
}

void Append(std::vector<uint8_t>& bytes, ByteSpan data, size_t from, size_t to) {
  bytes.insert(bytes.end(), data.begin() + from, data.begin() + to);
}

}  // namespace

ImageSplices DiffImageData(ByteSpan before, ByteSpan after) {
  const size_t shorter = std::min(before.size(), after.size());
  size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  const size_t beforeEnd = before.size() - suffix;
  const size_t afterEnd = after.size() - suffix;
  // Up to here both sides are compared byte by byte; past it one side has more.
  const size_t stepEnd = std::min(beforeEnd, afterEnd);

  ImageSplices splices;
  size_t position = prefix;
  while (position < stepEnd) {
    if (before[position] == after[position]) {
      ++position;
      continue;
    }
    size_t end = position + 1;
    for (size_t probe = end; probe < stepEnd && probe < end + kJoinGap; ++probe)
      if (before[probe] != after[probe]) end = probe + 1;
    splices.push_back({static_cast<uint32_t>(position), BytesOf(before, position, end), BytesOf(after, position, end)});
    position = end;
  }
  if (beforeEnd == afterEnd) return splices;
  if (!splices.empty() && splices.back().offset + splices.back().before.size() + kJoinGap >= stepEnd) {
    ImageSplice& last = splices.back();
    const size_t lastEnd = last.offset + last.before.size();
    Append(last.before, before, lastEnd, beforeEnd);
    Append(last.after, after, lastEnd, afterEnd);
  } else {
    splices.push_back(
        {static_cast<uint32_t>(stepEnd), BytesOf(before, stepEnd, beforeEnd), BytesOf(after, stepEnd, afterEnd)});
  }
  return splices;
}

void AddRemovedRun(ImageSplices& splices, uint32_t offset, ByteSpan removed) {
  if (!splices.empty() && splices.back().after.empty() &&
      splices.back().offset + splices.back().before.size() == offset) {
    Append(splices.back().before, removed, 0, removed.size());
    return;
  }
  splices.push_back({offset, BytesOf(removed, 0, removed.size()), {}});
}

std::optional<std::vector<uint8_t>> SplicedImage(ByteSpan image, uint32_t size, const ImageSplices& splices,
                                                 SpliceDirection direction) {
  const bool forward = direction == SpliceDirection::Forward;
  if (size > image.size()) return std::nullopt;
  int64_t newSize = size;
  for (const ImageSplice& splice : splices)
    newSize += forward ? int64_t(splice.after.size()) - int64_t(splice.before.size())
                       : int64_t(splice.before.size()) - int64_t(splice.after.size());
  if (newSize < 0) return std::nullopt;

  std::vector<uint8_t> result;
  result.reserve(static_cast<size_t>(newSize) + 2);
  size_t read = 0;
  // The offsets are those of the data before the edit; going back, the data
  // read is the edited one, moved by the splices before.
  int64_t shift = 0;
  for (const ImageSplice& splice : splices) {
    const std::vector<uint8_t>& replaced = forward ? splice.before : splice.after;
    const std::vector<uint8_t>& replacement = forward ? splice.after : splice.before;
    const int64_t at = forward ? int64_t{splice.offset} : int64_t{splice.offset} + shift;
    if (at < int64_t(read) || at + int64_t(replaced.size()) > int64_t{size}) return std::nullopt;
    Append(result, image, read, static_cast<size_t>(at));
    result.insert(result.end(), replacement.begin(), replacement.end());
    read = static_cast<size_t>(at) + replaced.size();
    shift += int64_t(splice.after.size()) - int64_t(splice.before.size());
  }
  Append(result, image, read, size);
  result.resize(result.size() + 2, 0);
  return result;
}

}  // namespace kemx
