#include "path_opener.h"

#include <QtGlobal>
#include <system_error>
#include <utility>

#include "document/profile_files.h"
#include "formats/kind_traits.h"
#include "setting_path.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"

namespace kemx {
namespace {

constexpr const char* kNoProfileFiles = QT_TRANSLATE_NOOP(
    "kemx::Message",
    "%s にはKEMXが開くファイル (COOKIES4.DAT, VLINK4.DAT, GLOBAL.DAT, global_history.dat, cache/DCACHE4.URL) "
    "がありません。");
constexpr const char* kKindNotKnown = QT_TRANSLATE_NOOP(
    "kemx::Message", "%s の種類がファイル名から分かりません。ファイルメニューの開くコマンドで開いてください。");

}  // namespace

PathOpener::PathOpener(OpenProcedure& open, FileDialogPort& dialogs, MessageSink& sink, DocumentHost& host,
                       const Settings& settings, std::filesystem::path currentDirectory, std::function<void()> tile)
    : open_(open),
      dialogs_(dialogs),
      sink_(sink),
      host_(host),
      settings_(settings),
      currentDirectory_(std::move(currentDirectory)),
      tile_(std::move(tile)) {}

void PathOpener::RunProfileCommand() {
  if (host_.ChildWindowCount() > kMaxChildrenBeforeOpen) return;
  // The cookie file lies at the top of a profile, so its folder is the profile last opened.
  const FolderDialogRequest request{QT_TRANSLATE_NOOP("kemx::FileDialog", "プロファイルを開く"),
                                    ResolveSettingPath(settings_.LastFile(DocKind::Co), currentDirectory_).parent_path()};
  if (const std::optional<std::filesystem::path> folder = dialogs_.ChooseFolder(request)) Open({*folder});
}

void PathOpener::Open(const std::vector<std::filesystem::path>& paths) {
  const int before = host_.ChildWindowCount();
  for (const std::filesystem::path& path : paths)
    if (!OpenOne(path)) break;
  if (host_.ChildWindowCount() > before) tile_();
}

bool PathOpener::OpenOne(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    const std::vector<ProfileFile> files = ProfileFilesIn(path);
    if (files.empty()) ShowMessage(sink_, kNoProfileFiles, PathText(path));
    for (const ProfileFile& file : files)
      if (!open_.RunChosen(file.kind, file.path)) return false;
    return true;
  }
  const std::optional<DocKind> kind = DocKindFromFileName(PathText(path.filename()));
  if (!kind) {
    // A name of the command line may be mistyped: then it is no file of an unknown kind.
    ShowMessage(sink_, std::filesystem::exists(path, error) ? kKindNotKnown : text::kCannotOpen, PathText(path));
    return true;
  }
  return open_.RunChosen(*kind, path);
}

}  // namespace kemx
