#include "list_edit_commands.h"

#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <deque>
#include <map>
#include <memory>

#include "command_numbers.h"
#include "document/load_document.h"
#include "formats/row_formatters.h"
#include "edit/clipboard_block.h"
#include "edit/copy_text.h"
#include "formats/kind_tables.h"
#include "frame_window.h"
#include "gui/gui_test_app.h"
#include "list_title.h"
#include "shell/file_helpers.h"
#include "edit/cached_file_deletion.h"
#include "support/cache_builder.h"
#include "support/cache_later_builder.h"
#include "support/edit_documents.h"
#include "support/gui_fixtures.h"
#include "support/temp_dir.h"
#include "ui_language.h"

namespace kemx {
namespace {

class FakeDialogs final : public FileDialogPort {
 public:
  std::optional<std::filesystem::path> ChooseOpenFile(const OpenDialogRequest&) override { return openAnswer; }
  std::optional<std::filesystem::path> ChooseSaveFile(const SaveDialogRequest& request) override {
    saveRequests.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    std::optional<std::filesystem::path> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }

  std::optional<std::filesystem::path> openAnswer;
  std::deque<std::optional<std::filesystem::path>> saveAnswers;  // then Cancel
  std::vector<SaveDialogRequest> saveRequests;
};

class FakeClipboard final : public ClipboardPort {
 public:
  void SetRecords(std::string_view table, std::span<const TableCellSpan> cellSpans, std::string_view formatName,
                  std::string_view recordBlock) override {
    text = table;
    cells.assign(cellSpans.begin(), cellSpans.end());
    formats = {{std::string(formatName), std::string(recordBlock)}};
  }
  bool HasFormat(std::string_view formatName) const override { return formats.contains(std::string(formatName)); }
  std::optional<std::string> Records(std::string_view formatName) const override {
    const auto found = formats.find(std::string(formatName));
    if (found == formats.end()) return std::nullopt;
    return found->second;
  }

  std::string text;
  std::vector<TableCellSpan> cells;
  std::map<std::string, std::string> formats;
};

class FakeProcesses final : public ProcessLister {
 public:
  std::vector<std::string> ProgramFileNames() override { return names; }
  std::vector<std::string> names;
};

class FakeQuestions final : public QuestionPort {
 public:
  CloseAnswer AskSaveBeforeClosing(const std::string& windowTitle) override {
    closeQuestions.push_back(windowTitle);
    if (closeAnswers.empty()) return CloseAnswer::Discard;
    const CloseAnswer answer = closeAnswers.front();
    closeAnswers.pop_front();
    return answer;
  }
  bool ConfirmDeleteFiles(size_t fileCount) override {
    deleteQuestions.push_back(fileCount);
    return deleteAnswer;
  }

  std::deque<CloseAnswer> closeAnswers;  // then Discard
  std::vector<std::string> closeQuestions;
  bool deleteAnswer = true;
  std::vector<size_t> deleteQuestions;  // the file counts asked about
};

class RecordingSink final : public MessageSink {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

const std::vector<std::string> kUrls{"http://a.example/", "http://b.example/x", "http://c.example/",
                                     "http://d.example/"};

class ListEditCommandsTest : public ::testing::Test {
 protected:
  ListEditCommandsTest() {
    test::GuiApp();
    StartFrame();
  }

  // A new frame takes the settings as they are now, as a new run would.
  void StartFrame() {
    frame = std::make_unique<FrameWindow>(FrameContext{settings, ini, dir.Path() / "KMX.INI", dir.Path(), dir.Path(),
                                                       &dialogs, &sink, nullptr, &clipboard, &processes, &questions});
    frame->resize(1000, 700);
    frame->show();
    test::PumpEvents();
  }

  ListWindowWidget* Open(int command, const std::filesystem::path& path) {
    dialogs.openAnswer = path;
    frame->Dispatch(command);
    test::PumpEvents();
    return frame->Windows().ActiveListWindow();
  }

  ListWindowWidget* OpenVisitedLinks() {
    return Open(command::kOpenVisitedLinks, dir.Write("VLINK4.DAT", test::VisitedLinksFile(kUrls)));
  }

  void Activate(ListWindowWidget& list) {
    frame->Area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list.parentWidget()));
    test::PumpEvents();
  }

