// kemx-dump: prints a document as save as text would write it, and edits it
// in scripts with the same operations as the list windows.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/load_document.h"
#include "shell/file_helpers.h"
#include "shell/ini_file.h"
#include "shell/message_texts.h"
#include "shell/settings.h"
#include "shell/stdio_text_sink.h"
#include "tools/dump_session.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: kemx-dump [--ini PATH] [--kind vl|gh|co|ca] [--format text|tsv|csv|json] [OPTION]... FILE\n"
    "Writes the document FILE to stdout: as the save-as-text table (the default, in\n"
    "the program's code page), or as TSV, CSV or JSON in UTF-8. Without --kind the kind\n"
    "comes from the file name: DCACHE4.URL or *.url, COOKIES4.DAT or *.txt,\n"
    "GLOBAL.DAT or global_history.dat, VLINK4.DAT. Options apply in command-line order:\n"
    "  --sort N          click header cell N (1-based)\n"
    "  --select N=TEXT   select the records whose column N contains TEXT\n"
    "  --select-all      select every record\n"
    "  --delete          delete the selected records\n"
    "  --paste FILE      paste every record of FILE\n"
    "  --save OUT        save the document to OUT (then nothing is printed)\n"
    "A save is refused (exit 1, OUT untouched) when a read error ended the load of\n"
    "FILE or of a --paste FILE, unless this option, anywhere, allows it:\n"
    "  --partial         save the records read before the error\n";

enum class OperationKind { Sort, Select, SelectAll, Delete, Paste, Save };

// Whether a save may write a document that a read error cut short.
enum class PartialLoads { Refused, Saved };

struct Operation {
  OperationKind kind;
  int column = 0;
  std::string text{};  // the selected text, or a path
};

struct Arguments {
  std::optional<std::filesystem::path> iniPath;
  std::optional<kemx::DocKind> kind;
  std::optional<kemx::ExportFormat> format;  // nothing: the text table
  std::vector<Operation> operations;
  PartialLoads partialLoads = PartialLoads::Refused;
  std::filesystem::path file;
};

std::optional<kemx::DocKind> KindFromOption(std::string_view value) {
  if (value == "vl") return kemx::DocKind::VL;
  if (value == "gh") return kemx::DocKind::GH;
  if (value == "co") return kemx::DocKind::Co;
  if (value == "ca") return kemx::DocKind::Ca;
  return std::nullopt;
}

// Nothing for "text"; false in `known` for an unknown name.
std::optional<kemx::ExportFormat> FormatFromOption(std::string_view value, bool& known) {
  known = true;
  if (value == "tsv") return kemx::ExportFormat::Tsv;
  if (value == "csv") return kemx::ExportFormat::Csv;
  if (value == "json") return kemx::ExportFormat::Json;
  known = value == "text";
  return std::nullopt;
}

std::optional<int> ColumnNumber(std::string_view text) {
  int column = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), column);
  if (error != std::errc() || end != text.data() + text.size() || column < 1) return std::nullopt;
  return column;
}

std::optional<Operation> ParseOperation(std::string_view option, std::string_view value) {
  if (option == "--sort") {
    const std::optional<int> column = ColumnNumber(value);
    if (!column) return std::nullopt;
    return Operation{OperationKind::Sort, *column, {}};
  }
  if (option == "--select") {
    const size_t equals = value.find('=');
    const std::optional<int> column = ColumnNumber(value.substr(0, equals));
    if (equals == std::string_view::npos || !column) return std::nullopt;
    return Operation{OperationKind::Select, *column, std::string(value.substr(equals + 1))};
  }
  if (option == "--paste") return Operation{OperationKind::Paste, 0, std::string(value)};
  if (option == "--save") return Operation{OperationKind::Save, 0, std::string(value)};
  return std::nullopt;
}

