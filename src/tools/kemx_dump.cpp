// kemx-dump: prints a document as save as text would write it, and edits it
// in scripts with the same operations as the list windows.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "document/load_document.h"
#include "export/export_format.h"
#include "export/iso_time.h"
#include "export/timeline.h"
#include "formats/kind_traits.h"
#include "shell/file_helpers.h"
#include "shell/ini_file.h"
#include "shell/message_texts.h"
#include "shell/settings.h"
#include "shell/stdio_text_sink.h"
#include "tools/dump_session.h"
#include "tools/profile_files.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: kemx-dump [--ini PATH] [--kind vl|gh|co|ca] [--format FORMAT] [OPTION]... FILE\n"
    "       kemx-dump --timeline [--ini PATH] [--format csv|jsonl] [--from TIME] [--to TIME] FILE|DIR...\n"
    "       kemx-dump --help\n"
    "Writes the document FILE to stdout in FORMAT: text, the save-as-text table (the\n"
    "default, in the program's code page), or tsv, csv, jsonl (JSON Lines) or json, in\n"
    "UTF-8 with English field names. Without --kind the kind comes from the file name:\n"
    "DCACHE4.URL or *.url, COOKIES4.DAT or *.txt, GLOBAL.DAT or global_history.dat,\n"
    "VLINK4.DAT. Options apply in command-line order:\n"
    "  --sort N          click header cell N (1-based)\n"
    "  --select N=TEXT   select the records whose column N contains TEXT\n"
    "  --select-all      select every record\n"
    "  --delete          delete the selected records\n"
    "  --paste FILE      paste every record of FILE\n"
    "  --save OUT        save the document to OUT (then nothing is printed)\n"
    "A save is refused (exit 1, OUT untouched) when a read error ended the load of\n"
    "FILE or of a --paste FILE, unless this option, anywhere, allows it:\n"
    "  --partial         save the records read before the error\n"
    "--timeline writes every time of every record of the FILEs, and of the profile\n"
    "folders DIR (GLOBAL.DAT, global_history.dat, VLINK4.DAT, COOKIES4.DAT,\n"
    "cache/DCACHE4.URL), as one event each, sorted by time, in CSV (the default) or\n"
    "JSON Lines: time, event, url, title, source. --from and --to keep the events from\n"
    "and up to a UTC time: YYYY-MM-DD (a --to day is kept whole), YYYY-MM-DDTHH:MM or\n"
    "YYYY-MM-DDTHH:MM:SS, each with an optional Z.\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 a usage error.\n";

enum class OperationKind { Sort, Select, SelectAll, Delete, Paste, Save };

// Whether a save may write a document that a read error cut short.
enum class PartialLoads { Refused, Saved };

enum class Mode { Document, Timeline, Help };

struct Operation {
  OperationKind kind;
  int column = 0;
  std::string text{};  // the selected text, or a path
};

struct Arguments {
  Mode mode = Mode::Document;
  std::optional<std::filesystem::path> iniPath;
  std::optional<kemx::DocKind> kind;
  std::optional<kemx::ExportFormat> format;
  std::vector<Operation> operations;
  PartialLoads partialLoads = PartialLoads::Refused;
  kemx::TimeRange range;
  std::vector<std::filesystem::path> files;  // one document, or the timeline's files and folders
};

// What is wrong with a command line, said to the user before the usage.
struct UsageError {
  std::string message;
};

using Parsed = std::variant<Arguments, UsageError>;

std::optional<kemx::DocKind> KindFromOption(std::string_view value) {
  if (value == "vl") return kemx::DocKind::VL;
  if (value == "gh") return kemx::DocKind::GH;
  if (value == "co") return kemx::DocKind::Co;
  if (value == "ca") return kemx::DocKind::Ca;
  return std::nullopt;
}

std::optional<int> ColumnNumber(std::string_view text) {
  int column = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), column);
  if (error != std::errc() || end != text.data() + text.size() || column < 1) return std::nullopt;
  return column;
}

std::variant<Operation, UsageError> ParseOperation(std::string_view option, std::string_view value) {
  if (option == "--sort") {
    const std::optional<int> column = ColumnNumber(value);
    if (!column) return UsageError{"--sort: not a column number: " + std::string(value)};
    return Operation{OperationKind::Sort, *column, {}};
  }
  if (option == "--select") {
    const size_t equals = value.find('=');
    const std::optional<int> column = ColumnNumber(value.substr(0, equals));
    if (equals == std::string_view::npos || !column)
      return UsageError{"--select: not N=TEXT with a column number N: " + std::string(value)};
    return Operation{OperationKind::Select, *column, std::string(value.substr(equals + 1))};
  }
  if (option == "--paste") return Operation{OperationKind::Paste, 0, std::string(value)};
  return Operation{OperationKind::Save, 0, std::string(value)};
}

