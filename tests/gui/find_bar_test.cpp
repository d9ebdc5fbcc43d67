/*
 * Drives a real main window through its find bar and checks the rows shown, the status bar and the
 * files written. The fixture writes a history file of five records, Open loads it through a faked
 * file dialog, and Type opens the bar and enters a filter. Commands then go through the frame as a
 * menu or shortcut would send them, with events pumped where widgets have to catch up. The filter
 * hides rows without removing them, so the tests keep the shown count and the record count apart.
 */
#include "find_bar.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>

#include "command_numbers.h"
#include "frame_window.h"
#include "gui/gui_test_app.h"
#include "shell/date_time.h"
#include "support/gui_fixtures.h"
#include "support/temp_dir.h"
#include "ui_language.h"

namespace kemx {
namespace {

// Answers at once with a path set beforehand, so no modal dialog blocks the test. An answer left
// unset gives nullopt.
class FakeDialogs final : public FileDialogPort {
 public:
  std::optional<std::filesystem::path> ChooseOpenFile(const OpenDialogRequest&) override { return openAnswer; }
  std::optional<std::filesystem::path> ChooseSaveFile(const SaveDialogRequest&) override { return saveAnswer; }

  std::optional<std::filesystem::path> openAnswer;
  std::optional<std::filesystem::path> saveAnswer;
};

class RecordingSink final : public MessageSink {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// Records lie exactly one day apart, so a range given in whole days has its ends right on records.
constexpr uint32_t kDay = 86400;
constexpr uint32_t kStart = 1000000000;

std::string FileText(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they were written, without line-end translation.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FindBarTest : public ::testing::Test {
 protected:
  FindBarTest() {
    // Comes first because Qt widgets cannot be created without an application object.
    test::GuiApp();
    // "alpha" matches three of these: two titles in different case, and "gamma" through its URL.
    history = dir.Write("GLOBAL.DAT", test::GlobalHistoryFile({{"Alpha news", "http://a.example/", kStart},
                                                                {"beta", "http://b.example/", kStart + kDay},
                                                                {"ALPHA blog", "http://c.example/", kStart + 2 * kDay},
                                                                {"gamma", "http://alpha.example/", kStart + 3 * kDay},
                                                                {"delta", "http://d.example/", kStart + 4 * kDay}}));
    frame = std::make_unique<FrameWindow>(
        FrameContext{settings, ini, dir.Path() / "KMX.INI", dir.Path(), dir.Path(), &dialogs, &sink});
    frame->resize(1000, 700);
    // The window has to be shown, since the tests ask for visibility and keyboard focus.
    frame->show();
    test::PumpEvents();
  }

  ListWindowWidget* Open(const std::filesystem::path& path) {
    // The answer stays set until the next call. A null result means that no list window is active,
    // so callers check it first.
    dialogs.openAnswer = path;
    frame->Dispatch(command::kOpenGlobalHistory);
    test::PumpEvents();
    return frame->Windows().ActiveListWindow();
  }

  // The bar is looked up inside the list window, so with two lists open each test line reaches the
  // right one.
  static FindBar& Bar(ListWindowWidget& list) { return *list.findChild<FindBar*>(); }
  template <class Control>
  static Control& Field(ListWindowWidget& list, const char* name) {
    return *Bar(list).findChild<Control*>(name);
  }

  void Type(ListWindowWidget& list, const QString& text) {
    // The shortcut action opens the bar, then the text is set in one step instead of key by key.
    // Pumping events lets the filter take effect before anything is checked.
    frame->Actions().ShortcutAction(command::kFind)->trigger();
    Field<QLineEdit>(list, "findText").setText(text);
    test::PumpEvents();
  }

  std::string Status(const char* name) const {
    return frame->statusBar()->findChild<QLabel*>(name)->text().toStdString();
  }

  test::TempDir dir;
  std::filesystem::path history;
  IniFile ini;
  Settings settings;
  FakeDialogs dialogs;
  RecordingSink sink;
  // Declared last and so destroyed first, while the dialogs, sink and settings it was given still
  // exist.
  std::unique_ptr<FrameWindow> frame;
};

// The titles of the rows shown, top down, read from the document's image.
std::vector<std::string> ShownTitles(const ListWindowWidget& list) {
  const ListView& view = list.View();
  std::vector<std::string> titles;
  for (uint32_t r = 0; r < view.Window().recordCount; ++r) {
    // A shown row is not an index row while a filter holds: IndexRowOf maps one to the other, and
    // the mask strips everything but the offset from the entry.
    const uint32_t offset = view.Document().index[view.IndexRowOf(r)] & OffsetMask;
    const std::string_view image(reinterpret_cast<const char*>(view.Document().image.data()), view.Document().size);
    // The title is the record's first line. Without a newline, substr limits the count and the
    // title runs to the end of the data.
    titles.emplace_back(image.substr(offset, image.find('\n', offset) - offset));
  }
  return titles;
}

using Titles = std::vector<std::string>;

TEST_F(FindBarTest, TypingFiltersSelectAllAndDeleteTakeOnlyTheShownRowsAndSavingWritesTheRest) {
  ListWindowWidget* list = Open(history);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Status("statusRows"), "5 行");
  EXPECT_EQ(Status("statusFile"), PathText(history));

  Type(*list, "alpha");
  EXPECT_TRUE(Bar(*list).isVisible());
  EXPECT_TRUE(Field<QLineEdit>(*list, "findText").hasFocus());
  test::PressKey(Field<QLineEdit>(*list, "findText"), Qt::Key_Tab);
  EXPECT_TRUE(Field<QComboBox>(*list, "findColumn").hasFocus());  // Tab stays in the bar
  EXPECT_EQ(list->View().Window().focusColumn, list->View().Window().columnCount);
  EXPECT_EQ(ShownTitles(*list), (Titles{"Alpha news", "ALPHA blog", "gamma"}));  // gamma: its URL
  // Shown rows out of all rows; without a filter there is just the total.
  EXPECT_EQ(Status("statusRows"), "3 / 5 行");

  frame->Dispatch(command::kSelectAll);
  EXPECT_EQ(Status("statusSelected"), "3 行を選択");
  // Select all took the three shown rows, so the two hidden ones survive. The filter still holds
  // and matches neither of them, hence "0 / 2".
  frame->Dispatch(command::kDelete);
  test::PumpEvents();
  EXPECT_EQ(list->View().Document().recordCount, 2u);
  EXPECT_EQ(Status("statusRows"), "0 / 2 行");
  EXPECT_EQ(Status("statusSelected"), "0 行を選択");
  EXPECT_EQ(Status("statusEdited"), "編集済み");

  // The browser's file gets every record left, shown or not.
  frame->Dispatch(command::kSave);
  test::PumpEvents();
  const std::string saved = FileText(history);
  EXPECT_NE(saved.find("beta"), std::string::npos);
  EXPECT_NE(saved.find("delta"), std::string::npos);
  // Leaving out the first letter lets one search cover both "Alpha news" and the address
  // alpha.example.
  EXPECT_EQ(saved.find("lpha"), std::string::npos);
  EXPECT_EQ(Status("statusEdited"), "");

  // Esc in the bar clears the filter and closes it: every row is back, in order.
  test::PressKey(Field<QLineEdit>(*list, "findText"), Qt::Key_Escape);
  test::PumpEvents();
  EXPECT_FALSE(Bar(*list).isVisible());
  EXPECT_FALSE(list->View().Filter());
  EXPECT_EQ(ShownTitles(*list), (Titles{"beta", "delta"}));
  EXPECT_EQ(Status("statusRows"), "2 行");
  // The streamed front() is evaluated only if the check fails, which is when there is a text to
  // print.
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(FindBarTest, UndoBringsBackTheShownRowsADeleteTookAndASaveAfterRedoWritesTheRest) {
  ListWindowWidget* list = Open(history);
  ASSERT_NE(list, nullptr);
  // Uses the shortcut's action instead of Dispatch, so the key binding's route is tested as well.
  const auto press = [&](int command) { frame->Actions().ShortcutAction(command)->trigger(); };
  Type(*list, "alpha");
  frame->Dispatch(command::kSelectAll);
  frame->Dispatch(command::kDelete);
  ASSERT_EQ(list->View().Document().recordCount, 2u);

  press(command::kUndo);
  EXPECT_EQ(list->View().Document().recordCount, 5u);
  EXPECT_EQ(ShownTitles(*list), (Titles{"Alpha news", "ALPHA blog", "gamma"}));  // the filter still holds
  EXPECT_EQ(Status("statusRows"), "3 / 5 行");
  EXPECT_EQ(Status("statusSelected"), "3 行を選択");  // as they were deleted
  // Undo leads back to the state that was loaded, so the window no longer counts as edited.
  EXPECT_EQ(Status("statusEdited"), "");

  press(command::kRedo);
  EXPECT_EQ(Status("statusRows"), "0 / 2 行");
  frame->Dispatch(command::kSave);
  const std::string saved = FileText(history);
  EXPECT_NE(saved.find("beta"), std::string::npos);
  EXPECT_NE(saved.find("delta"), std::string::npos);
  EXPECT_EQ(saved.find("lpha"), std::string::npos);
  // Undone after the save, the rows are back and the window is edited again.
  press(command::kUndo);
  EXPECT_EQ(Status("statusRows"), "3 / 5 行");
  // Edited is measured against the last save, not the first load: the five records are those once
  // loaded, but the file now holds two.
  EXPECT_EQ(Status("statusEdited"), "編集済み");
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(FindBarTest, OneColumnAndATimeRangeNarrowTheRows) {
  ListWindowWidget* list = Open(history);
  ASSERT_NE(list, nullptr);
  Type(*list, "alpha");
  Field<QComboBox>(*list, "findColumn").setCurrentIndex(2);  // タイトル
  test::PumpEvents();
  // "gamma" drops out because its match was in the URL, not in the title.
  EXPECT_EQ(ShownTitles(*list), (Titles{"Alpha news", "ALPHA blog"}));

  // From the second day to the third, both ends as the date column shows them.
  Field<QLineEdit>(*list, "findText").clear();
  const DateDisplay dates = settings.MakeDateDisplay();
  // Takes the clock time as the date column displays it. Marking it as UTC keeps Qt from shifting
  // it once more by the local zone.
  const auto shown = [&dates](uint32_t time) {
    return QDateTime::fromSecsSinceEpoch(*ShownClockTime(dates, time), Qt::UTC);
  };
  Field<QDateTimeEdit>(*list, "findFrom").setDateTime(shown(kStart + kDay));
  Field<QDateTimeEdit>(*list, "findTo").setDateTime(shown(kStart + 2 * kDay));
  Field<QCheckBox>(*list, "findFromOn").setChecked(true);
  Field<QCheckBox>(*list, "findToOn").setChecked(true);
  test::PumpEvents();
  // Both limits equal a record's time exactly, so this also shows that the two ends are inclusive.
  EXPECT_EQ(ShownTitles(*list), (Titles{"beta", "ALPHA blog"}));

  // The field still holds its date, but once its box is cleared the range is open at the end.
  Field<QCheckBox>(*list, "findToOn").setChecked(false);
  test::PumpEvents();
  EXPECT_EQ(ShownTitles(*list), (Titles{"beta", "ALPHA blog", "gamma", "delta"}));
}

// "BLOG" finds "ALPHA blog" because case is ignored. Unlike kSave, which writes hidden records
// too, the text export contains just the rows shown.
TEST_F(FindBarTest, SaveAsTextWritesTheShownRows) {
  ListWindowWidget* list = Open(history);
  ASSERT_NE(list, nullptr);
  Type(*list, "BLOG");
  dialogs.saveAnswer = dir.Path() / "shown.txt";
  frame->Dispatch(command::kSaveAsText);
  test::PumpEvents();
  const std::string text = FileText(dir.Path() / "shown.txt");
  EXPECT_NE(text.find("ALPHA blog"), std::string::npos);
  EXPECT_EQ(text.find("Alpha news"), std::string::npos);
  EXPECT_EQ(text.find("beta"), std::string::npos);
}

TEST_F(FindBarTest, TheStatusBarFollowsTheActiveWindowAndTheSelection) {
  ListWindowWidget* first = Open(history);
  ASSERT_NE(first, nullptr);
  Type(*first, "b.example");
  EXPECT_EQ(Status("statusRows"), "1 / 5 行");

  // The name differs from the first file's in case alone, so the two are separate files only on a
  // case-sensitive file system.
  const std::filesystem::path other =
      dir.Write("global.dat", test::GlobalHistoryFile({{"one", "http://one.example/", kStart}}));
  ListWindowWidget* second = Open(other);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Status("statusRows"), "1 行");
  EXPECT_EQ(Status("statusFile"), PathText(other));
  frame->Dispatch(command::kSelectAll);
  EXPECT_EQ(Status("statusSelected"), "1 行を選択");

  // QMdiArea wraps each list in a subwindow, which is therefore the list's parent and the object
  // to activate.
  frame->Area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
  test::PumpEvents();
  EXPECT_EQ(Status("statusRows"), "1 / 5 行");
  // Select all reached the second window alone; each window keeps its own selection.
  EXPECT_EQ(Status("statusSelected"), "0 行を選択");

  // Windows that are already open must follow the change, both in the status bar and in the bar's
  // column names.
  ApplyLanguage(UiLanguage::English);
  test::PumpEvents();
  EXPECT_EQ(Status("statusRows"), "1 / 5 rows");
  EXPECT_EQ(Field<QComboBox>(*first, "findColumn").itemText(0).toStdString(), "All columns");
  // Restored because the language is set outside this fixture, and other tests expect the Japanese
  // texts.
  ApplyLanguage(UiLanguage::Japanese);
}

}  // namespace
}  // namespace kemx