  // A click on a row (shown from the top), with Ctrl to add it to the selection.
  void ClickRow(ListWindowWidget& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const ListMetrics& metrics = list.View().Metrics();
    const QPointF at(50, metrics.rowHeight + row * metrics.lineHeight + metrics.lineHeight / 2);
    QWidget& viewport = *list.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QApplication::sendEvent(&viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(&viewport, &release);
    test::PumpEvents();
  }

  static std::string Title(const ListWindowWidget& list) { return list.windowTitle().toStdString(); }

  bool PasteEnabled() { return EditItemEnabled(command::kPaste); }

  bool EditItemEnabled(int command) {
    emit frame->Actions().Popups(MenuKind::Most)[1]->aboutToShow();
    return frame->Actions().MenuAction(command)->isEnabled();
  }

  // Ctrl+Z or Ctrl+Y, as the key reaches the frame.
  void PressKey(int command) { frame->Actions().ShortcutAction(command)->trigger(); }

  test::TempDir dir;
  IniFile ini;
  Settings settings;
  FakeDialogs dialogs;
  FakeClipboard clipboard;
  FakeProcesses processes;
  FakeQuestions questions;
  RecordingSink sink;
  std::unique_ptr<FrameWindow> frame;
};

TEST_F(ListEditCommandsTest, RecordsCopiedFromVisitedLinksArePastedIntoAGlobalHistory) {
  const auto historyFile = dir.Write("GLOBAL.DAT", test::GlobalHistoryFile({{"A", kUrls[0], 1000000000}}));
  ListWindowWidget* history = Open(command::kOpenGlobalHistory, historyFile);
  ListWindowWidget* visited = OpenVisitedLinks();
  ASSERT_TRUE(history && visited);

  frame->Dispatch(command::kCopyTextKey);  // nothing selected: the clipboard stays as it was
  EXPECT_TRUE(clipboard.formats.empty());
  ClickRow(*visited, 0);
  ClickRow(*visited, 1, Qt::ControlModifier);
  frame->Dispatch(command::kCopyTextKey);
  ASSERT_TRUE(clipboard.HasFormat(kRecordFormatName));
  EXPECT_NE(clipboard.text.find("b.example/x"), std::string::npos);
  EXPECT_EQ(clipboard.text.find("c.example/"), std::string::npos);

  Activate(*history);
  EXPECT_TRUE(PasteEnabled());
  const std::string title = Title(*history);
  frame->Dispatch(command::kPaste);
  frame->Dispatch(command::kPaste);  // nothing newer the second time
  test::PumpEvents();

  // A's time became the later visit; b.example/x came in at the end, selected.
  const ListView& view = history->View();
  ASSERT_EQ(view.Window().recordCount, 2u);
  EXPECT_EQ(view.Document().recordCount, 2u);
  EXPECT_EQ(view.Window().maxTopRow, 0);
  EXPECT_TRUE(view.Document().index[1] & SelectedBit);
  const std::string image(view.Document().image.begin(), view.Document().image.begin() + view.Document().size);
  EXPECT_NE(image.find("A\nhttp://a.example/\n1010000000\n"), std::string::npos);
  EXPECT_NE(image.find("http://b.example/x\nhttp://b.example/x\n1010000000\n"), std::string::npos);
  EXPECT_EQ(Title(*history), title + "*");
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ListEditCommandsTest, DeletedRecordsAreWrittenBySave) {
  ListWindowWidget* list = OpenVisitedLinks();
  ASSERT_NE(list, nullptr);
  const std::string title = Title(*list);
  ClickRow(*list, 1);
  ClickRow(*list, 2, Qt::ControlModifier);
  frame->Dispatch(command::kDelete);
  EXPECT_EQ(list->View().Window().recordCount, 2u);
  EXPECT_EQ(Title(*list), title + "*");

  frame->Dispatch(command::kSave);
  const auto expected = test::VisitedLinksFile({kUrls[0], kUrls[3]});
  EXPECT_EQ(test::ReadFileText(dir.Path() / "VLINK4.DAT"), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(Title(*list), title);
  EXPECT_EQ(list->View().Window().fileTime, FileModificationTime(dir.Path() / "VLINK4.DAT"));
  EXPECT_TRUE(dialogs.saveRequests.empty());
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ListEditCommandsTest, CtrlZBringsDeletedRowsBackCtrlYDeletesAgainAndASaveKeepsTheSteps) {
  ListWindowWidget* list = OpenVisitedLinks();
  ASSERT_NE(list, nullptr);
  const std::string title = Title(*list);
  EXPECT_FALSE(EditItemEnabled(command::kUndo));
  EXPECT_FALSE(EditItemEnabled(command::kRedo));
  const auto urlsShown = [&] {
    std::vector<std::string> urls;
    const ListDocument& document = list->View().Document();
    for (uint32_t row = 0; row < document.recordCount; ++row) {
      // 02 size 03 BE16(length) URL ...
      const uint32_t offset = document.index[row] & OffsetMask;
      const size_t length = document.image[offset + 4] << 8 | document.image[offset + 5];
      urls.emplace_back(document.image.begin() + offset + 6, document.image.begin() + offset + 6 + length);
    }
    return urls;
  };

  ClickRow(*list, 1);
  ClickRow(*list, 2, Qt::ControlModifier);
  frame->Dispatch(command::kDelete);
  ASSERT_EQ(list->View().Window().recordCount, 2u);
  EXPECT_TRUE(EditItemEnabled(command::kUndo));
  PressKey(command::kUndo);
  EXPECT_EQ(list->View().Window().recordCount, 4u);
  EXPECT_EQ(urlsShown(), kUrls);
  EXPECT_EQ(test::SelectedRows(list->View().Document()), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Title(*list), title);  // as loaded
  EXPECT_FALSE(EditItemEnabled(command::kUndo));
  EXPECT_TRUE(EditItemEnabled(command::kRedo));
  PressKey(command::kRedo);
  EXPECT_EQ(urlsShown(), (std::vector<std::string>{kUrls[0], kUrls[3]}));
  EXPECT_EQ(Title(*list), title + "*");

  // A second delete undone, then a save: the file holds the rows restored.
  ClickRow(*list, 0);
  frame->Dispatch(command::kDelete);
  ASSERT_EQ(list->View().Window().recordCount, 1u);
  PressKey(command::kUndo);
  frame->Dispatch(command::kSave);
  const auto expected = test::VisitedLinksFile({kUrls[0], kUrls[3]});
  EXPECT_EQ(test::ReadFileText(dir.Path() / "VLINK4.DAT"), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(Title(*list), title);
  // The steps outlive the save, and the edited mark is off only at the saved state.
  EXPECT_TRUE(EditItemEnabled(command::kRedo));
  PressKey(command::kUndo);
  EXPECT_EQ(urlsShown(), kUrls);
  EXPECT_EQ(Title(*list), title + "*");
  PressKey(command::kRedo);
  EXPECT_EQ(Title(*list), title);
  PressKey(command::kRedo);
  EXPECT_EQ(urlsShown(), std::vector<std::string>{kUrls[3]});
  EXPECT_EQ(Title(*list), title + "*");
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ListEditCommandsTest, APasteIsUndoneAndANewEditDropsTheStepsUndone) {
  const auto historyFile = dir.Write("GLOBAL.DAT", test::GlobalHistoryFile({{"A", kUrls[0], 1000000000}}));
  ListWindowWidget* history = Open(command::kOpenGlobalHistory, historyFile);
  ASSERT_NE(history, nullptr);
  const std::string title = Title(*history);
  clipboard.formats = {{kRecordFormatName, BuildClipboardBlock({test::Page("B", kUrls[1], 1010000000)})}};
  frame->Dispatch(command::kPaste);
  ASSERT_EQ(history->View().Window().recordCount, 2u);
  PressKey(command::kUndo);
  EXPECT_EQ(history->View().Window().recordCount, 1u);
  EXPECT_EQ(Title(*history), title);
  ClickRow(*history, 0);
  frame->Dispatch(command::kDelete);
  EXPECT_EQ(history->View().Window().recordCount, 0u);
  EXPECT_FALSE(EditItemEnabled(command::kRedo));
  PressKey(command::kRedo);  // nothing to redo
  EXPECT_EQ(history->View().Window().recordCount, 0u);
  PressKey(command::kUndo);
  EXPECT_EQ(history->View().Window().recordCount, 1u);
  EXPECT_EQ(Title(*history), title);
}

TEST_F(ListEditCommandsTest, ACookieFileImportedFromTextIsSavedOnlyUnderANewName) {
  const std::filesystem::path text =
      dir.Write("cookies.txt", std::string(".a.example\tTRUE\t/\tFALSE\t2000000000\tn1\tv1\n"
                                           "b.example\tFALSE\t/p\tFALSE\t2000000000\tn2\tv2\n"));
  const std::string original = test::ReadFileText(text);
  ListWindowWidget* list = Open(command::kOpenCookies, text);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->View().Window().recordCount, 2u);
  ClickRow(*list, 0);
  frame->Dispatch(command::kDelete);
  ASSERT_EQ(list->View().Window().recordCount, 1u);

  frame->Dispatch(command::kSave);  // nothing, not even a dialog
  EXPECT_TRUE(dialogs.saveRequests.empty());
  EXPECT_TRUE(Title(*list).ends_with("*"));
  EXPECT_EQ(test::ReadFileText(text), original);

  const std::filesystem::path target = dir.Path() / "COOKIES4.DAT";
  dialogs.saveAnswers = {target};
  frame->Dispatch(command::kSaveAs);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  const SaveDialogRequest& request = dialogs.saveRequests[0];
  EXPECT_EQ(request.proposedName, "cookies.DAT");
  EXPECT_EQ(request.folder, dir.Path());
  ASSERT_TRUE(request.customFilter.has_value());
  EXPECT_EQ(request.customFilter->description, "DAT Files");
  EXPECT_EQ(request.defaultExtension, "DAT");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "データファイル (*.DAT)");
  EXPECT_TRUE(request.askBeforeReplace);

  EXPECT_EQ(Title(*list), ShortenedTitle(PathText(target)));
  EXPECT_EQ(list->View().Window().filePath, target);
  NoProgress progress;
  const LoadResult saved = LoadDocument(DocKind::Co, target, "COOKIES4.DAT", settings, progress);
  ASSERT_TRUE(saved.Ok());
  EXPECT_EQ(saved->document.count, 1u);
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ListEditCommandsTest, AFailedSaveKeepsTheEditedMarkAndTheFile) {
  ListWindowWidget* list = OpenVisitedLinks();
  ASSERT_NE(list, nullptr);
  ClickRow(*list, 0);
  frame->Dispatch(command::kDelete);
  dialogs.saveAnswers = {dir.Path() / "missing" / "VISITED.DAT"};
  frame->Dispatch(command::kSaveAs);
  test::PumpEvents();
  EXPECT_EQ(sink.texts, std::vector<std::string>{"VISITED.DAT への書き込みエラー"});
  EXPECT_TRUE(Title(*list).ends_with("*"));
  EXPECT_EQ(list->View().Window().filePath, dir.Path() / "VLINK4.DAT");
}

TEST_F(ListEditCommandsTest, ClosingAModifiedWindowSavesAsEditAutosaveSays) {
  struct Case {
    int editAutosave;
    size_t dialogs;      // save-as dialogs shown
    size_t recordsLeft;  // in the file afterwards
  };
  for (const Case& c : {Case{3, 0, 3}, Case{1, 1, 4}, Case{0, 0, 4}}) {
    settings.editAutosave = c.editAutosave;
    dialogs.saveRequests.clear();
    questions.closeQuestions.clear();
    ListWindowWidget* list = OpenVisitedLinks();
    ASSERT_NE(list, nullptr);
    ClickRow(*list, 0);
    frame->Dispatch(command::kDelete);
    frame->Dispatch(command::kCloseAll);
    test::PumpEvents();
    EXPECT_EQ(frame->ChildWindowCount(), 0) << c.editAutosave;
    // The option saves without asking; without it the user is asked (and discards here).
    EXPECT_EQ(questions.closeQuestions.size(), c.editAutosave == 0 ? 1u : 0u) << c.editAutosave;
    ASSERT_EQ(dialogs.saveRequests.size(), c.dialogs) << c.editAutosave;
    if (c.dialogs > 0) {
      EXPECT_FALSE(dialogs.saveRequests[0].askBeforeReplace);
    }
    const auto expected = test::VisitedLinksFile(std::vector<std::string>(kUrls.end() - c.recordsLeft, kUrls.end()));
    EXPECT_EQ(test::ReadFileText(dir.Path() / "VLINK4.DAT"), std::string(expected.begin(), expected.end()))
        << c.editAutosave;
  }
}

TEST_F(ListEditCommandsTest, ClosingAnEditedWindowAsksToSaveDiscardOrCancel) {
  const auto untouched = test::VisitedLinksFile(kUrls);
  const auto saved = test::VisitedLinksFile({kUrls.begin() + 1, kUrls.end()});
  struct Case {
    CloseAnswer answer;
    bool closed;
    const std::vector<uint8_t>& fileAfter;
  };
  for (const Case& c : {Case{CloseAnswer::Save, true, saved}, Case{CloseAnswer::Discard, true, untouched},
                        Case{CloseAnswer::Cancel, false, untouched}}) {
    const int answer = static_cast<int>(c.answer);
    ListWindowWidget* list = OpenVisitedLinks();
    ASSERT_NE(list, nullptr);
    ClickRow(*list, 0);
    frame->Dispatch(command::kDelete);
    const std::string title = Title(*list);
    questions.closeQuestions.clear();
    questions.closeAnswers = {c.answer};
    frame->Dispatch(command::kClose);
    test::PumpEvents();
    EXPECT_EQ(questions.closeQuestions, std::vector<std::string>{title}) << answer;
    EXPECT_EQ(frame->ChildWindowCount(), c.closed ? 0 : 1) << answer;
    EXPECT_EQ(test::ReadFileText(dir.Path() / "VLINK4.DAT"), std::string(c.fileAfter.begin(), c.fileAfter.end()))
        << answer;
    if (!c.closed) {
      EXPECT_TRUE(Title(*list).ends_with("*"));
      questions.closeAnswers = {CloseAnswer::Discard};
      frame->Dispatch(command::kCloseAll);
      test::PumpEvents();
    }
    dir.Write("VLINK4.DAT", untouched);
  }
  EXPECT_TRUE(dialogs.saveRequests.empty());
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ListEditCommandsTest, SavingOnCloseThatDoesNotSaveKeepsTheWindowOpen) {
  // A cookie file imported from text saves through Save As; cancelling that dialog keeps the window.
  ListWindowWidget* list = Open(command::kOpenCookies,
                                dir.Write("cookies.txt", std::string(".a.example\tTRUE\t/\tFALSE\t2000000000\tn\tv\n")));
  ASSERT_NE(list, nullptr);
  ClickRow(*list, 0);
  frame->Dispatch(command::kDelete);
  questions.closeAnswers = {CloseAnswer::Save};
  frame->Dispatch(command::kClose);
  test::PumpEvents();
  EXPECT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(frame->ChildWindowCount(), 1);
  EXPECT_TRUE(Title(*list).ends_with("*"));
}

TEST_F(ListEditCommandsTest, ExitAsksForEachEditedWindowAndACancelKeepsThemAll) {
  const auto historyFile =
      dir.Write("GLOBAL.DAT", test::GlobalHistoryFile({{"A", kUrls[0], 1000000000}, {"B", kUrls[1], 1000000001}}));
  const std::string history = test::ReadFileText(historyFile);
  const std::string visited = test::ReadFileText(dir.Write("VLINK4.DAT", test::VisitedLinksFile(kUrls)));
  ListWindowWidget* first = Open(command::kOpenGlobalHistory, historyFile);
  ASSERT_NE(first, nullptr);
  ClickRow(*first, 0);
  frame->Dispatch(command::kDelete);
  ListWindowWidget* second = OpenVisitedLinks();
  ASSERT_NE(second, nullptr);
  ClickRow(*second, 0);
  frame->Dispatch(command::kDelete);

  questions.closeAnswers = {CloseAnswer::Save, CloseAnswer::Cancel};
  EXPECT_FALSE(frame->close());
  test::PumpEvents();
  EXPECT_EQ(questions.closeQuestions, (std::vector<std::string>{Title(*first), Title(*second)}));
  EXPECT_EQ(frame->ChildWindowCount(), 2);
  EXPECT_TRUE(Title(*first).ends_with("*"));
  EXPECT_TRUE(Title(*second).ends_with("*"));
  EXPECT_EQ(test::ReadFileText(historyFile), history);
  EXPECT_EQ(test::ReadFileText(dir.Path() / "VLINK4.DAT"), visited);

  // Answered through: the first is saved, the second discarded, and the frame closes.
  questions.closeQuestions.clear();
  questions.closeAnswers = {CloseAnswer::Save, CloseAnswer::Discard};
  EXPECT_TRUE(frame->close());
  test::PumpEvents();
  EXPECT_EQ(questions.closeQuestions.size(), 2u);
  const std::string savedHistory = test::ReadFileText(historyFile);
  EXPECT_NE(savedHistory, history);
  EXPECT_EQ(savedHistory.find("http://"), savedHistory.rfind("http://")) << savedHistory;  // one record left
  EXPECT_EQ(test::ReadFileText(dir.Path() / "VLINK4.DAT"), visited);
}

TEST_F(ListEditCommandsTest, SaveAsTextProposesTheTextNameInTheTextFolder) {
  std::filesystem::create_directories(dir.Path() / "texts");
  std::filesystem::create_directories(dir.Path() / "other");
  settings.satPath = PathText(dir.Path() / "texts") + "/";
  ListWindowWidget* list = OpenVisitedLinks();
  ASSERT_NE(list, nullptr);
  const std::filesystem::path target = dir.Path() / "other" / "links.TXT";
  dialogs.saveAnswers = {target};
  frame->Dispatch(command::kSaveAsText);

  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  const SaveDialogRequest& request = dialogs.saveRequests[0];
  EXPECT_EQ(request.proposedName, "VLINK4.TXT");
  EXPECT_EQ(request.folder, dir.Path() / "texts/");
  ASSERT_TRUE(request.customFilter.has_value());
  EXPECT_EQ(request.customFilter->pattern, "*.TXT");
  EXPECT_EQ(request.filters[0].description, "テキストファイル (*.TXT)");
  const std::string written = test::ReadFileText(target);
  EXPECT_NE(written.find("d.example/"), std::string::npos);
  EXPECT_TRUE(written.ends_with("\r\n"));
  EXPECT_EQ(settings.satPath, FolderSetting(target));
  EXPECT_FALSE(Title(*list).ends_with("*"));
}

TEST_F(ListEditCommandsTest, YearDigitsReachTheListTheClipboardAndTheSavedTextTable) {
  // 2002-01-02 19:33:20 UTC: the year is 2002 in every zone.
  const std::filesystem::path file =
      dir.Write("VLINK4.DAT", test::VisitedLinksFile({"http://a.example/"}, 1010000000));
  struct Shown {
    std::string cell, clipboard, table;
  };
  const auto show = [&](const char* tableName) {
    ListWindowWidget* list = Open(command::kOpenVisitedLinks, file);
    Shown shown;
    if (!list) return shown;
    for (int column = 0; column < ColumnCountOf(DocKind::VL); ++column)
      for (const CellText& cell : list->View().CellTextsOnScreen(column).value_or(std::vector<CellText>{}))
        if (cell.bytes.find("  ") != std::string::npos) shown.cell = cell.bytes;  // the date column
    frame->Dispatch(command::kSelectAll);
    frame->Dispatch(command::kCopyTextMenu);
    shown.clipboard = clipboard.text;
    dialogs.saveAnswers = {dir.Path() / tableName};
    frame->Dispatch(command::kSaveAsText);
    shown.table = test::ReadFileText(dir.Path() / tableName);
    return shown;
  };
  const Shown twoDigits = show("two.TXT");
  EXPECT_EQ(twoDigits.cell.find("2002"), std::string::npos) << twoDigits.cell;
  EXPECT_NE(twoDigits.cell.find("/02  "), std::string::npos) << twoDigits.cell;

  settings.yearDigits = 4;
  StartFrame();
  const Shown fourDigits = show("four.TXT");
  EXPECT_NE(fourDigits.cell.find("/2002  "), std::string::npos) << fourDigits.cell;
  for (const std::string* text : {&fourDigits.clipboard, &fourDigits.table}) {
    EXPECT_NE(text->find(fourDigits.cell), std::string::npos) << *text;
    EXPECT_EQ(text->find(twoDigits.cell), std::string::npos) << *text;
  }
  EXPECT_NE(twoDigits.table.find(twoDigits.cell), std::string::npos) << twoDigits.table;
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(ListEditCommandsTest, TheSavedTextTableAndTheClipboardTextAreTheSameInEitherLanguage) {
  ListWindowWidget* list = OpenVisitedLinks();
  ASSERT_NE(list, nullptr);
  const auto saveAndCopy = [&](const char* name) {
    dialogs.saveAnswers = {dir.Path() / name};
    frame->Dispatch(command::kSaveAsText);
    frame->Dispatch(command::kSelectAll);
    frame->Dispatch(command::kCopyTextMenu);
    return std::pair(test::ReadFileText(dir.Path() / name), clipboard.text);
  };
  const auto japanese = saveAndCopy("ja.TXT");
  ApplyLanguage(UiLanguage::English);
  test::PumpEvents();
  const auto english = saveAndCopy("en.TXT");
  ApplyLanguage(UiLanguage::Japanese);
  // The code page 932 titles, whatever the interface shows.
  EXPECT_NE(japanese.first.find(KindTableOf(DocKind::VL).titles[0]), std::string::npos);
  EXPECT_NE(japanese.second.find(KindTableOf(DocKind::VL).titles[0]), std::string::npos);
  EXPECT_EQ(english.first, japanese.first);
  EXPECT_EQ(english.second, japanese.second);
}

// The menu's export: the form by the chosen file's extension, the selected rows or all.
TEST_F(ListEditCommandsTest, ExportWritesTheSelectedRowsOrAllInTheChosenForm) {
  ListWindowWidget* list = OpenVisitedLinks();
  ASSERT_NE(list, nullptr);
  const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  emit frame->Actions().Popups(MenuKind::Most)[0]->aboutToShow();
  const QAction* item = frame->Actions().MenuAction(command::kExport);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(item->text().toStdString().substr(0, std::string("エクスポート(&E)...").size()), "エクスポート(&E)...");

  dialogs.saveAnswers = {dir.Path() / "all.jsonl", dir.Path() / "all.TXT", dir.Path() / "saved.TXT"};
  frame->Dispatch(command::kExport);
  frame->Dispatch(command::kExport);
  frame->Dispatch(command::kSaveAsText);
  ASSERT_EQ(dialogs.saveRequests.size(), 3u);
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, "VLINK4.csv");
  EXPECT_EQ(dialogs.saveRequests[0].filters[0].pattern, "*.csv");
  EXPECT_TRUE(dialogs.saveRequests[0].extensionFollowsFilter);
  const std::string all = test::ReadFileText(dir.Path() / "all.jsonl");
  EXPECT_EQ(lines(all), 4);
  EXPECT_TRUE(all.starts_with("{\"time\":")) << all;
  EXPECT_EQ(test::ReadFileText(dir.Path() / "all.TXT"), test::ReadFileText(dir.Path() / "saved.TXT"));

  ClickRow(*list, 1);
  dialogs.saveAnswers = {dir.Path() / "one.csv"};
  frame->Dispatch(command::kExport);
  const std::string one = test::ReadFileText(dir.Path() / "one.csv");
  EXPECT_EQ(lines(one), 2) << one;
  EXPECT_TRUE(one.starts_with("time,time_seconds,url,relative_links\r\n")) << one;
  EXPECT_EQ(sink.texts, std::vector<std::string>{});
  EXPECT_FALSE(Title(*list).ends_with("*"));
}

class CacheEditTest : public ListEditCommandsTest {
 protected:
  ListWindowWidget* OpenCache() {
    cache.Write("opr00001.htm", test::kHtmlContent);
    cache.Write("opr00002.gif", test::kGifContent);
    cache.Write("DCACHE4.URL", test::CacheIndexBuilder()
                                   .Entry({"http://h/page.html", "opr00001.htm", "text/html", 11, 12})
                                   .Entry({"http://h/img/logo.gif", "opr00002.gif", "image/gif", 21, 22})
                                   .Build());
    return Open(command::kOpenCache, cache.IndexPath());
  }

