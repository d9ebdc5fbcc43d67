#include "cached_file_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "edit/copy_out.h"
#include "document/record_index.h"
#include "shell/file_helpers.h"
#include "shell/message_texts.h"
#include "viewer/openable_cached_file.h"

namespace kemx {

bool OpenWithDesktop(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(PathText(file))));
}

void OpenCachedFile(const ListDocument& document, const RowFormatter& formatter, uint32_t row,
                    const std::filesystem::path& indexPath, const DesktopOpener& open, MessageSink& sink) {
  if (row >= document.recordCount || row >= document.index.size() || !indexPath.has_parent_path()) return;
  const std::optional<std::string> name = formatter.ColumnText(document.Image(), document.index[row] & OffsetMask, 1);
  if (!name || !IsOpenableCachedFile(*name)) return;
  const std::optional<std::filesystem::path> file = CachedFilePath(indexPath, *name);
  if (!file) return;
  // Without a program for the type the desktop says so only on standard error.
  if (!open(*file)) ShowMessage(sink, text::kNoProgramToOpen, PathText(*file));
}

}  // namespace kemx
