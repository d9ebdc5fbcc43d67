#pragma once
// The find bar at the top of a list window: the text looked for, the column
// it is looked for in and an optional time range. It only says what the user
// set; the list window filters.
#include <QWidget>
#include <string_view>
#include <vector>

#include "cell_text_decoder.h"
#include "document/row_filter.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QToolButton;

namespace kemx {

class FindBar final : public QWidget {
  Q_OBJECT

 public:
  // `columnTitles` in code page 932, as the kind tables keep them.
  FindBar(std::vector<std::string_view> columnTitles, const CellTextDecoder& titleDecoder, QWidget* parent);

  // Shows the bar with the text field focused and its text selected.
  void Open();
  // Every field back to its empty state, without a CriteriaChanged.
  void Clear();
  // The time range in the local times the cells show, as ShownClockTime counts them.
  RowFilterCriteria Criteria() const;

 signals:
  void CriteriaChanged();
  // Esc or the close button: the list window clears the filter and hides the bar.
  void CloseRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Tab goes round the bar's fields: the list window keeps Tab for its header.
  bool focusNextPrevChild(bool next) override;

 private:
  void Retranslate();

  std::vector<std::string_view> columnTitles_;
  const CellTextDecoder& titleDecoder_;
  QLineEdit* text_;
  QComboBox* column_;
  QCheckBox* fromOn_;
  QDateTimeEdit* from_;
  QCheckBox* toOn_;
  QDateTimeEdit* to_;
  QToolButton* close_;
};

}  // namespace kemx