  std::string NameOfRow(const ListWindowWidget& list, uint32_t row) {
    const FormatContext context;
    const std::unique_ptr<RowFormatter> formatter = MakeRowFormatter(DocKind::Ca, context);
    const ListDocument& document = list.View().Document();
    return formatter->ColumnText(document.Image(), document.index[row] & OffsetMask, 1).value_or("");
  }

  test::CacheFolder cache;
};

TEST_F(CacheEditTest, ShiftDelDeletesTheRecordAndItsCachedFileOnlyWithoutTheBrowser) {
  ListWindowWidget* list = OpenCache();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->View().Window().recordCount, 2u);
  const std::string first = NameOfRow(*list, 0);
  const std::string second = NameOfRow(*list, 1);
  ClickRow(*list, 0);

  processes.names = {"bash", "OPERA.EXE"};
  frame->Actions().ShortcutAction(command::kDeleteFiles)->trigger();
  frame->Dispatch(command::kDelete);  // Del alone never deletes in a cache window
  EXPECT_EQ(list->View().Window().recordCount, 2u);
  EXPECT_TRUE(std::filesystem::exists(cache.Path() / first));

  processes.names = {"bash"};
  questions.deleteAnswer = false;  // No deletes nothing
  frame->Actions().ShortcutAction(command::kDeleteFiles)->trigger();
  EXPECT_EQ(questions.deleteQuestions, std::vector<size_t>{1});
  EXPECT_EQ(list->View().Window().recordCount, 2u);
  EXPECT_TRUE(std::filesystem::exists(cache.Path() / first));
  EXPECT_FALSE(Title(*list).ends_with("*"));

