#include "cached_file_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "edit/copy_out.h"
#include "listwin/record_index.h"
#include "shell/file_helpers.h"
#include "viewer/openable_cached_file.h"

namespace kemx {

bool OpenCachedFile(const ListDocument& document, const RowFormatter& formatter, uint32_t row,
                    const std::filesystem::path& indexPath) {
  if (row >= document.recordCount || row >= document.index.size() || !indexPath.has_parent_path()) return false;
  const std::optional<std::string> name = formatter.ColumnText(document.Image(), document.index[row] & OffsetMask, 1);
  if (!name || !IsOpenableCachedFile(*name)) return false;
  const std::optional<std::filesystem::path> file = CachedFilePath(indexPath, *name);
  if (!file) return false;
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(PathText(*file))));
  return true;
}

}  // namespace kemx
