#include "about_box.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kemx {

AboutBox::AboutBox(const QFont& displayFont, QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("KEMX"));
  setFont(displayFont);
  auto* layout = new QVBoxLayout(this);
  auto* icon = new QLabel(this);
  icon->setPixmap(QIcon(QStringLiteral(":/icons/kemx.png")).pixmap(32, 32));
  layout->addWidget(icon, 0, Qt::AlignLeft);
  const auto centred = [this, layout](const QString& text) {
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
  };
  centred(QStringLiteral("KEMX"));
  centred(tr("Opera のキャッシュ、クッキー、履歴を表示するツール"));
  centred(tr("v.1.01  Qt 版  2002"));
  layout->addWidget(new QLabel(tr("言語: 日本語"), this));
  layout->addWidget(new QLabel(tr("翻訳者: KEMX 開発者"), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons, 0, Qt::AlignHCenter);
}

}  // namespace kemx