std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  std::optional<std::filesystem::path> file;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--select-all") {
      arguments.operations.push_back({OperationKind::SelectAll});
    } else if (argument == "--delete") {
      arguments.operations.push_back({OperationKind::Delete});
    } else if (argument == "--partial") {
      arguments.partialLoads = PartialLoads::Saved;
    } else if (argument == "--ini" && hasValue) {
      arguments.iniPath = argv[++i];
    } else if (argument == "--kind" && hasValue) {
      arguments.kind = KindFromOption(argv[++i]);
      if (!arguments.kind) return std::nullopt;
    } else if (argument == "--format" && hasValue) {
      bool known = false;
      arguments.format = FormatFromOption(argv[++i], known);
      if (!known) return std::nullopt;
    } else if (argument.starts_with("--") && hasValue) {
      std::optional<Operation> operation = ParseOperation(argument, argv[++i]);
      if (!operation) return std::nullopt;
      arguments.operations.push_back(std::move(*operation));
    } else if (argument.starts_with("--") || file) {
      return std::nullopt;
    } else {
      file = argv[i];
    }
  }
  if (!file) return std::nullopt;
  arguments.file = *file;
  if (!arguments.kind) arguments.kind = kemx::DocKindFromFileName(kemx::PathText(file->filename()));
  if (!arguments.kind) return std::nullopt;
  return arguments;
}

kemx::Settings LoadSettings(const std::optional<std::filesystem::path>& iniPath) {
  std::filesystem::path path = iniPath.value_or("KMX.INI");
  std::error_code error;
  if (!iniPath && !std::filesystem::exists(path, error)) return kemx::Settings{};
  return kemx::ReadAllSettings(kemx::IniFile::Load(path));
}

// Code page table files sit beside the program.
std::filesystem::path ProgramDirectory(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  return error ? std::filesystem::absolute(argv0, error).parent_path() : self.parent_path();
}

void PrintMessages(const kemx::Messages& messages) {
  for (const std::string& text : messages) std::fprintf(stderr, "%s\n", text.c_str());
}

// Applies one operation; false when it failed and the run ends.
bool Apply(const Operation& operation, kemx::DumpSession& session, const kemx::Settings& settings,
           const std::filesystem::path& programDirectory, PartialLoads partialLoads, bool& saved) {
  kemx::Messages messages;
  bool ok = true;
  switch (operation.kind) {
    case OperationKind::Sort:
      messages = session.ClickHeader(operation.column);
      ok = messages.empty();
      break;
    case OperationKind::Select:
      session.SelectContaining(operation.column, operation.text);
      break;
    case OperationKind::SelectAll:
      session.SelectAll();
      break;
    case OperationKind::Delete:
      messages = session.DeleteSelected();
      break;
    case OperationKind::Paste: {
      const std::filesystem::path source = operation.text;
      const std::optional<kemx::DocKind> kind = kemx::DocKindFromFileName(kemx::PathText(source.filename()));
      if (!kind) {
        messages.push_back("--paste: the kind of " + operation.text + " is not known");
        ok = false;
        break;
      }
      const std::unique_ptr<kemx::DumpSession> from =
          kemx::DumpSession::Open(*kind, source, settings, programDirectory, messages);
      ok = from != nullptr;
      if (from) {
        const kemx::Messages pasted = session.PasteAllOf(*from);
        messages.insert(messages.end(), pasted.begin(), pasted.end());
      }
      break;
    }
    case OperationKind::Save:
      // A script must not replace the user's file with what a read error left of it.
      if (session.ReadInPart() && partialLoads == PartialLoads::Refused) {
        messages.push_back("--save: not saved, a read error ended a load (--partial saves the records read)");
        ok = false;
        break;
      }
      ok = session.SaveAs(operation.text, messages);
      saved = saved || ok;
      break;
  }
  PrintMessages(messages);
  return ok;
}

int Run(int argc, char** argv) {
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  if (!arguments) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }
  const kemx::Settings settings = LoadSettings(arguments->iniPath);
  const std::filesystem::path programDirectory = ProgramDirectory(argv[0]);
  kemx::Messages messages;
  const std::unique_ptr<kemx::DumpSession> session =
      kemx::DumpSession::Open(*arguments->kind, arguments->file, settings, programDirectory, messages);
  PrintMessages(messages);
  if (!session) return kExitFailed;

  bool saved = false;
  for (const Operation& operation : arguments->operations)
    if (!Apply(operation, *session, settings, programDirectory, arguments->partialLoads, saved)) return kExitFailed;
  if (saved) return 0;

  kemx::StdioTextSink out(stdout);
  const bool written = arguments->format ? session->WriteExport(*arguments->format, settings.fCharset, out)
                                         : session->WriteTextTable(out);
  if (!written || std::fflush(stdout) != 0) {
    PrintMessages({kemx::FormatMessage(kemx::text::kWriteError, "stdout")});
    return kExitFailed;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The one place where running out of memory, anywhere in a run, is caught.
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s\n", kemx::text::kOutOfMemory);  // allocates nothing
    return kExitFailed;
  }
}
