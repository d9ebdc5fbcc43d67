// kemx-dump: prints a document as save as text would write it, and edits it
// in scripts with the same operations as the list windows.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/load_document.h"
#include "document/profile_files.h"
#include "export/export_format.h"
#include "export/timeline.h"
#include "formats/kind_traits.h"
#include "shell/file_helpers.h"
#include "shell/ini_file.h"
#include "shell/message_texts.h"
#include "shell/settings.h"
#include "shell/stdio_text_sink.h"
#include "tools/dump_arguments.h"
#include "tools/dump_session.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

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

int UsageFailure(const kemx::UsageError& error) {
  std::fprintf(stderr, "kemx-dump: %s\n%s", error.message.c_str(), kemx::kDumpUsage);
  return kExitUsage;
}

void PrintMessages(const kemx::Messages& messages) {
  for (const std::string& text : messages) std::fprintf(stderr, "%s\n", text.c_str());
}

// Applies one operation; false when it failed and the run ends.
bool Apply(const kemx::Operation& operation, kemx::DumpSession& session, const kemx::Settings& settings,
           const std::filesystem::path& programDirectory, kemx::PartialLoads partialLoads, bool& saved) {
  kemx::Messages messages;
  bool ok = true;
  switch (operation.kind) {
    case kemx::OperationKind::Sort:
      messages = session.ClickHeader(operation.column);
      ok = messages.empty();
      break;
    case kemx::OperationKind::Select:
      session.SelectContaining(operation.column, operation.text);
      break;
    case kemx::OperationKind::SelectAll:
      session.SelectAll();
      break;
    case kemx::OperationKind::Delete:
      messages = session.DeleteSelected();
      break;
    case kemx::OperationKind::Paste: {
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
    case kemx::OperationKind::Save:
      // A script must not replace the user's file with what a read error left of it.
      if (session.ReadInPart() && partialLoads == kemx::PartialLoads::Refused) {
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
std::variant<std::vector<kemx::ProfileFile>, kemx::UsageError> TimelineFiles(const std::filesystem::path& input) {
  std::error_code error;
  if (std::filesystem::is_directory(input, error)) return kemx::ProfileFilesIn(input);
  const std::optional<kemx::DocKind> kind = kemx::DocKindFromFileName(kemx::PathText(input.filename()));
  if (!kind) return kemx::UsageError{"--timeline: the kind of " + kemx::PathText(input) + " is not known"};
  return std::vector<kemx::ProfileFile>{{input, *kind}};
}

// Every document is held until the timeline is written: its events keep
// where their records are, not copies of their texts.
int RunTimeline(const kemx::DumpArguments& arguments, const kemx::Settings& settings,
                const std::filesystem::path& programDirectory) {
  std::vector<kemx::ProfileFile> files;
  for (const std::filesystem::path& input : arguments.files) {
    std::variant<std::vector<kemx::ProfileFile>, kemx::UsageError> found = TimelineFiles(input);
    if (const kemx::UsageError* error = std::get_if<kemx::UsageError>(&found)) return UsageFailure(*error);
    const auto& inside = std::get<std::vector<kemx::ProfileFile>>(found);
    if (inside.empty()) PrintMessages({kemx::PathText(input) + ": no file of a profile in this folder"});
    files.insert(files.end(), inside.begin(), inside.end());
  }
  kemx::Timeline timeline(arguments.range);
  std::vector<std::unique_ptr<kemx::DumpSession>> sessions;
  bool allRead = !files.empty();
  for (const kemx::ProfileFile& file : files) {
    kemx::Messages messages;
    std::unique_ptr<kemx::DumpSession> session =
        kemx::DumpSession::Open(file.kind, file.path, settings, programDirectory, messages, kemx::DumpUse::ExportOnly);
    PrintMessages(messages);
    if (!session) {
      allRead = false;
      continue;
    }
    session->AddToTimeline(timeline, kemx::PathText(file.path));
    sessions.push_back(std::move(session));
  }
  kemx::StdioTextSink out(stdout);
  const kemx::TimelineForm form = arguments.format == kemx::ExportFormat::JsonLines ? kemx::TimelineForm::JsonLines
                                                                                     : kemx::TimelineForm::Csv;
  if (!WriteOut(timeline.Write(form, out))) return kExitFailed;
  return allRead ? 0 : kExitFailed;
}

int RunDocument(const kemx::DumpArguments& arguments, const kemx::Settings& settings,
                const std::filesystem::path& programDirectory) {
  kemx::Messages messages;
  const kemx::DumpUse use = arguments.operations.empty() ? kemx::DumpUse::ExportOnly : kemx::DumpUse::Edit;
  const std::unique_ptr<kemx::DumpSession> session =
      kemx::DumpSession::Open(*arguments.kind, arguments.files[0], settings, programDirectory, messages, use);
  PrintMessages(messages);
  if (!session) return kExitFailed;

  bool saved = false;
  for (const kemx::Operation& operation : arguments.operations)
    if (!Apply(operation, *session, settings, programDirectory, arguments.partialLoads, saved)) return kExitFailed;
  if (saved) return 0;

  kemx::StdioTextSink out(stdout);
  const bool written =
      session->WriteExport(arguments.format.value_or(kemx::ExportFormat::Text), out);
  return WriteOut(written) ? 0 : kExitFailed;
}

// A file cut shorter by another program while it is mapped is met as SIGBUS
// at the first byte read past its new end: the run ends with a message, as
// a read error would end it, rather than by the signal. Several of the threads
// making the text can meet it at once: the first says so and ends the run, the
// others wait for that end.
std::atomic_flag busErrorMet;  // clear

void EndOnBusError(int) {
  if (busErrorMet.test_and_set()) {
    for (;;) pause();
  }
  constexpr char kMessage[] = "kemx-dump: a file being read was cut short by another program\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  _exit(kExitFailed);
}

void HandleBusErrors() {
  struct sigaction action {};
  action.sa_handler = EndOnBusError;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
}

int Run(int argc, char** argv) {
  const std::variant<kemx::DumpArguments, kemx::UsageError> parsed = kemx::ParseDumpArguments(argc, argv);
  if (const kemx::UsageError* error = std::get_if<kemx::UsageError>(&parsed)) return UsageFailure(*error);
  const kemx::DumpArguments& arguments = std::get<kemx::DumpArguments>(parsed);
  if (arguments.mode == kemx::DumpMode::Help)
    return WriteOut(std::fputs(kemx::kDumpUsage, stdout) >= 0) ? 0 : kExitFailed;
  HandleBusErrors();
  const kemx::Settings settings = LoadSettings(arguments.iniPath);
  const std::filesystem::path programDirectory = ProgramDirectory(argv[0]);
  if (arguments.mode == kemx::DumpMode::Timeline) return RunTimeline(arguments, settings, programDirectory);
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
