#include "cached_file_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include <system_error>
#include <vector>

#include "document/record_index.h"
#include "edit/open_copy.h"
#include "formats/cache/cache_record.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"
#include "shell/private_folder.h"

namespace kemx {
namespace {

// The folders of the copies handed on; the programs given them may still be
// reading while KEMX runs, so they go only at its end.
class PrivateCopyFolders {
 public:
  ~PrivateCopyFolders() {
    for (const std::filesystem::path& folder : folders_) {
      std::error_code error;
      std::filesystem::remove_all(folder, error);
    }
  }
  std::optional<std::filesystem::path> Make() {
    std::optional<std::filesystem::path> folder = MakePrivateFolder("kemx-open-");
    if (folder) folders_.push_back(*folder);
    return folder;
  }

 private:
  std::vector<std::filesystem::path> folders_;
};

PrivateCopyFolders& CopyFolders() {
  static PrivateCopyFolders folders;
  return folders;
}

}  // namespace

bool OpenWithDesktop(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(PathText(file))));
}

void OpenCachedFile(const ListDocument& document, const RowFormatter& formatter, uint32_t row,
                    const std::filesystem::path& indexPath, const DesktopOpener& open, MessageSink& sink) {
  if (row >= document.recordCount || row >= document.index.size() || !indexPath.has_parent_path()) return;
  const uint32_t offset = document.index[row] & OffsetMask;
  const std::optional<CacheRecordView> record = ReadCacheRecord(document.Image(), offset);
  const std::optional<std::string> placeText = formatter.ColumnText(document.Image(), offset, 1);
  if (!record || !placeText) return;
  const std::optional<std::filesystem::path> folder = CopyFolders().Make();
  if (!folder) {
    ShowMessage(sink, text::kWriteError, PathText(std::filesystem::temp_directory_path()));
    return;
  }
  const OpenCopy copy = MakeOpenCopy(indexPath, *record, *placeText, *folder);
  ShowMessages(sink, copy.messages);
  if (!copy.file) return;
  // Without a program for the type the desktop says so only on standard error.
  if (!open(*copy.file)) ShowMessage(sink, text::kNoProgramToOpen, PathText(*copy.file));
}

}  // namespace kemx
