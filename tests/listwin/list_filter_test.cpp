/*
 * Filters a list of 20 records and checks the rows shown, the selection, the painting and the
 * sorting. Two row numbers are in play: a shown row counts only the rows that pass the filter,
 * while an index row counts all of them, and IndexRowOf leads from the first to the second. Clicks
 * take shown rows, but SelectedRows answers in index rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/list_view_rig.h"

namespace kemx::test {
namespace {

using Rows = std::vector<int32_t>;

// 20 records whose column 2 says "odd" or "even".
struct FilteredRig {
  ListViewRig rig{DocKind::VL, 20};

  FilteredRig() {
    // "Odd" is capitalised while the tests filter for "odd", so a match also shows that case is
    // ignored.
    for (uint32_t r = 0; r < 20; ++r) rig.formatter.texts[{r, 2}] = r % 2 ? "Odd" : "even";
  }

  void Filter(const char* needle) {
    RowFilterCriteria criteria;
    criteria.needle = needle;
    rig.view->SetFilter(RowFilter(criteria, CellReading{}));
  }

  // An index entry carries flags such as SelectedBit beside the offset, so they are masked off. In
  // this rig a record's offset equals its number.
  Rows ShownOffsets() const {
    Rows offsets;
    for (uint32_t r = 0; r < rig.Window().recordCount; ++r)
      offsets.push_back(static_cast<int32_t>(rig.view->Document().index[rig.view->IndexRowOf(r)] & OffsetMask));
    return offsets;
  }
};

Rows OddUpTo(int32_t last) {
  Rows rows;
  for (int32_t r = 1; r <= last; r += 2) rows.push_back(r);
  return rows;
}

TEST(ListFilterTest, OnlyMatchingRowsAreShownAndHiddenRowsLoseTheSelection) {
  FilteredRig f;
  f.rig.Select({0, 1, 2});
  f.Filter("odd");

  EXPECT_EQ(f.rig.Window().recordCount, 10u);
  EXPECT_EQ(f.ShownOffsets(), OddUpTo(19));
  // Rows 0 and 2 are hidden by the filter and drop out of the selection; row 1 stays.
  EXPECT_EQ(f.rig.SelectedRows(), Rows{1});
  EXPECT_EQ(f.rig.view->SelectedCount(), 1u);
  EXPECT_EQ(f.rig.surface.vRange, 1);  // 10 rows in a window of 10
  // Index row 4 is hidden and the next one shown is 5, the third after 1 and 3, hence 2. Past the
  // last record the answer is the number of shown rows.
  EXPECT_EQ(f.rig.view->ShownRowAtOrAfter(4), 2u);
  EXPECT_EQ(f.rig.view->ShownRowAtOrAfter(20), 10u);

  // The shown rows are painted: row 0 of the window is record 1.
  const PaintPlan plan = f.rig.view->Paint({0, 0, 400, 180});
  const auto cellsSaying = [&plan](const char* text) {
    return std::count_if(plan.cells.begin(), plan.cells.end(), [text](const CellPaint& cell) { return cell.text == text; });
  };
  EXPECT_EQ(cellsSaying("Odd"), 10);
  EXPECT_EQ(cellsSaying("even"), 0);
}

TEST(ListFilterTest, SelectingActsOnTheShownRows) {
  FilteredRig f;
  f.Filter("odd");
  f.rig.Click(2);
  EXPECT_EQ(f.rig.SelectedRows(), Rows{5});
  // Shown rows 2 to 4 are records 5, 7 and 9; the hidden 6 and 8 between them stay unselected.
  f.rig.Click(4, kShiftFlag);
  EXPECT_EQ(f.rig.SelectedRows(), (Rows{5, 7, 9}));
  f.rig.view->SelectAll();
  EXPECT_EQ(f.rig.SelectedRows(), OddUpTo(19));
}

TEST(ListFilterTest, ClearingGivesBackEveryRowInTheWindowsOrder) {
  FilteredRig f;
  f.Filter("odd");
  f.rig.view->SelectAll();
  f.rig.view->SetFilter(std::nullopt);
  EXPECT_EQ(f.rig.Window().recordCount, 20u);
  EXPECT_EQ(f.rig.view->IndexRowOf(7), 7u);
  EXPECT_EQ(f.rig.SelectedRows(), OddUpTo(19));  // the selection made while filtered stays

  f.Filter("even");
  f.Filter("");  // an empty bar is no filter
  EXPECT_FALSE(f.rig.view->Filter());
  EXPECT_EQ(f.rig.Window().recordCount, 20u);
}

TEST(ListFilterTest, RecordsChangedAppliesTheFilterAgain) {
  FilteredRig f;
  f.Filter("odd");
  // A paste, an undo: the document has new records; record 20 is odd too.
  ListDocument& document = f.rig.view->Document();
  // Replaces the records behind the view's back. The text of record 20 has to be set before
  // RecordsChanged, which applies the filter again and finds 11 matches instead of 10.
  document = MakeListDocument(DocKind::VL, 21);
  f.rig.formatter.texts[{20, 2}] = "odd";
  f.rig.view->RecordsChanged();
  EXPECT_EQ(f.rig.Window().recordCount, 11u);
  EXPECT_EQ(f.ShownOffsets().back(), 20);
}

TEST(ListFilterTest, ASortWhileFilteredOrdersEveryRow) {
  FilteredRig f;
  RecordIndex& index = f.rig.view->Document().index;
  // Only the 20 records are reversed; the end entry behind them has to stay last.
  std::reverse(index.begin(), index.begin() + 20);
  f.Filter("odd");
  ASSERT_EQ(f.ShownOffsets().front(), 19);

  f.rig.view->ReSort();  // file order
  EXPECT_EQ(f.ShownOffsets(), OddUpTo(19));
  f.rig.view->SetFilter(std::nullopt);
  // The even records were hidden during the sort, so their order shows that it reached them too.
  for (uint32_t r = 0; r < 20; ++r) EXPECT_EQ(index[r] & OffsetMask, r);
}

TEST(ListFilterTest, TheShownIndexHoldsTheShownEntriesAndTheEndEntry) {
  FilteredRig f;
  f.Filter("odd");
  f.rig.view->SelectAll();
  const RecordIndex shown = f.rig.view->ShownIndex();
  // Ten shown records and the end entry. The records keep their selection flag, but SelectAll
  // leaves the end entry without one.
  ASSERT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown[0], 1u | SelectedBit);
  EXPECT_EQ(shown[10], 20u);  // the end entry
}

}  // namespace
}  // namespace kemx::test
