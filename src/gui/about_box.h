#pragma once
// The about box "AboutBox" (command 61).
#include <QDialog>
#include <QFont>

namespace kemx {

class AboutBox final : public QDialog {
  Q_OBJECT

 public:
  AboutBox(const QFont& displayFont, QWidget* owner);
};

}  // namespace kemx
