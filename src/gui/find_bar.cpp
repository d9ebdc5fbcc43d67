#include "find_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "column_title_text.h"

namespace kemx {
namespace {

constexpr const char* kDateTimeFormat = "yyyy/MM/dd HH:mm:ss";

QDateTimeEdit* MakeTimeEdit(const QDateTime& start, const char* name, QWidget* parent) {
  auto* edit = new QDateTimeEdit(start, parent);
  edit->setObjectName(name);
  edit->setTimeSpec(Qt::UTC);  // the fields are the local time the cells show, taken as they read
  edit->setDisplayFormat(kDateTimeFormat);
  edit->setCalendarPopup(true);
  return edit;
}

std::optional<int64_t> ClockTime(const QCheckBox& on, const QDateTimeEdit& edit) {
  if (!on.isChecked()) return std::nullopt;
  const QDateTime shown = edit.dateTime();
  return QDateTime(shown.date(), shown.time(), Qt::UTC).toSecsSinceEpoch();
}

}  // namespace

FindBar::FindBar(std::vector<std::string_view> columnTitles, const CellTextDecoder& titleDecoder, QWidget* parent)
    : QWidget(parent), columnTitles_(std::move(columnTitles)), titleDecoder_(titleDecoder) {
  text_ = new QLineEdit(this);
  text_->setObjectName("findText");
  text_->setClearButtonEnabled(true);
  column_ = new QComboBox(this);
  column_->setObjectName("findColumn");
  fromOn_ = new QCheckBox(this);
  fromOn_->setObjectName("findFromOn");
  toOn_ = new QCheckBox(this);
  toOn_->setObjectName("findToOn");
  const QDate today = QDate::currentDate();
  from_ = MakeTimeEdit(QDateTime(today, QTime(0, 0), Qt::UTC), "findFrom", this);
  to_ = MakeTimeEdit(QDateTime(today, QTime(23, 59, 59), Qt::UTC), "findTo", this);
  close_ = new QToolButton(this);
  close_->setObjectName("findClose");
  close_->setAutoRaise(true);

  // The text and its column above, the time range below: each row fits a narrow window.
  auto* textRow = new QHBoxLayout;
  textRow->addWidget(text_, 1);
  textRow->addWidget(column_);
  textRow->addWidget(close_);
  auto* timeRow = new QHBoxLayout;
  timeRow->addWidget(fromOn_);
  timeRow->addWidget(from_);
  timeRow->addWidget(toOn_);
  timeRow->addWidget(to_);
  timeRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  layout->addLayout(textRow);
  layout->addLayout(timeRow);
  Retranslate();

  connect(text_, &QLineEdit::textChanged, this, &FindBar::CriteriaChanged);
  connect(column_, &QComboBox::currentIndexChanged, this, &FindBar::CriteriaChanged);
  connect(fromOn_, &QCheckBox::toggled, this, &FindBar::CriteriaChanged);
  connect(toOn_, &QCheckBox::toggled, this, &FindBar::CriteriaChanged);
  connect(from_, &QDateTimeEdit::dateTimeChanged, this, [this] {
    if (fromOn_->isChecked()) emit CriteriaChanged();
  });
  connect(to_, &QDateTimeEdit::dateTimeChanged, this, [this] {
    if (toOn_->isChecked()) emit CriteriaChanged();
  });
  connect(close_, &QToolButton::clicked, this, &FindBar::CloseRequested);
}

void FindBar::Open() {
  show();
  text_->setFocus(Qt::ShortcutFocusReason);
  text_->selectAll();
}

void FindBar::Clear() {
  const QSignalBlocker blockText(text_), blockColumn(column_), blockFrom(fromOn_), blockTo(toOn_);
  text_->clear();
  column_->setCurrentIndex(0);
  fromOn_->setChecked(false);
  toOn_->setChecked(false);
}

RowFilterCriteria FindBar::Criteria() const {
  RowFilterCriteria criteria;
  criteria.needle = text_->text().toStdString();
  criteria.column = std::max(0, column_->currentIndex());
  criteria.from = ClockTime(*fromOn_, *from_);
  criteria.to = ClockTime(*toOn_, *to_);
  return criteria;
}

void FindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  emit CloseRequested();
  event->accept();
}

bool FindBar::focusNextPrevChild(bool next) {
  const std::array<QWidget*, 7> fields{text_, column_, fromOn_, from_, toOn_, to_, close_};
  const auto current = std::find_if(fields.begin(), fields.end(), [](QWidget* field) {
    return field == QApplication::focusWidget() || field->isAncestorOf(QApplication::focusWidget());
  });
  const size_t at = current == fields.end() ? 0 : static_cast<size_t>(current - fields.begin());
  const size_t to = (at + (next ? 1 : fields.size() - 1)) % fields.size();
  fields[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void FindBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void FindBar::Retranslate() {
  text_->setPlaceholderText(tr("検索する文字列"));
  const int chosen = std::max(0, column_->currentIndex());
  {
    const QSignalBlocker block(column_);
    column_->clear();
    column_->addItem(tr("すべての列"));
    for (const std::string_view title : columnTitles_) column_->addItem(ColumnTitleOnScreen(title, titleDecoder_));
    column_->setCurrentIndex(chosen);
  }
  fromOn_->setText(tr("開始:"));
  toOn_->setText(tr("終了:"));
  close_->setText(tr("閉じる"));
  close_->setToolTip(tr("検索を解除して閉じる (Esc)"));
}

}  // namespace kemx
