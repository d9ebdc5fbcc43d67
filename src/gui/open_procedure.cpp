#include "open_procedure.h"

#include <QtGlobal>
#include <array>
#include <optional>
#include <utility>

#include "document_opener.h"
#include "setting_path.h"
#include "shell/file_helpers.h"

namespace kemx {

OpenDialogRequest OpenDialogFor(DocKind kind) {
  const FileFilter all{QT_TRANSLATE_NOOP("kemx::FileDialog", "全てのファイル (*.*)"), "*.*"};
  const FileFilter data{QT_TRANSLATE_NOOP("kemx::FileDialog", "データファイル (*.DAT)"), "*.dat"};
  // In DocKind order: VL, GH, Co, Ca.
  const std::array<OpenDialogRequest, 4> requests{{
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "リンクの表示歴を開く"), {data, all}, {}, {}},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "全体の履歴を開く"), {data, all}, {}, {}},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "クッキーを開く"),
       {{QT_TRANSLATE_NOOP("kemx::FileDialog", "クッキーファイル (*.DAT)"), "*.dat"},
        {QT_TRANSLATE_NOOP("kemx::FileDialog", "Netscapeクッキー (*.TXT)"), "*.txt"},
        all},
       {},
       {}},
      {QT_TRANSLATE_NOOP("kemx::FileDialog", "キャッシュを開く"),
       {{QT_TRANSLATE_NOOP("kemx::FileDialog", "インデックスファイル (*.URL)"), "*.url"}, all},
       {},
       {}},
  }};
  return requests[static_cast<size_t>(kind)];
}

OpenProcedure::OpenProcedure(Settings& settings, FileDialogPort& dialogs, MessageSink& sink, DocumentHost& host,
                             std::filesystem::path currentDirectory)
    : settings_(settings), dialogs_(dialogs), sink_(sink), host_(host), currentDirectory_(std::move(currentDirectory)) {}

bool OpenProcedure::Run(DocKind kind, OpenMode mode) {
  if (host_.ChildWindowCount() > kMaxChildrenBeforeOpen) return false;
  const std::filesystem::path lastFile = ResolveSettingPath(settings_.LastFile(kind), currentDirectory_);
  if (mode == OpenMode::Recent) {
    Open(kind, lastFile, PathText(lastFile));
    return true;
  }
  OpenDialogRequest request = OpenDialogFor(kind);
  request.folder = lastFile.parent_path();
  request.proposedName = PathText(lastFile.filename());
  if (const std::optional<std::filesystem::path> chosen = dialogs_.ChooseOpenFile(request))
    Open(kind, *chosen, PathText(chosen->filename()));
  return true;
}

bool OpenProcedure::RunChosen(DocKind kind, const std::filesystem::path& path) {
  if (host_.ChildWindowCount() > kMaxChildrenBeforeOpen) return false;
  Open(kind, path, PathText(path.filename()));
  return true;
}

void OpenProcedure::Open(DocKind kind, const std::filesystem::path& path, std::string_view fileTitle) {
  // Updated before loading: a file that the loader refuses stays remembered.
  settings_.LastFile(kind) = PathText(path);
  LoadAndShow(host_, sink_, kind, path, fileTitle, PathText(path.parent_path()));
}

}  // namespace kemx
