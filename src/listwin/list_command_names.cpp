#include "listwin/list_command_names.h"

#include <algorithm>
#include <utility>

#include "shell/ascii_case.h"
#include "shell/file_helpers.h"

namespace kemx {
namespace {

std::string FileNameOf(const std::filesystem::path& filePath) { return PathText(filePath.filename()); }

// A UTF-8 continuation byte belongs to the character before it; a stray one
// (or a fifth) starts a character of its own, so no name can run on.
bool StartsCharacter(char byte, int bytesSoFar) {
  return bytesSoFar == 0 || bytesSoFar == 4 || (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

bool IsTextFilePath(const std::filesystem::path& filePath) {
  return EndsWithIgnoringAsciiCase(PathText(filePath), ".txt");
}

std::string SaveAsTextProposal(const std::filesystem::path& filePath) {
  std::string name = FileNameOf(filePath);
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name + ".TXT";
  return name.substr(0, dot + 1) + "TXT";
}

std::string SaveAsProposal(DocKind kind, const std::filesystem::path& filePath) {
  std::string name = FileNameOf(filePath);
  const size_t dot = name.rfind('.');
  if (kind == DocKind::Co && dot != std::string::npos && EqualsIgnoringAsciiCase(name.substr(dot), ".txt"))
    return name.substr(0, dot) + ".DAT";
  return name;
}

std::optional<CustomFilter> CustomFilterOf(std::string_view proposedName) {
  const size_t dot = proposedName.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view extension = proposedName.substr(dot + 1);

  std::string shown;
  int characters = 0;
  int bytesSoFar = 0;  // of the current character
  for (char byte : extension) {
    if (StartsCharacter(byte, bytesSoFar)) {
      if (++characters > 3) break;
      bytesSoFar = 0;
    }
    shown += AsciiUpper(byte);
    ++bytesSoFar;
  }
  std::string description = shown + std::string(4 - std::min(characters, 3), ' ') + "Files";
  return CustomFilter{std::move(description), "*." + std::string(extension), std::string(extension)};
}

}  // namespace kemx
