#include "edit/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "document/sort_records.h"
#include "edit/delete_records.h"
#include "edit/paste_records.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/vlgh_fixtures.h"

namespace kemx {
namespace {

using test::Bytes;
using test::operator+;
using test::Page;

// What undo must bring back: the data, and the rows with their order and selection.
struct Snapshot {
  Bytes data;
  RecordIndex index;
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& snapshot, std::ostream* out) {
  *out << test::AsText(snapshot.data) << " rows";
  for (uint32_t entry : snapshot.index) *out << " " << std::hex << entry;
}

Snapshot SnapshotOf(const ListDocument& document) {
  return {Bytes(document.image.begin(), document.image.begin() + document.size), document.index};
}

// A window's document and history, edited the way the list window's commands do it.
class Session {
 public:
  explicit Session(test::EditFixture fixture, SortKey sortKey = 0) : fixture_(std::move(fixture)) {
    order_ = {0, 0, FileOrderKeyOf(fixture_.document.kind)};
    if (sortKey != 0) SortBy(sortKey);
  }

  ListDocument& Document() { return fixture_.document; }
  EditHistory& History() { return history_; }
  const RowFormatter& Formatter() const { return *fixture_.formatter; }

  void SortBy(SortKey key) {
    NoProgress progress;
    ASSERT_TRUE(SortRecords(Document().index, Document().recordCount, Document().Image(), key, Formatter(), progress));
    order_.previousSortKey = order_.sortKey;
    order_.sortKey = key;
  }

  // The rows deleted are selected as they were when undone.
  bool Delete(std::initializer_list<uint32_t> rows) {
    test::Select(Document(), rows);
    return DeleteSelected();
  }
  bool DeleteSelected() {
    EditRecording recording(EditRecording::Kind::Delete, Document(), order_);
    NoProgress progress;
    const DeleteResult result =
        DeleteSelectedRecords(Document(), 0, order_, Formatter(), progress, [&](uint32_t offset, uint32_t end) {
          recording.Removed(Document().Image(), offset, end);
        });
    return result.deleted && Record(recording);
  }

  bool Paste(const std::string& block) {
    EditRecording recording(EditRecording::Kind::Paste, Document(), order_);
    NoProgress progress;
    const ByteSpan bytes(reinterpret_cast<const uint8_t*>(block.data()), block.size());
    const PasteResult result = PasteRecords(Document(), bytes, order_, Formatter(), progress);
    return result.changed && Record(recording);
  }

  bool Undo() {
    NoProgress progress;
    return history_.Undo(Document(), order_, Formatter(), progress).applied;
  }
  bool Redo() {
    NoProgress progress;
    return history_.Redo(Document(), order_, Formatter(), progress).applied;
  }

 private:
  bool Record(EditRecording& recording) {
    std::optional<EditStep> step = recording.Finish(Document());
    if (!step) return false;
    history_.Add(std::move(*step));
    return true;
  }