  questions.deleteAnswer = true;
  frame->Actions().ShortcutAction(command::kDeleteFiles)->trigger();
  EXPECT_EQ(list->View().Window().recordCount, 1u);
  EXPECT_EQ(NameOfRow(*list, 0), second);
  EXPECT_FALSE(std::filesystem::exists(cache.Path() / first));
  EXPECT_TRUE(std::filesystem::exists(cache.Path() / second));
  EXPECT_TRUE(std::filesystem::exists(cache.IndexPath()));
  EXPECT_TRUE(Title(*list).ends_with("*"));

  // Files deleted on disk cannot come back: a cache window keeps no steps.
  frame->Actions().ShortcutAction(command::kUndo)->trigger();
  EXPECT_EQ(list->View().Window().recordCount, 1u);
}

TEST_F(CacheEditTest, ShiftDelKeepsASharedFileStillInUseAndSaysWhatItKept) {
  cache.Write("g_0000/opr00001.tmp", test::ContainerFile({{1, "first"}, {2, "second"}}));
  cache.Write("dcache4.url", test::LaterIndex({
                                 {"http://h/1", "g_0000/opr00001.tmp", 1, {}, {}, {}, 0, 0, 0},
                                 {"http://h/2", "g_0000/opr00001.tmp", 2, {}, {}, {}, 0, 0, 0},
                                 {"http://h/3", {}, {}, "inline", {}, {}, 0, 0, 0},
                             }));
  ListWindowWidget* list = Open(command::kOpenCache, cache.Path() / "dcache4.url");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->View().Window().recordCount, 3u);
  ClickRow(*list, 0);
  frame->Actions().ShortcutAction(command::kDeleteFiles)->trigger();
  EXPECT_EQ(list->View().Window().recordCount, 2u);
  EXPECT_TRUE(std::filesystem::exists(cache.Path() / "g_0000/opr00001.tmp"));
  EXPECT_EQ(sink.texts, std::vector<std::string>{FormatMessage(kSharedFilesKept, "1")});

