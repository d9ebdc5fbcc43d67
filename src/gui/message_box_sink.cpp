#include "message_box_sink.h"

#include <QMessageBox>

namespace kemx {

void MessageBoxSink::Show(const std::string& text) {
  QMessageBox::warning(owner_, QStringLiteral("KEMX"), QString::fromStdString(text));
}

}  // namespace kemx
