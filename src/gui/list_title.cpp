#include "list_title.h"

#include "shell/file_helpers.h"

namespace kemx {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The last `count` bytes of `text`, moved forward to a character start.
std::string_view Tail(std::string_view text, size_t count) {
  size_t start = text.size() - count;
  while (start < text.size() && IsContinuation(text[start])) ++start;
  return text.substr(start);
}

// The first `count` bytes of `text`, moved back to a character end.
std::string_view Head(std::string_view text, size_t count) {
  size_t end = count;
  while (end > 0 && IsContinuation(text[end])) --end;
  return text.substr(0, end);
}

}  // namespace

std::string ShortenedTitle(std::string_view source) {
  if (source.size() <= kTitleLength) return std::string(source);
  std::string title(Head(source, 3));
  title += "..";
  title += Tail(source, kTitleLength - 5);
  return title;
}

std::string TitleSource(DocKind kind, const std::filesystem::path& path) {
  return PathText(kind == DocKind::Ca ? path.parent_path() : path);
}

}  // namespace kemx