std::variant<kemx::ParsedTime, UsageError> ParseTimeOption(std::string_view option, std::string_view value) {
  const std::optional<kemx::ParsedTime> time = kemx::ParseIsoTime(value);
  if (!time)
    return UsageError{std::string(option) + ": not a UTC time (YYYY-MM-DD, YYYY-MM-DDTHH:MM[:SS], optional Z): " +
                      std::string(value)};
  return *time;
}

constexpr std::string_view kValueOptions[] = {"--ini",    "--kind",  "--format", "--sort", "--select",
                                              "--paste",  "--save",  "--from",   "--to"};

bool TakesValue(std::string_view option) {
  for (std::string_view known : kValueOptions)
    if (option == known) return true;
  return false;
}

// The checks that need the whole line: what the mode allows, how many files.
std::optional<UsageError> CheckMode(Arguments& arguments) {
  if (arguments.mode == Mode::Timeline) {
    if (!arguments.operations.empty() || arguments.kind || arguments.partialLoads == PartialLoads::Saved)
      return UsageError{"--timeline takes no --kind and no editing options"};
    if (arguments.format && *arguments.format != kemx::ExportFormat::Csv &&
        *arguments.format != kemx::ExportFormat::JsonLines)
      return UsageError{"--timeline writes --format csv or jsonl"};
    if (arguments.files.empty()) return UsageError{"--timeline: no FILE or DIR given"};
    return std::nullopt;
  }
  if (arguments.range.from || arguments.range.to) return UsageError{"--from and --to limit a --timeline only"};
  if (arguments.files.empty()) return UsageError{"no FILE given"};
  if (arguments.files.size() > 1) return UsageError{"one FILE only, not also " + kemx::PathText(arguments.files[1])};
  if (!arguments.kind) {
    arguments.kind = kemx::DocKindFromFileName(kemx::PathText(arguments.files[0].filename()));
    if (!arguments.kind)
      return UsageError{"the kind of " + kemx::PathText(arguments.files[0]) + " is not known (give --kind)"};
  }
  return std::nullopt;
}

Parsed ParseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      arguments.mode = Mode::Help;
      return arguments;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!argument.starts_with("-") || argument == "-") {
      arguments.files.emplace_back(argv[i]);
      continue;
    }
    if (argument == "--select-all") {
      arguments.operations.push_back({OperationKind::SelectAll});
      continue;
    }
    if (argument == "--delete") {
      arguments.operations.push_back({OperationKind::Delete});
      continue;
    }
    if (argument == "--partial") {
      arguments.partialLoads = PartialLoads::Saved;
      continue;
    }
    if (argument == "--timeline") {
      arguments.mode = Mode::Timeline;
      continue;
    }
    if (!TakesValue(argument)) return UsageError{"unknown option " + std::string(argument)};
    if (i + 1 >= argc) return UsageError{std::string(argument) + " needs a value"};
    const std::string_view value = argv[++i];
    if (argument == "--ini") {
      arguments.iniPath = value;
    } else if (argument == "--kind") {
      arguments.kind = KindFromOption(value);
      if (!arguments.kind) return UsageError{"--kind: not vl, gh, co or ca: " + std::string(value)};
    } else if (argument == "--format") {
      arguments.format = kemx::ExportFormatNamed(value);
      if (!arguments.format) return UsageError{"--format: not text, tsv, csv, jsonl or json: " + std::string(value)};
    } else if (argument == "--from" || argument == "--to") {
      std::variant<kemx::ParsedTime, UsageError> time = ParseTimeOption(argument, value);
      if (UsageError* error = std::get_if<UsageError>(&time)) return std::move(*error);
      const kemx::ParsedTime& parsed = std::get<kemx::ParsedTime>(time);
      // A day given as --to is kept to its last second.
      if (argument == "--from")
        arguments.range.from = parsed.seconds;
      else
        arguments.range.to = parsed.seconds + (parsed.dateOnly ? 86399 : 0);
    } else {
      std::variant<Operation, UsageError> operation = ParseOperation(argument, value);
      if (UsageError* error = std::get_if<UsageError>(&operation)) return std::move(*error);
      arguments.operations.push_back(std::move(std::get<Operation>(operation)));
    }
  }
  if (std::optional<UsageError> error = CheckMode(arguments)) return std::move(*error);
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

