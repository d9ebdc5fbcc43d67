#include "qt_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "clipboard_formats.h"

namespace kemx {

void QtClipboard::SetRecords(std::string_view text, std::span<const TableCellSpan> cells, std::string_view formatName,
                             std::string_view recordBlock) {
  // Plain text ends at a zero byte, as a C string does for the programs that read it.
  if (const size_t end = text.find('\0'); end != std::string_view::npos) text = text.substr(0, end);
  // The first line holds the column titles, the program's own code page 932 texts.
  const size_t lineEnd = text.find("\r\n");
  const size_t titleEnd = lineEnd == std::string_view::npos ? text.size() : lineEnd + 2;
  QString plain = titleDecoder_.Decode(text.substr(0, titleEnd));
  size_t position = titleEnd;
  for (const TableCellSpan& cell : cells) {
    if (cell.offset < position || cell.offset >= text.size()) continue;
    plain += cellDecoder_.Decode(text.substr(position, cell.offset - position));
    const std::string_view bytes = text.substr(cell.offset, cell.length);
    plain += cellDecoder_.DecodeCell(bytes, cell.converted);
    position = cell.offset + bytes.size();
  }
  plain += cellDecoder_.Decode(text.substr(position));
  auto* data = new QMimeData;
  data->setText(plain);
  data->setData(PrivateFormatMime(formatName),
                QByteArray(recordBlock.data(), static_cast<qsizetype>(recordBlock.size())));
  QApplication::clipboard()->setMimeData(data);
}

bool QtClipboard::HasFormat(std::string_view formatName) const {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasFormat(PrivateFormatMime(formatName));
}

std::optional<std::string> QtClipboard::Records(std::string_view formatName) const {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  const QString mime = PrivateFormatMime(formatName);
  if (!data || !data->hasFormat(mime)) return std::nullopt;
  const QByteArray bytes = data->data(mime);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace kemx
