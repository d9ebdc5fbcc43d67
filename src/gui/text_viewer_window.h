#pragma once
// A read-only text window of its own (the quick reference): wrapped text,
// a selection that commands 27 and 28 copy, and the focus cycle keys.
// FIXME: stands in for the text viewer's own layout and caret logic until they exist.
#include <QPlainTextEdit>
#include <functional>

#include "focused_command_receiver.h"

namespace kemx {

class TextViewerWindow final : public QPlainTextEdit, public FocusedCommandReceiver {
  Q_OBJECT

 public:
  using MoveFocus = std::function<void(const QWidget* from, bool forward)>;

  TextViewerWindow(const QString& title, const QString& text, const QFont& font, MoveFocus moveFocus,
                   QWidget* owner);

  void ReceiveCommand(int command) override;

 private:
  MoveFocus moveFocus_;
};

}  // namespace kemx
