/*
 * Shows a text in a separate window and leaves layout, selection and copying to QPlainTextEdit.
 * ReceiveCommand maps the program's commands onto it and passes the focus cycle to the callback.
 */
#include "text_viewer_window.h"

#include <utility>

#include "command_numbers.h"

namespace kemx {

TextViewerWindow::TextViewerWindow(const QString& title, const QString& text, const QFont& font, MoveFocus moveFocus,
                                   QWidget* owner)
    : QPlainTextEdit(owner), moveFocus_(std::move(moveFocus)) {
  // A window of its own with caption, system menu, sizing border and maximise box, no minimise box.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Closing deletes the window, so it must be created with new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  setReadOnly(true);
  // Has to follow setReadOnly, which sets interaction flags of its own and would drop selection by
  // keyboard.
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(font);
  setPlainText(text);
}

void TextViewerWindow::ReceiveCommand(int command) {
  switch (command) {
    case command::kCopyTextMenu:
    case command::kCopyTextKey:
      // With nothing selected the clipboard stays as it is.
      if (textCursor().hasSelection()) copy();
      break;
    case command::kNextWindow: moveFocus_(this, true); break;
    case command::kPreviousWindow: moveFocus_(this, false); break;
    case command::kMaximizeOrRestore: isMaximized() ? showNormal() : showMaximized(); break;
    default: break;
  }
}

}  // namespace kemx
