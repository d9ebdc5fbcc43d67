#include "tools/dump_arguments.h"

#include <charconv>
#include <string_view>

#include "export/iso_time.h"
#include "formats/kind_traits.h"
#include "shell/file_helpers.h"
#include "shell/usage_option.h"

namespace kemx {

const char* const kDumpUsage =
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

namespace {

std::optional<DocKind> KindFromOption(std::string_view value) {
  if (value == "vl") return DocKind::VL;
  if (value == "gh") return DocKind::GH;
  if (value == "co") return DocKind::Co;
  if (value == "ca") return DocKind::Ca;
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

std::variant<ParsedTime, UsageError> ParseTimeOption(std::string_view option, std::string_view value) {
  const std::optional<ParsedTime> time = ParseIsoTime(value);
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
std::optional<UsageError> CheckMode(DumpArguments& arguments) {
  if (arguments.mode == DumpMode::Timeline) {
    if (!arguments.operations.empty() || arguments.kind || arguments.partialLoads == PartialLoads::Saved)
      return UsageError{"--timeline takes no --kind and no editing options"};
    if (arguments.format && *arguments.format != ExportFormat::Csv &&
        *arguments.format != ExportFormat::JsonLines)
      return UsageError{"--timeline writes --format csv or jsonl"};
    if (arguments.files.empty()) return UsageError{"--timeline: no FILE or DIR given"};
    return std::nullopt;
  }
  if (arguments.range.from || arguments.range.to) return UsageError{"--from and --to limit a --timeline only"};
  if (arguments.files.empty()) return UsageError{"no FILE given"};
  if (arguments.files.size() > 1) return UsageError{"one FILE only, not also " + PathText(arguments.files[1])};
  if (!arguments.kind) {
    arguments.kind = DocKindFromFileName(PathText(arguments.files[0].filename()));
    if (!arguments.kind)
      return UsageError{"the kind of " + PathText(arguments.files[0]) + " is not known (give --kind)"};
  }
  return std::nullopt;
}

}  // namespace

std::variant<DumpArguments, UsageError> ParseDumpArguments(int argc, char** argv) {
  DumpArguments arguments;
  if (AsksForUsage(std::span<const char* const>(argv + 1, static_cast<size_t>(argc > 1 ? argc - 1 : 0)))) {
    arguments.mode = DumpMode::Help;
    return arguments;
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
      arguments.mode = DumpMode::Timeline;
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
      arguments.format = ExportFormatNamed(value);
      if (!arguments.format) return UsageError{"--format: not text, tsv, csv, jsonl or json: " + std::string(value)};
    } else if (argument == "--from" || argument == "--to") {
      std::variant<ParsedTime, UsageError> time = ParseTimeOption(argument, value);
      if (UsageError* error = std::get_if<UsageError>(&time)) return std::move(*error);
      const ParsedTime& parsed = std::get<ParsedTime>(time);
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

}  // namespace kemx