  sink.texts.clear();
  frame->Dispatch(command::kSelectAll);
  frame->Actions().ShortcutAction(command::kDeleteFiles)->trigger();
  EXPECT_EQ(questions.deleteQuestions, (std::vector<size_t>{1, 2}));  // the count of the selected rows
  EXPECT_EQ(list->View().Window().recordCount, 0u);
  EXPECT_FALSE(std::filesystem::exists(cache.Path() / "g_0000/opr00001.tmp"));
  EXPECT_EQ(sink.texts, std::vector<std::string>{FormatMessage(kInlineBodiesKept, "1")});
}

TEST_F(CacheEditTest, CopyingASlotOutWritesItsBodyUnderTheTypesExtension) {
  cache.Write("g_0000/opr00001.tmp", test::ContainerFile({{1, "first"}, {2, std::string(test::kHtmlContent)}}));
  cache.Write("dcache4.url", test::LaterIndex({{"http://h/", "g_0000/opr00001.tmp", 2, {}, {}, {}, 0, 0, 0}}));
  ListWindowWidget* list = Open(command::kOpenCache, cache.Path() / "dcache4.url");
  ASSERT_NE(list, nullptr);
  ClickRow(*list, 0);
  const std::filesystem::path destination = dir.Path() / "page.htm";
  dialogs.saveAnswers = {destination};
  frame->Dispatch(command::kCopyCachedFiles);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].dialogTitle, "g_0000/opr00001.tmp#2 をコピー:");
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, "opr00001.htm");
  EXPECT_EQ(test::ReadFileText(destination), test::kHtmlContent);
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

