#include "column_title_text.h"

#include <QCoreApplication>

namespace kemx {

QString ColumnTitleOnScreen(std::string_view title, const CellTextDecoder& titleDecoder) {
  // The translations are keyed by the Japanese title, whatever the display font's charset.
  static const CellTextDecoder japanese(128);
  const QByteArray source = japanese.Decode(title).toUtf8();
  const QString translated = QCoreApplication::translate("kemx::ColumnTitle", source.constData());
  return translated == QString::fromUtf8(source) ? titleDecoder.Decode(title) : translated;
}

}  // namespace kemx
