#pragma once
// The command line of kemx-dump: its modes, options and operations, read
// into values; what is wrong with a line is a message, not an exit.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "export/export_format.h"
#include "export/timeline.h"
#include "shell/doc_kind.h"

namespace kemx {

// The usage text of --help and of every usage error.
extern const char* const kDumpUsage;

enum class OperationKind { Sort, Select, SelectAll, Delete, Paste, Save };

// Whether a save may write a document that a read error cut short.
enum class PartialLoads { Refused, Saved };

enum class DumpMode { Document, Timeline, Help };

struct Operation {
  OperationKind kind;
  int column = 0;
  std::string text{};  // the selected text, or a path
};

struct DumpArguments {
  DumpMode mode = DumpMode::Document;
  std::optional<std::filesystem::path> iniPath;
  std::optional<DocKind> kind;  // a document's, given or from its file name
  std::optional<ExportFormat> format;
  std::vector<Operation> operations;
  PartialLoads partialLoads = PartialLoads::Refused;
  TimeRange range;
  std::vector<std::filesystem::path> files;  // one document, or the timeline's files and folders
};

// What is wrong with a command line, said to the user before the usage.
struct UsageError {
  std::string message;
};

// --help anywhere gives the help mode and nothing else is read.
std::variant<DumpArguments, UsageError> ParseDumpArguments(int argc, char** argv);

}  // namespace kemx
