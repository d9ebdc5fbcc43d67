#include "formats/cache/file_signature.h"

#include <algorithm>
#include <cstdio>

#include "shell/ascii_case.h"
#include "shell/open_file.h"

namespace kemx {
namespace {

using Signature4 = std::array<uint8_t, 4>;
using Signature2 = std::array<uint8_t, 2>;

constexpr std::array<Signature4, 14> kSignatures4{{
    {'G', 'I', 'F', '8'},
    {'P', 'K', 0x03, 0x04},
    {0x89, 'P', 'N', 'G'},
    {'M', 'T', 'h', 'd'},
    {0xD0, 0xCF, 0x11, 0xE0},
    {0x7B, 0x5C, 0x72, 0x74},
    {'%', 'P', 'D', 'F'},
    {'.', 'R', 'M', 'F'},
    {'p', 'n', 'm', ':'},
    {'.', 's', 'n', 'd'},
    {'H', 'L', 'S', 'Q'},
    {'W', 'A', 'V', 'E'},
    {'R', 'M', 'I', 'D'},
    {'r', 't', 's', 'p'},
}};
constexpr std::array<Signature2, 4> kSignatures2{{{'M', 'Z'}, {'B', 'M'}, {0x1F, 0x8B}, {0x60, 0xEA}}};

template <size_t N>
bool HasBytesAt(ByteSpan head, size_t offset, const std::array<uint8_t, N>& bytes) {
  const std::optional<ByteSpan> found = ReadBytes(head, offset, N);
  return found && std::equal(found->begin(), found->end(), bytes.begin());
}

template <size_t N, size_t Count>
bool HasListedBytesAt(ByteSpan head, size_t offset, const std::array<std::array<uint8_t, N>, Count>& list,
                      size_t index) {
  return index < list.size() && HasBytesAt(head, offset, list[index]);
}

// `word` at `offset`, its letters in either case.
bool HasWordAt(ByteSpan head, size_t offset, std::string_view word) {
  const std::optional<ByteSpan> found = ReadBytes(head, offset, word.size());
  if (!found) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (AsciiUpper(static_cast<char>((*found)[i])) != word[i]) return false;
  return true;
}

bool LooksLikeHtml(ByteSpan head) {
  if (head.size() < 13) return false;
  size_t at = 0;
  while (at < head.size() && std::string_view(" \r\n\t\f\b\v").find(static_cast<char>(head[at])) != std::string_view::npos)
    ++at;
  if (!HasWordAt(head, at, "<")) return false;
  return HasWordAt(head, at + 1, "HTML>") || HasWordAt(head, at + 1, "!DOCT");
}

}  // namespace

bool CheckFileSignature(ByteSpan head, uint16_t check) {
  const size_t index = check & 0xFF;
  switch (check & 0xF000) {
    case 0x1000:
      return HasListedBytesAt(head, 0, kSignatures4, index);
    case 0x2000:
      return HasListedBytesAt(head, 0, kSignatures2, index);
    case 0x3000:
      return HasBytesAt(head, 0, Signature2{0xFF, 0xD8}) &&
             (HasBytesAt(head, 6, Signature4{'J', 'F', 'I', 'F'}) || HasBytesAt(head, 6, Signature4{'A', 'd', 'o', 'b'}));
    case 0x4000:
      return head.size() >= 20 && HasBytesAt(head, 0, Signature4{'R', 'I', 'F', 'F'}) &&
             HasListedBytesAt(head, 8, kSignatures4, index);
    case 0x5000:
      return LooksLikeHtml(head);
    case 0x6000:
      return std::find(head.begin(), head.end(), 0) == head.end();
    case 0x7000:
      return true;
    default:
      return false;
  }
}

std::optional<std::string_view> ConfirmedFileType(std::string_view type, ByteSpan head) {
  if (head.size() <= 3) return std::nullopt;
  const auto own = std::find_if(FileTypeTable.begin(), FileTypeTable.end(),
                                [type](const FileTypeEntry& entry) { return EqualsIgnoringAsciiCase(entry.name, type); });
  if (own != FileTypeTable.end() && CheckFileSignature(head, own->check)) return own->name;
  for (size_t i = 0; i < kGuessedFileTypes; ++i)
    if (CheckFileSignature(head, FileTypeTable[i].check)) return FileTypeTable[i].name;
  return std::nullopt;
}

std::optional<size_t> ReadFileHead(const std::filesystem::path& path, std::span<uint8_t> buffer) {
  const OpenFile file = OpenForReading(path);
  if (!file) return std::nullopt;
  return std::fread(buffer.data(), 1, buffer.size(), file.get());
}

}  // namespace kemx
