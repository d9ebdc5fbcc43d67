#include "edit/copy_out.h"

#include <cstdio>
#include <cstring>
#include <system_error>

#include "formats/cache/cache_body.h"
#include "formats/cache/cache_file_list.h"
#include "formats/cache/cached_file_name.h"
#include "shell/ascii_case.h"
#include "shell/atomic_file_writer.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"
#include "shell/open_file.h"

namespace kemx {
namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

bool Invalid(char c) { return IsInvalidNameChar(static_cast<uint8_t>(c)); }

// Up to eight bytes before `position`, invalid bytes made "_", leading "_" dropped.
std::string StemBefore(std::string_view site, size_t position) {
  const size_t start = position > 8 ? position - 8 : 0;
  std::string stem(site.substr(start, position - start));
  for (char& c : stem)
    if (Invalid(c)) c = '_';
  const size_t first = stem.find_first_not_of('_');
  return first == std::string::npos ? std::string() : stem.substr(first);
}

// The site's own extension at `position`: at most four bytes, cut before an
// invalid byte at its third or fourth place.
std::string ExtensionAt(std::string_view site, size_t position) {
  std::string extension(site.substr(position, 4));
  if (extension.size() > 3 && Invalid(extension[3])) extension.resize(3);
  if (extension.size() > 2 && Invalid(extension[2])) extension.resize(2);
  return extension;
}

// What a proposal becomes when nothing of it may be kept.
constexpr std::string_view kFallbackCopyName = "cached_file";

// A proposal stays a plain name in the chosen folder: separators and zero
// bytes become "_", and a name of dots alone (".", "..") or none is replaced.
std::string PlainFileName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  if (name.find_first_not_of('.') == std::string::npos) return std::string(kFallbackCopyName);
  return name;
}

std::string UrlNamedCopy(std::string_view type, std::string_view site, std::string_view ownName) {
  const std::string extension = "." + AsciiLowered(type.substr(0, 3));
  std::string pattern = extension.substr(0, 3);
  size_t found = site.find(pattern);
  if (found == std::string_view::npos) {
    pattern = Upper(pattern);
    found = site.find(pattern);
  }
  if (found == std::string_view::npos && pattern == ".ZI") {
    // Archives of the jar kind are zip files too.
    found = site.find(".ja");
    if (found == std::string_view::npos) found = site.find(".JA");
  }
  if (found != std::string_view::npos) return StemBefore(site, found) + ExtensionAt(site, found);

  const size_t dot = ownName.rfind('.');
  if (dot != std::string_view::npos) {
    const size_t own = site.find(ownName.substr(dot));
    if (own != std::string_view::npos) return StemBefore(site, own) + extension;
    return std::string(ownName.substr(0, dot)) + extension;
  }
  return std::string(ownName) + extension;
}

}  // namespace

bool IsInvalidNameChar(uint8_t byte) {
  if (byte <= 0x20 || byte == 0x7F) return true;
  return std::strchr("\"*+,./:;<=>?[\\]|", byte) != nullptr && byte != 0;
}

std::string ProposeCopyName(std::string_view type, std::string_view site, std::string_view ownName) {
  return PlainFileName(UrlNamedCopy(type, site, ownName));
}

std::optional<std::filesystem::path> CachedFilePath(const std::filesystem::path& indexPath, std::string_view name) {
  if (!IsSafeCachedFileName(name)) return std::nullopt;
  return FindCachedFile(indexPath.parent_path(), name);
}

std::string CopyOwnName(const CacheRecordView& record) {
  if (record.place == CacheBodyPlace::Inline) return std::string(kFallbackCopyName);
  const std::string_view name = RecordFileName(record);
  const size_t separator = name.find_last_of("/\\");
  return std::string(separator == std::string_view::npos ? name : name.substr(separator + 1));
}

std::optional<std::filesystem::path> CachedBodyFile(const std::filesystem::path& indexPath, const CacheRecordView& record) {
  if (record.place == CacheBodyPlace::Inline) return std::nullopt;
  return CachedFilePath(indexPath, RecordFileName(record));
}

CopyResult CopyCachedBody(const std::filesystem::path& destination, const std::filesystem::path& indexPath,
                          const CacheRecordView& record) {
  const std::optional<std::filesystem::path> source = CachedBodyFile(indexPath, record);
  if (record.place != CacheBodyPlace::Inline && !source) return {};
  if (record.place == CacheBodyPlace::OwnFile && record.encoding == ContentEncoding::None)
    return CopyOneFile(destination, *source);

  CopyResult result;
  const std::string destinationText = PathText(destination);
  std::error_code error;
  if (source && std::filesystem::equivalent(destination, *source, error)) {
    result.messages.push_back(FormatMessage(text::kWriteError, destinationText));
    return result;
  }
  std::optional<std::vector<uint8_t>> stored = ReadStoredBody(indexPath.parent_path(), record);
  if (!stored) {
    result.messages.push_back(FormatMessage(text::kCannotOpen, PathText(*source)));
    return result;
  }
  const std::vector<uint8_t> body = DecodedBody(std::move(*stored), record.encoding);
  std::optional<AtomicFileWriter> output = AtomicFileWriter::Create(destination);
  if (!output) {
    result.messages.push_back(FormatMessage(text::kWriteError, destinationText));
    return result;
  }
  result.bothOpened = true;
  if (!output->Write(body) || !output->Commit()) result.messages.push_back(FormatMessage(text::kWriteError, destinationText));
  return result;
}

CopyResult CopyOneFile(const std::filesystem::path& destination, const std::filesystem::path& source) {
  CopyResult result;
  const std::string destinationText = PathText(destination);
  std::error_code error;
  if (std::filesystem::equivalent(destination, source, error)) {
    result.messages.push_back(FormatMessage(text::kWriteError, destinationText));
    return result;
  }
  std::optional<AtomicFileWriter> output = AtomicFileWriter::Create(destination);
  if (!output) {
    result.messages.push_back(FormatMessage(text::kWriteError, destinationText));
    return result;
  }
  const OpenFile input = OpenForReading(source);
  if (!input) {
    result.messages.push_back(FormatMessage(text::kCannotOpen, PathText(source)));
    return result;
  }
  result.bothOpened = true;
  uint8_t piece[2048];
  bool complete = true;
  while (const size_t read = std::fread(piece, 1, sizeof piece, input.get())) {
    if (!output->Write(ByteSpan(piece, read))) {
      result.messages.push_back(FormatMessage(text::kWriteError, destinationText));
      complete = false;
      break;
    }
  }
  if (complete && std::ferror(input.get())) {
    result.messages.push_back(FormatMessage(text::kCannotOpen, PathText(source)));
    complete = false;
  }
  if (complete && !output->Commit()) result.messages.push_back(FormatMessage(text::kWriteError, destinationText));
  return result;
}

}  // namespace kemx
