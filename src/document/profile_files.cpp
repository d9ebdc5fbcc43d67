#include "document/profile_files.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/ascii_case.h"
#include "shell/file_helpers.h"

namespace kemx {
namespace {

struct KnownFile {
  std::string_view folder;  // empty: the profile folder itself
  std::string_view name;
  DocKind kind;
};

constexpr std::array<KnownFile, 5> kKnownFiles{{
    {"", "global.dat", DocKind::GH},
    {"", "global_history.dat", DocKind::GH},
    {"", "vlink4.dat", DocKind::VL},
    {"", "cookies4.dat", DocKind::Co},
    {"cache", "dcache4.url", DocKind::Ca},
}};

// The entry of `folder` named `name` in any case; nothing when there is none.
std::optional<std::filesystem::path> EntryNamed(const std::filesystem::path& folder, std::string_view name) {
  std::error_code error;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error))
    if (EqualsIgnoringAsciiCase(PathText(entry.path().filename()), name)) return entry.path();
  return std::nullopt;
}

}  // namespace

std::vector<ProfileFile> ProfileFilesIn(const std::filesystem::path& folder) {
  std::vector<ProfileFile> files;
  for (const KnownFile& known : kKnownFiles) {
    std::optional<std::filesystem::path> inside = folder;
    if (!known.folder.empty()) inside = EntryNamed(folder, known.folder);
    if (!inside) continue;
    std::error_code error;
    if (const std::optional<std::filesystem::path> file = EntryNamed(*inside, known.name);
        file && std::filesystem::is_regular_file(*file, error))
      files.push_back({*file, known.kind});
  }
  return files;
}

}  // namespace kemx
