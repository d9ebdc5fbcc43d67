#include "formats/cookies/cookie_loader.h"

#include <memory>
#include <span>

#include "formats/cookies/cookie_headers.h"
#include "formats/cookies/cookie_layout.h"
#include "formats/cookies/cookie_netscape_import.h"
#include "formats/cookies/cookie_opera_conversion.h"
#include "formats/cookies/cookie_read_error.h"
#include "formats/tagged_record.h"
#include "shell/ascii_case.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"
#include "shell/file_for_loading.h"

namespace kemx {
namespace {

inline constexpr size_t kMinimumFileSize = 14;
inline constexpr size_t kEmptyOperaFileSize = 13;  // the header and one 0x84

bool TitleIsText(std::string_view fileTitle) {
  return EndsWithIgnoringAsciiCase(fileTitle, ".txt");
}

// The browser writes a cookie file without cookies as its header and the
// closing 0x84: a document of no records, which a paste can fill.
bool IsEmptyOperaFile(ByteSpan bytes) {
  return bytes.size() == kEmptyOperaFileSize && HasAcceptedHeader(bytes, kAcceptedCookieHeaders) &&
         bytes.back() == kCookieEndDomain;
}

// The conversion of a whole file's bytes, with the file's time.
LoadResult ConvertCookieFile(ByteSpan bytes, std::optional<FileTime> modified, std::string_view fileTitle,
                             const NormalizedTimeZone& zone) {
  LoadResult result = ConvertCookies(bytes, fileTitle, zone);
  if (!result) return result;
  if (modified)
    result->document.fileTime = *modified;
  else
    result->notices.push_back(FormatMessage(text::kDeleted, fileTitle));
  return result;
}

}  // namespace

LoadResult ConvertCookies(ByteSpan bytes, std::string_view fileTitle, const NormalizedTimeZone& zone) {
  if (bytes.size() < kMinimumFileSize && !IsEmptyOperaFile(bytes))
    return Error{ErrorCode::NoCookies, {std::string(fileTitle)}};
  CookieConversion conversion;
  if (HasAcceptedHeader(bytes, kAcceptedCookieHeaders)) {
    conversion = ConvertOperaCookies(bytes, fileTitle);
  } else {
    const std::optional<size_t> dataStart = TitleIsText(fileTitle) ? FindNetscapeDataStart(bytes) : std::nullopt;
    if (!dataStart) return Error{ErrorCode::ReadError, {}};
    conversion = ImportNetscapeCookies(bytes, *dataStart, fileTitle, zone);
  }
  if (conversion.failure) return std::move(*conversion.failure);
  Loaded result;
  result.notices = std::move(conversion.messages);
  result.stoppedAtReadError = conversion.stoppedAtReadError;
  LoadedDocument& document = result.document;
  document.kind = DocKind::Co;
  document.size = static_cast<uint32_t>(conversion.image.size());
  document.count = conversion.count;
  document.image = std::move(conversion.image);
  document.image.push_back(0);
  return result;
}

LoadResult LoadCookies(const std::filesystem::path& path, std::string_view fileTitle, const NormalizedTimeZone& zone) {
  std::optional<FileForLoading> file = FileForLoading::Open(path);
  if (!file) return Error{ErrorCode::CannotOpen, {std::string(fileTitle)}};
  if (file->Size() > kMaxImageSize) return Error{ErrorCode::TooLarge, {std::string(fileTitle)}};
  // Not zero-filled: only the bytes read are looked at.
  const size_t size = static_cast<size_t>(file->Size());
  const std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);
  if (!file->ReadWhole(std::span(bytes.get(), size))) return CookieReadError(fileTitle, file->BytesRead());
  return ConvertCookieFile(ByteSpan(bytes.get(), size), file->ModificationTime(), fileTitle, zone);
}

LoadResult LoadMappedCookies(const MappedFile& file, std::string_view fileTitle, const NormalizedTimeZone& zone) {
  if (file.Bytes().size() > kMaxImageSize) return Error{ErrorCode::TooLarge, {std::string(fileTitle)}};
  return ConvertCookieFile(file.Bytes(), file.ModificationTime(), fileTitle, zone);
}

}  // namespace kemx
