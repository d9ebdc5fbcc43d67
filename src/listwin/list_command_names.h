#pragma once
// The names the list commands propose before a save dialog opens, and the
// dialog's custom filter made from a proposed name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shell/doc_kind.h"

namespace kemx {

// filePath ends with ".txt", ASCII case ignored: a cookie window of an
// imported Netscape file, which Save leaves alone.
bool IsTextFilePath(const std::filesystem::path& filePath);

// Save as text: the file name with the text after its last "." made "TXT", or
// ".TXT" appended (VLINK4.DAT gives VLINK4.TXT).
std::string SaveAsTextProposal(const std::filesystem::path& filePath);

// Save As: the file name; a cookie file imported from "x.txt" is proposed as "x.DAT".
std::string SaveAsProposal(DocKind kind, const std::filesystem::path& filePath);

struct CustomFilter {
  std::string description;       // "TXT Files", "GZ  Files": nine characters
  std::string pattern;           // "*." and the extension unchanged
  std::string defaultExtension;  // the extension without its "."
};

// Nothing for a name without ".". The description holds the first one to
// three characters of the extension, upper-cased, in place of its blanks.
std::optional<CustomFilter> CustomFilterOf(std::string_view proposedName);

}  // namespace kemx
