#include "document/load_document.h"

#include "formats/cache/cache_loader.h"
#include "formats/cookies/cookie_loader.h"
#include "formats/visited_or_history_loader.h"
#include "shell/ascii_case.h"

namespace kemx {

LoadResult LoadDocument(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle,
                        const Settings& settings, ProgressPort& progress) {
  switch (kind) {
    case DocKind::VL:
      return LoadVisitedOrHistory(path, false, fileTitle);
    case DocKind::GH:
      return LoadVisitedOrHistory(path, true, fileTitle);
    case DocKind::Co:
      return LoadCookies(path, fileTitle, NormalizeTimeZone(settings.timeZone));
    case DocKind::Ca:
      return LoadCacheIndex(path, fileTitle, settings.checkCacheFiles != 0, progress);
  }
  return Error{ErrorCode::CannotOpen, {std::string(fileTitle)}};
}

std::optional<DocKind> DocKindFromFileName(std::string_view name) {
  if (EndsWithIgnoringAsciiCase(name, ".url")) return DocKind::Ca;  // DCACHE4.URL among them
  if (EqualsIgnoringAsciiCase(name, "cookies4.dat") || EndsWithIgnoringAsciiCase(name, ".txt")) return DocKind::Co;
  if (EqualsIgnoringAsciiCase(name, "global.dat")) return DocKind::GH;
  if (EqualsIgnoringAsciiCase(name, "vlink4.dat")) return DocKind::VL;
  return std::nullopt;
}

}  // namespace kemx