  test::EditFixture fixture_;
  EditOrder order_;
  EditHistory history_;
};

test::EditFixture Links(int count) {
  Bytes records;
  for (int i = 0; i < count; ++i)
    test::AppendTo(records, test::VisitedLink("http://host/" + std::string(i % 7 + 1, 'a') + std::to_string(i),
                                              1000 + 37 * ((i * 5) % count)));
  return test::LoadForEdit(DocKind::VL, test::VisitedLinksFile(records));
}

test::EditFixture History() {
  return test::LoadForEdit(DocKind::GH, test::ToBytes(test::HistoryRecord("A", "http://a/", "100") +
                                                      test::HistoryRecord("B", "http://b/", "300") +
                                                      test::HistoryRecord("C", "http://c/", "200")));
}

// One cookie under its own domain and path headers; the file holds two domains.
Bytes CookieAt(std::string_view domain, std::string_view name, uint32_t expiry) {
  using namespace test;
  return DomainHeader("com") + Raw({0x85}) + DomainHeader(domain) + PathHeader("p") +
         Cookie(CookieFields(name, "v", expiry, 5)) + Raw({0x85, 0x85, 0x84, 0x84});
}

test::EditFixture Cookies() {
  return test::LoadForEdit(DocKind::Co, test::CookieHeaderBytes() + CookieAt("aaa", "one", 10) +
                                            CookieAt("aaa", "two", 10) + CookieAt("bbb", "three", 10) +
                                            test::Raw({0x84}));
}

std::string CookieBlock(const std::vector<Bytes>& records) {
  std::vector<std::string> forms;
  for (const Bytes& record : records) forms.push_back(test::AsText(record));
  return BuildClipboardBlock(forms);
}

TEST(EditHistoryTest, UndoBringsBackTheDocumentBeforeAnEditAndRedoTheOneAfterIt) {
  const SortKey linksByDate = FileOrderKeyOf(DocKind::VL) + 1;
  struct Case {
    const char* name;
    std::function<test::EditFixture()> load;
    SortKey sortKey;
    std::initializer_list<uint32_t> selected;
    std::function<bool(Session&)> edit;
  } cases[] = {
      {"links: two separate rows deleted", [] { return Links(10); }, 0, {2, 7}, &Session::DeleteSelected},
      {"links sorted by date: rows scattered in the file deleted", [] { return Links(10); }, linksByDate,
       {0, 3, 4, 9}, &Session::DeleteSelected},
      {"links: every row deleted", [] { return Links(4); }, 0, {0, 1, 2, 3}, &Session::DeleteSelected},
      {"links: a time updated in place and a link appended", [] { return Links(10); }, 0, {5},
       [](Session& s) {
         return s.Paste(BuildClipboardBlock({Page("", "http://host/a0", 99999), Page("", "http://new/", 7)}));
       }},
      {"history: a row deleted", History, 0, {1}, &Session::DeleteSelected},
      {"history: a title and time changed and a page added", History, 0, {1},
       [](Session& s) {
         return s.Paste(BuildClipboardBlock({Page("New A", "http://a/", 900), Page("D", "http://d/", 50)}));
       }},
      {"cookies: the last cookie of a domain deleted with its headers", Cookies, 0, {2}, &Session::DeleteSelected},
      {"cookies: one of a domain's two cookies deleted", Cookies, 0, {0}, &Session::DeleteSelected},
      {"cookies: a new cookie filed among its domain's", Cookies, 0, {2},
       [](Session& s) { return s.Paste(CookieBlock({CookieAt("aaa", "four", 20)})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session(c.load(), c.sortKey);
    test::Select(session.Document(), c.selected);  // the selection comes back too
    const Snapshot before = SnapshotOf(session.Document());
    ASSERT_TRUE(c.edit(session));
    const Snapshot after = SnapshotOf(session.Document());
    ASSERT_NE(after, before);
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(SnapshotOf(session.Document()), before);
    EXPECT_EQ(session.Document().recordCount, before.index.size() - 1);
    EXPECT_FALSE(session.Undo());
    EXPECT_TRUE(session.Redo());
    EXPECT_EQ(SnapshotOf(session.Document()), after);
    EXPECT_FALSE(session.Redo());
    // Two zero bytes end the data as after any edit.
    ASSERT_GE(session.Document().image.size(), session.Document().size + 2u);
    EXPECT_EQ(session.Document().image[session.Document().size], 0);
    EXPECT_EQ(session.Document().image[session.Document().size + 1], 0);
  }
}

TEST(EditHistoryTest, TheEditedMarkFollowsTheSavedStateThroughTheSteps) {
  Session session(Links(10));
  EditHistory& history = session.History();
  EXPECT_TRUE(history.Clean());
  ASSERT_TRUE(session.Delete({1}));
  EXPECT_FALSE(history.Clean());
  ASSERT_TRUE(session.Delete({1}));
  session.Undo();
  session.Undo();
  EXPECT_TRUE(history.Clean());  // back at the loaded state
  session.Redo();
  history.MarkClean();           // saved after the first delete: the steps stay
  EXPECT_TRUE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());
  session.Undo();
  EXPECT_FALSE(history.Clean());
  session.Redo();
  EXPECT_TRUE(history.Clean());
  session.Redo();
  EXPECT_FALSE(history.Clean());

  // A new edit after undoing past the save drops the saved state for good.
  session.Undo();
  session.Undo();
  ASSERT_TRUE(session.Paste(BuildClipboardBlock({Page("", "http://other/", 1)})));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(session.Redo());
  EXPECT_FALSE(history.Clean());
  session.Undo();
  EXPECT_FALSE(history.Clean());  // the loaded state, not the saved one

  history.Lose();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Clean());
}

TEST(EditHistoryTest, ManyStepsGoBackToTheLoadAndForwardAgain) {
  Session session(Links(100));
  // Before each step (with its selection) and after it.
  std::vector<Snapshot> before, after;
  for (int step = 0; step < 30; ++step) {
    test::Select(session.Document(), {static_cast<uint32_t>(step % 5), static_cast<uint32_t>(step % 7 + 9)});
    before.push_back(SnapshotOf(session.Document()));
    ASSERT_TRUE(step % 3 == 2 ? session.Paste(BuildClipboardBlock({Page("", "http://p/" + std::to_string(step), 5)}))
                              : session.DeleteSelected())
        << step;
    after.push_back(SnapshotOf(session.Document()));
  }
  for (size_t step = before.size(); step-- > 0;) {
    ASSERT_TRUE(session.Undo());
    ASSERT_EQ(SnapshotOf(session.Document()), before[step]) << step;
  }
  EXPECT_FALSE(session.Undo());
  // Redo brings a step's rows back as they were when it was undone: with the
  // selection made since for the next step.
  for (size_t step = 0; step < after.size(); ++step) {
    ASSERT_TRUE(session.Redo());
    ASSERT_EQ(SnapshotOf(session.Document()), step + 1 < after.size() ? before[step + 1] : after[step]) << step;
  }
}

TEST(EditHistoryTest, ADeletedRowCostsItsBytesAndTheIndexNotTheImage) {
  test::EditFixture fixture = Links(200);
  test::Select(fixture.document, {120});
  const uint32_t start = fixture.document.index[120] & OffsetMask;
  const uint32_t end = fixture.document.index[121] & OffsetMask;
  EditRecording recording(EditRecording::Kind::Delete, fixture.document, {0, 0, FileOrderKeyOf(DocKind::VL)});
  NoProgress progress;
  DeleteSelectedRecords(fixture.document, 0, {0, 0, FileOrderKeyOf(DocKind::VL)}, *fixture.formatter, progress,
                        [&](uint32_t offset, uint32_t recordEnd) {
                          recording.Removed(fixture.document.Image(), offset, recordEnd);
                        });
  const std::optional<EditStep> step = recording.Finish(fixture.document);
  ASSERT_TRUE(step);
  ASSERT_EQ(step->change.splices.size(), 1u);
  EXPECT_EQ(step->change.splices[0].offset, start);
  EXPECT_EQ(step->change.splices[0].beforeLength, end - start);
  EXPECT_EQ(step->change.splices[0].afterLength, 0u);
  EXPECT_EQ(step->change.before.size(), end - start);
  EXPECT_TRUE(step->change.after.empty());
  EXPECT_EQ(step->other.index.size(), 201u);
}

TEST(EditHistoryTest, RowsComeBackInTheOrderTheWindowIsSortedInNow) {
  Session session(Links(10));
  ASSERT_TRUE(session.Delete({3, 4}));
  const SortKey byDate = FileOrderKeyOf(DocKind::VL) + 1;
  session.SortBy(byDate);
  ASSERT_TRUE(session.Undo());
  // Every record back, in date order, with the deleted rows selected as they were.
  test::EditFixture expected = Links(10);
  test::Select(expected.document, {3, 4});
  NoProgress progress;
  ASSERT_TRUE(SortRecords(expected.document.index, 10, expected.document.Image(), byDate, *expected.formatter,
                          progress));
  EXPECT_EQ(SnapshotOf(session.Document()), SnapshotOf(expected.document));
  // Redo takes the rows away again, still in date order.
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(session.Document().recordCount, 8u);
  std::vector<std::string> dates = test::ColumnOfRows(expected, 1);
  std::vector<uint32_t> selected = test::SelectedRows(expected.document);
  for (auto row = selected.rbegin(); row != selected.rend(); ++row) dates.erase(dates.begin() + *row);
  test::EditFixture shown = Links(1);
  shown.document = session.Document();
  EXPECT_EQ(test::ColumnOfRows(shown, 1), dates);
}

TEST(ImageSplicesTest, DiffAndApplyBothWays) {
  const std::string far(100, '.');
  struct Case {
    const char* name;
    std::string before, after;
    size_t splices;
  } cases[] = {
      {"equal", "abcdef", "abcdef", 0},
      {"a run removed", "abcXYZdef", "abcdef", 1},
      {"a run inserted", "abcdef", "abcXYZdef", 1},
      {"changes far apart and an appended tail", "a" + far + "b" + far, "A" + far + "B" + far + "tail", 3},
      {"changes close together join", "a1b2c", "aXbYc", 1},
      {"from nothing", "", "abc", 1},
      {"to nothing", "abc", "", 1},
  };
  const auto bytes = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes before = bytes(c.before), after = bytes(c.after);
    const ImageChange change = DiffImageData(before, after);
    EXPECT_EQ(change.splices.size(), c.splices);
    Bytes forward = *SplicedImage(before, static_cast<uint32_t>(before.size()), change, SpliceDirection::Forward);
    Bytes backward = *SplicedImage(after, static_cast<uint32_t>(after.size()), change, SpliceDirection::Backward);
    EXPECT_EQ(forward, after + Bytes(2, 0));
    EXPECT_EQ(backward, before + Bytes(2, 0));
  }
  // Splices that do not fit the data are refused.
  const Bytes shortData = bytes("ab");
  EXPECT_FALSE(SplicedImage(shortData, 2, {{{1, 3, 0}}, bytes("bcd"), {}}, SpliceDirection::Forward));
  EXPECT_FALSE(SplicedImage(shortData, 2, {{{1, 1, 2}}, bytes("b"), bytes("x")}, SpliceDirection::Forward));
  EXPECT_FALSE(SplicedImage(shortData, 3, {}, SpliceDirection::Forward));
}

}  // namespace
}  // namespace kemx
