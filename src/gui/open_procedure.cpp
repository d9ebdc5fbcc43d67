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
  std::optional<std::filesystem::path> chosen;
  std::string fileTitle;
  if (mode == OpenMode::Recent) {
    chosen = lastFile;
    fileTitle = PathText(lastFile);
  } else {
    OpenDialogRequest request = OpenDialogFor(kind);
    request.folder = lastFile.parent_path();
    request.proposedName = PathText(lastFile.filename());
    chosen = dialogs_.ChooseOpenFile(request);
    if (!chosen) return true;
    fileTitle = PathText(chosen->filename());
  }
  // Updated before loading: a file that the loader refuses stays remembered.
  settings_.LastFile(kind) = PathText(*chosen);
  LoadAndShow(host_, sink_, kind, *chosen, fileTitle, PathText(chosen->parent_path()));
  return true;
}

}  // namespace kemx