TEST_F(CacheEditTest, CopyingCachedFilesOutShowsOneDialogPerRecord) {
  ListWindowWidget* list = OpenCache();
  ASSERT_NE(list, nullptr);
  std::filesystem::create_directories(dir.Path() / "out");
  frame->Dispatch(command::kSelectAll);
  const std::filesystem::path destination = dir.Path() / "out" / "copy.bin";
  dialogs.saveAnswers = {std::nullopt, destination};  // the first is cancelled
  frame->Dispatch(command::kCopyCachedFiles);

  ASSERT_EQ(dialogs.saveRequests.size(), 2u);
  EXPECT_EQ(dialogs.saveRequests[0].dialogTitle, NameOfRow(*list, 0) + " をコピー:");
  EXPECT_EQ(dialogs.saveRequests[1].dialogTitle, NameOfRow(*list, 1) + " をコピー:");
  for (const SaveDialogRequest& request : dialogs.saveRequests) {
    ASSERT_EQ(request.filters.size(), 3u);
    EXPECT_EQ(request.filters[1].pattern, "*.gif;*.jpg;*.jpe;*.png");
    if (request.dialogTitle.starts_with("opr00002.gif")) {
      EXPECT_EQ(request.proposedName, "img_logo.gif");
    }
  }
  EXPECT_EQ(test::ReadFileText(destination), test::ReadFileText(cache.Path() / NameOfRow(*list, 1)));
  EXPECT_EQ(settings.casPath, FolderSetting(destination));
  EXPECT_FALSE(Title(*list).ends_with("*"));
  EXPECT_TRUE(sink.texts.empty()) << sink.texts.front();
}

}  // namespace
}  // namespace kemx