bool WriteOut(bool written) {
  if (written && std::fflush(stdout) == 0) return true;
  PrintMessages({kemx::FormatMessage(kemx::text::kWriteError, "stdout")});
  return false;
}

// The files a timeline input stands for: a profile folder's known files, or the file itself.
std::variant<std::vector<kemx::ProfileFile>, UsageError> TimelineFiles(const std::filesystem::path& input) {
  std::error_code error;
  if (std::filesystem::is_directory(input, error)) return kemx::ProfileFilesIn(input);
  const std::optional<kemx::DocKind> kind = kemx::DocKindFromFileName(kemx::PathText(input.filename()));
  if (!kind) return UsageError{"--timeline: the kind of " + kemx::PathText(input) + " is not known"};
  return std::vector<kemx::ProfileFile>{{input, *kind}};
}

// One document at a time is held: memory grows with the events only.
int RunTimeline(const Arguments& arguments, const kemx::Settings& settings,
                const std::filesystem::path& programDirectory) {
  std::vector<kemx::ProfileFile> files;
  for (const std::filesystem::path& input : arguments.files) {
    std::variant<std::vector<kemx::ProfileFile>, UsageError> found = TimelineFiles(input);
    if (const UsageError* error = std::get_if<UsageError>(&found)) {
      std::fprintf(stderr, "kemx-dump: %s\n%s", error->message.c_str(), kUsage);
      return kExitUsage;
    }
    const auto& inside = std::get<std::vector<kemx::ProfileFile>>(found);
    if (inside.empty()) PrintMessages({kemx::PathText(input) + ": no file of a profile in this folder"});
    files.insert(files.end(), inside.begin(), inside.end());
  }
  kemx::Timeline timeline(arguments.range);
  bool allRead = !files.empty();
  for (const kemx::ProfileFile& file : files) {
    kemx::Messages messages;
    const std::unique_ptr<kemx::DumpSession> session =
        kemx::DumpSession::Open(file.kind, file.path, settings, programDirectory, messages);
    PrintMessages(messages);
    if (!session) {
      allRead = false;
      continue;
    }
    session->AddToTimeline(timeline, kemx::PathText(file.path), settings.fCharset);
  }
  kemx::StdioTextSink out(stdout);
  const kemx::TimelineForm form = arguments.format == kemx::ExportFormat::JsonLines ? kemx::TimelineForm::JsonLines
                                                                                     : kemx::TimelineForm::Csv;
  if (!WriteOut(timeline.Write(form, out))) return kExitFailed;
  return allRead ? 0 : kExitFailed;
}

int RunDocument(const Arguments& arguments, const kemx::Settings& settings,
                const std::filesystem::path& programDirectory) {
  kemx::Messages messages;
  const std::unique_ptr<kemx::DumpSession> session =
      kemx::DumpSession::Open(*arguments.kind, arguments.files[0], settings, programDirectory, messages);
  PrintMessages(messages);
  if (!session) return kExitFailed;

  bool saved = false;
  for (const Operation& operation : arguments.operations)
    if (!Apply(operation, *session, settings, programDirectory, arguments.partialLoads, saved)) return kExitFailed;
  if (saved) return 0;

  kemx::StdioTextSink out(stdout);
  const bool written =
      session->WriteExport(arguments.format.value_or(kemx::ExportFormat::Text), settings.fCharset, out);
  return WriteOut(written) ? 0 : kExitFailed;
}

int Run(int argc, char** argv) {
  const Parsed parsed = ParseArguments(argc, argv);
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    std::fprintf(stderr, "kemx-dump: %s\n%s", error->message.c_str(), kUsage);
    return kExitUsage;
  }
  const Arguments& arguments = std::get<Arguments>(parsed);
  if (arguments.mode == Mode::Help) return WriteOut(std::fputs(kUsage, stdout) >= 0) ? 0 : kExitFailed;
  const kemx::Settings settings = LoadSettings(arguments.iniPath);
  const std::filesystem::path programDirectory = ProgramDirectory(argv[0]);
  if (arguments.mode == Mode::Timeline) return RunTimeline(arguments, settings, programDirectory);
  return RunDocument(arguments, settings, programDirectory);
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
