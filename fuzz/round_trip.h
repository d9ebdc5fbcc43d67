#pragma once
// Shared by the round-trip targets: the input is opened as a file of its kind
// by kemx-dump's session, saved as another file and opened again; the rows
// must come back. Any difference, or a save that fails, stops the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formats/record_file_loader.h"
#include "shell/string_text_sink.h"
#include "tools/dump_session.h"

namespace kemx::fuzz {

enum class RowOrder {
  Kept,        // the saved file holds the rows in the order loaded
  AnyOrder,    // the save may reorder them (a global history is saved by date)
};

// A folder of its own for the run, in memory where the system has one: every
// save flushes its file to the disk. It goes when the run ends.
class RunFolderOwner {
 public:
  RunFolderOwner() {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kemx-round-trip-XXXXXX").string();
    if (!mkdtemp(pattern.data())) __builtin_trap();
    path_ = pattern;
  }
  ~RunFolderOwner() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& RunFolder() {
  static const RunFolderOwner folder;
  return folder.Path();
}

// Where a round trip saves the document it loaded.
inline std::filesystem::path SavedPath() { return RunFolder() / "SAVED.DAT"; }

inline void WriteFile(const std::filesystem::path& path, std::string_view prefix, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(prefix.data(), static_cast<std::streamsize>(prefix.size()));
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) __builtin_trap();
}

// The lines of a text table after its title line, in order.
inline std::vector<std::string> RowLines(const std::string& table) {
  std::vector<std::string> lines;
  size_t start = table.find("\r\n");
  while (start != std::string::npos) {
    start += 2;
    const size_t end = table.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(table.substr(start, end - start));
    start = end;
  }
  return lines;
}

[[noreturn]] inline void Fail(const char* what, const Messages& messages, const std::string& before,
                              const std::string& after) {
  std::fprintf(stderr, "round trip: %s\n", what);
  for (const std::string& message : messages) std::fprintf(stderr, "  message: %s\n", message.c_str());
  std::fprintf(stderr, "--- loaded:\n%s--- saved and loaded again:\n%s", before.c_str(), after.c_str());
  __builtin_trap();
}

// `inputName` decides how the input is read (a cookie file named *.txt is a
// Netscape text); the save is always read back as the browser's own file.
inline std::string TextTableOf(const DumpSession& session) {
  std::string text;
  StringTextSink sink(text);
  session.WriteExport(ExportFormat::Text, sink);
  return text;
}

inline void CheckRoundTrip(DocKind kind, std::string_view inputName, std::string_view prefix, const uint8_t* data,
                           size_t size, RowOrder order) {
  const std::filesystem::path input = RunFolder() / std::string(inputName);
  const std::filesystem::path saved = SavedPath();
  WriteFile(input, prefix, data, size);
  Settings settings;
  settings.utfDecode = 0;  // no code page table: the cells compared are the bytes
  Messages messages;
  const std::unique_ptr<DumpSession> first = DumpSession::Open(kind, input, settings, RunFolder(), messages);
  if (!first) return;
  const std::string before = TextTableOf(*first);
  if (before.empty()) return;  // no records: the save removes the file
  if (!first->SaveAs(saved, messages)) Fail("the save failed", messages, before, "");
  // A global history of one short record is saved shorter than the loader
  // reads a file at all: by its rules no document.
  std::error_code error;
  if (kind == DocKind::GH && std::filesystem::file_size(saved, error) < kMinGlobalHistorySize) return;
  const std::unique_ptr<DumpSession> again = DumpSession::Open(kind, saved, settings, RunFolder(), messages);
  if (!again) Fail("the saved file does not load", messages, before, "");
  const std::string after = TextTableOf(*again);
  std::vector<std::string> a = RowLines(before);
  std::vector<std::string> b = RowLines(after);
  if (order == RowOrder::AnyOrder) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
  }
  if (a != b) Fail("the rows differ", messages, before, after);
}

}  // namespace kemx::fuzz
