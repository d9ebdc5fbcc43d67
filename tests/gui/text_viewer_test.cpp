/*
 * Drives TextViewerWidget with key presses, mouse events and command numbers, and reads the
 * outcome back from the clipboard, the scroll bar and the widget's state. The later tests reach
 * the same widget through QuickReference and RecordDetailWindows, which allow five and two open
 * windows at a time. The clipboard belongs to the whole process, so each copying test compares it
 * right after its own copy command.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

#include "command_numbers.h"
#include "gui_test_app.h"
#include "formats/cookies/cookie_formatter.h"
#include "quick_reference.h"
#include "record_detail.h"
#include "support/cookie_builder.h"
#include "support/edit_documents.h"
#include "support/vlgh_fixtures.h"
#include "support/recording_sink.h"
#include "support/temp_dir.h"
#include "text_viewer_widget.h"

namespace kemx {
namespace {

// 日本語テキスト CR LF 二行目です CR LF, in code page 932.
const std::string kText =
    "\x93\xFA\x96\x7B\x8C\xEA\x83\x65\x83\x4C\x83\x58\x83\x67\r\n"
    "\x93\xF1\x8D\x73\x96\xDA\x82\xC5\x82\xB7\r\n";

class TextViewerTest : public testing::Test {
 protected:
  // The fixture only observes the viewer: the QPointer turns null when the widget is deleted,
  // which the Escape test relies on. The callback captures this and records the direction of each
  // focus move.
  TextViewerWidget& OpenViewer(const std::string& text) {
    viewer = new TextViewerWidget(text, TextEncoding::ShiftJis, QStringLiteral("test"), display, owner,
                                  TextViewerWidget::Maximise::Allowed,
                                  [this](const QWidget* from, bool forward) { focusMoves.push_back(forward); });
    viewer->resize(600, 300);
    viewer->show();
    test::PumpEvents();
    return *viewer;
  }

  // The position is in viewport coordinates, because a scroll area gets its mouse input through
  // the viewport. buttons is the state after the event: LeftButton for a press or a drag, NoButton
  // for a release.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, viewer->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewer->viewport(), &event);
  }

  static QString Clipboard() { return QApplication::clipboard()->text(); }

  QApplication& app = test::GuiApp();  // before any font is made
  Settings settings;
  // Built from settings, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  DisplayResources display{settings};
  QWidget owner;
  QPointer<TextViewerWidget> viewer;
  std::vector<bool> focusMoves;
};

TEST_F(TextViewerTest, CopiesAKeyboardSelectionOfWholeCharacters) {
  TextViewerWidget& window = OpenViewer(kText);
  EXPECT_EQ(window.objectName(), QStringLiteral("RBwindow"));
  QApplication::clipboard()->setText(QStringLiteral("before"));
  window.ReceiveCommand(command::kCopyTextKey);  // nothing selected: the clipboard stays
  EXPECT_EQ(Clipboard(), QStringLiteral("before"));

  // Two steps select two characters of two bytes each, so the copy has to be 日本 and not half of
  // it.
  test::PressKey(window, Qt::Key_Right, {}, Qt::ShiftModifier);
  test::PressKey(window, Qt::Key_Right, {}, Qt::ShiftModifier);
  window.ReceiveCommand(command::kCopyTextKey);
  EXPECT_EQ(Clipboard(), QStringLiteral("日本"));

  test::PressKey(window, Qt::Key_Home);
  // From the start of the first line to the start of the second, so the line end is part of the
  // selection. It is compared as a single \n, although kText holds CR LF.
  test::PressKey(window, Qt::Key_Down, {}, Qt::ShiftModifier);
  window.ReceiveCommand(command::kCopyTextMenu);
  EXPECT_EQ(Clipboard(), QStringLiteral("日本語テキスト\n"));
}

TEST_F(TextViewerTest, CopiesAMouseSelection) {
  TextViewerWidget& window = OpenViewer(kText);
  const int line = display.metrics.lineHeight;
  // Two pixels below the top edge of the second line. The drag then runs to the right edge of the
  // viewport, far beyond the text, and still copies no line end.
  Mouse(QEvent::MouseButtonPress, QPoint(0, line + 2), Qt::LeftButton);
  Mouse(QEvent::MouseMove, QPoint(window.viewport()->width() - 1, line + 2), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, QPoint(window.viewport()->width() - 1, line + 2), Qt::NoButton);
  window.ReceiveCommand(command::kCopyTextKey);
  EXPECT_EQ(Clipboard(), QStringLiteral("二行目です"));
}

TEST_F(TextViewerTest, CommandsForTheFocusCycleAndEscapeCloses) {
  TextViewerWidget& window = OpenViewer(kText);
  window.ReceiveCommand(command::kNextWindow);
  window.ReceiveCommand(command::kPreviousWindow);
  EXPECT_EQ(focusMoves, (std::vector<bool>{true, false}));
  test::PressKey(window, Qt::Key_Escape);
  test::PumpEvents();
  // A deferred delete waits for control to return to the event loop, which does not happen inside
  // a test body. It is sent by hand here, so that the QPointer can be checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(viewer.isNull());
}

TEST_F(TextViewerTest, ScrollBarFollowsTheText) {
  std::string text;
  // 200 lines are far more than a window 300 pixels high can show, so the scroll range cannot be
  // empty.
  for (int i = 0; i < 200; ++i) text += "line\r\n";
  TextViewerWidget& window = OpenViewer(text);
  QScrollBar* bar = window.verticalScrollBar();
  EXPECT_EQ(bar->maximum(), window.State().LargestTopLine());
  EXPECT_GT(bar->maximum(), 0);
  // The link is checked both ways: the key moves the text and the bar follows, then the bar moves
  // and the text follows.
  test::PressKey(window, Qt::Key_End, {}, Qt::ControlModifier);
  EXPECT_EQ(bar->value(), bar->maximum());
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(window.State().TopLine(), 0);
  EXPECT_EQ(bar->value(), 0);

  // A larger font shows fewer lines: the range grows with the new layout.
  const int before = bar->maximum();
  // A copy, so display.font keeps its size and only this window changes.
  QFont larger = display.font;
  larger.setPixelSize(display.font.pixelSize() * 3);
  window.setFont(larger);
  EXPECT_GT(bar->maximum(), before);
  EXPECT_EQ(bar->maximum(), window.State().LargestTopLine());
}

TEST_F(TextViewerTest, QuickReferenceOpensFiveWindowsAndReportsTheSixth) {
  test::TempDir folder;
  test::RecordingSink sink;
  // The folder is still empty, so Open has to report the missing file to the sink.
  QuickReference missing(owner, sink, display, folder.Path(), {});
  missing.Open();
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_NE(sink.texts[0].find("KEMXQWK.TXT を開けません"), std::string::npos);

  folder.Write("KEMXQWK.TXT", kText);
  sink.texts.clear();
  QuickReference references(owner, sink, display, folder.Path(), {});
  // Five calls open a window each; the sixth only adds the message.
  for (int i = 0; i < 6; ++i) references.Open();
  EXPECT_EQ(references.Windows().size(), 5u);
  EXPECT_EQ(sink.texts, (std::vector<std::string>{"これ以上クイックリファレンスはありません。ウィンドウ一杯です。"}));
  EXPECT_EQ(references.Windows().front()->windowTitle(), QStringLiteral("KEMXのクイックリファレンス"));

  // Deleting a window from the middle frees its place: the next Open brings the number back to
  // five without a second message.
  delete references.Windows()[2];
  references.Open();
  EXPECT_EQ(references.Windows().size(), 5u);
  EXPECT_EQ(sink.texts.size(), 1u);
}

TEST_F(TextViewerTest, RecordDetailsOpenTwoPerListWindowAndGoWithIt) {
  using test::operator+;
  FormatContext context;
  const CookieFormatter formatter(context);
  ListDocument document;
  document.kind = DocKind::Co;
  const test::Bytes record = test::DomainHeader("com") + test::Cookie(test::CookieFields("id", "42", 0));
  // Twelve zero bytes, the record, and one zero byte behind it. The index holds the record's
  // offset, 12, and an end entry at 12 + record.size(). The document size leaves out the last
  // byte, so it equals that end entry.
  document.image = test::Bytes(12, 0) + record + test::Bytes{0};
  document.index = {12, static_cast<uint32_t>(12 + record.size())};
  document.recordCount = 1;
  document.size = static_cast<uint32_t>(document.image.size() - 1);

  // On the heap because the test deletes it before details goes out of scope, to see that the
  // detail windows go with it.
  auto* listWindow = new QWidget;
  listWindow->move(100, 80);
  listWindow->show();
  RecordDetailWindows details(*listWindow, display, {});
  EXPECT_FALSE(details.Open(document, formatter, 1, "/a/COOKIES4.DAT"));  // no such row
  // The limit counts windows and not rows: the same row may be open twice, and the third call
  // returns false.
  EXPECT_TRUE(details.Open(document, formatter, 0, "/a/COOKIES4.DAT"));
  EXPECT_TRUE(details.Open(document, formatter, 0, "/a/COOKIES4.DAT"));
  EXPECT_FALSE(details.HasFreeSlot());
  EXPECT_FALSE(details.Open(document, formatter, 0, "/a/COOKIES4.DAT"));
  const std::vector<QWidget*> windows = details.Windows();
  ASSERT_EQ(windows.size(), 2u);
  // The caption counts rows from 1, so row 0 reads 行 1, and it shows the file name without its
  // folder.
  EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("COOKIES4.DAT  行 1"));
  EXPECT_EQ(windows[0]->size(), QSize(500, 200));
  EXPECT_EQ(static_cast<TextViewerWidget*>(windows[0])->State().LastLine(), 10);  // ten fields, then the empty line

  QPointer<QWidget> first = windows[0];
  // Deleted directly, without telling details, which must still notice the free slot.
  delete first.data();
  EXPECT_TRUE(details.HasFreeSlot());
  delete listWindow;
  EXPECT_TRUE(details.Windows().empty());
}

TEST_F(TextViewerTest, RecordDetailsShowAUtf8CellAsUnicodeAndAnOldRecordAsBefore) {
  // サイト: the site of a visited page, in UTF-8 (日本語.example/ページ) and in code page 932 (タイトル).
  const std::string utf8Site = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.example/\xE3\x83\x9A\xE3\x83\xBC\xE3\x82\xB8";
  const std::string oldSite = "\x83\x5E\x83\x43\x83\x67\x83\x8B";
  test::EditFixture fixture = test::LoadForEdit(
      DocKind::VL, test::VisitedLinksFile(test::Concat(test::VisitedLink("http://" + utf8Site, 0),
                                                       test::VisitedLink("http://" + oldSite, 0))));
  auto* listWindow = new QWidget;
  listWindow->show();
  RecordDetailWindows details(*listWindow, display, {});
  // Opens a row, takes its text and closes the window again, so that the two slots are free for
  // the next call. The text is copied into a string before the close, because the window's state
  // does not outlast the window.
  const auto open = [&](uint32_t row) {
    EXPECT_TRUE(details.Open(fixture.document, *fixture.formatter, row, "/a/VLINK4.DAT"));
    auto* window = static_cast<TextViewerWidget*>(details.Windows().back());
    const std::string text(window->State().Text());
    window->close();
    test::PumpEvents();
    return text;
  };
  const std::string titleSite = "\x83\x54\x83\x43\x83\x67: ";  // サイト in code page 932

  std::string text = open(0);
  // The titles of this record are UTF-8 as well, so the text of one window has a single encoding.
  EXPECT_NE(text.find("\r\n\xE3\x82\xB5\xE3\x82\xA4\xE3\x83\x88: " + utf8Site + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\xE5\x88\x86\xE9\xA1\x9E: http://\r\n"), std::string::npos);  // 分類 in UTF-8
  // The caret steps over whole UTF-8 characters: the copy is 日 alone.
  EXPECT_TRUE(details.Open(fixture.document, *fixture.formatter, 0, "/a/VLINK4.DAT"));
  auto& window = *static_cast<TextViewerWidget*>(details.Windows().back());
  window.show();
  test::PumpEvents();
  // Two lines down is the third line, the one with サイト.
  test::PressKey(window, Qt::Key_Down);
  test::PressKey(window, Qt::Key_Down);
  test::PressKey(window, Qt::Key_Home);
  // Five characters, but eleven bytes: three kana of three bytes, the colon and the space. Steps
  // of one byte would end inside イ.
  for (int i = 0; i < 5; ++i) test::PressKey(window, Qt::Key_Right);  // past "サイト: "
  test::PressKey(window, Qt::Key_Right, {}, Qt::ShiftModifier);
  window.ReceiveCommand(command::kCopyTextKey);
  EXPECT_EQ(Clipboard(), QString::fromUtf8("日"));
  window.close();
  test::PumpEvents();

  // An old record, and the Unicode display switched off, give the code page 932 text of before.
  EXPECT_NE(open(1).find("\r\n" + titleSite + oldSite + "\r\n"), std::string::npos);
  // details works with the same display, so the next window sees the switch. The cell keeps its
  // UTF-8 bytes, but now stands behind a title in code page 932.
  display.cellDecoder.SetUnicodeDisplay(false);
  text = open(0);
  EXPECT_NE(text.find("\r\n" + titleSite + utf8Site + "\r\n"), std::string::npos);
  delete listWindow;
}

}  // namespace
}  // namespace kemx
