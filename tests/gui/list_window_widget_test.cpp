#include "list_window_widget.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include "document/open_document.h"
#include "formats/kind_tables.h"
#include "gui/gui_test_app.h"
#include "column_title_text.h"
#include "list_painter.h"
#include "frame_options_host.h"
#include "list_window_factory.h"
#include "shell/file_helpers.h"
#include "support/gui_fixtures.h"
#include "support/temp_dir.h"
#include "support/vlgh_fixtures.h"
#include "text_viewer_widget.h"
#include "tools/dump_session.h"
#include "ui_language.h"

namespace kemx {
namespace {

class RecordingSink final : public MessageSink {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

class ListWindowWidgetTest : public ::testing::Test {
 protected:
  ListWindowWidgetTest() : app(test::GuiApp()), display(settings), windows(area, settings) {
    area.resize(900, 600);
    area.show();
  }

  ListWindowWidget* OpenVisitedLinks(int records) {
    std::vector<std::string> urls;
    for (int i = 0; i < records; ++i) urls.push_back("http://site" + std::to_string(i) + ".example/");
    return OpenWindow(DocKind::VL, dir.Write("VLINK4.DAT", test::VisitedLinksFile(urls)));
  }

  ListWindowWidget* OpenWindow(DocKind kind, const std::filesystem::path& path) {
    NoProgress progress;
    OpenOutcome opened = OpenDocument(kind, path, PathText(path.filename()), "", settings, context, progress);
    if (!opened.opened) {
      ADD_FAILURE() << PathText(path) << " did not open";
      return nullptr;
    }
    ListWindowFactory factory(area, windows, settings, display, sink);
    ListWindowWidget* list = factory.Create(std::move(*opened.opened), path);
    list->parentWidget()->setGeometry(0, 0, 800, 500);
    test::PumpEvents();
    return list;
  }

  void Mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A move names no button of its own; a press or release names the left one.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(&target, &event);
  }

  QApplication& app;
  test::TempDir dir;
  Settings settings;
  FormatContext context;
  DisplayResources display;
  QMdiArea area;
  MdiWindowCommands windows;
  RecordingSink sink;
};

TEST_F(ListWindowWidgetTest, DraggingAColumnBorderStoresTheNewWidth) {
  ListWindowWidget* list = OpenVisitedLinks(3);
  ASSERT_NE(list, nullptr);
  QWidget& viewport = *list->viewport();
  const int y = list->View().Metrics().rowHeight / 2;
  const int border = settings.Widths(DocKind::VL)[0];  // 153: the right edge of column 0

  Mouse(viewport, QEvent::MouseMove, {border - 1, y}, Qt::NoButton);
  EXPECT_EQ(viewport.cursor().shape(), Qt::BitmapCursor);  // SHIFT1 over the border
  Mouse(viewport, QEvent::MouseButtonPress, {border - 1, y}, Qt::LeftButton);
  Mouse(viewport, QEvent::MouseMove, {border + 29, y}, Qt::LeftButton);
  test::PumpEvents();
  Mouse(viewport, QEvent::MouseButtonRelease, {border + 29, y}, Qt::NoButton);
  EXPECT_EQ(settings.Widths(DocKind::VL)[0], border + 30);
  EXPECT_FALSE(list->View().Window().resizeLineShown);

  // Past the column's left edge the width ends at 0, never below.
  const int newBorder = border + 30;
  Mouse(viewport, QEvent::MouseButtonPress, {newBorder, y}, Qt::LeftButton);
  Mouse(viewport, QEvent::MouseButtonRelease, {-40, y}, Qt::NoButton);
  EXPECT_EQ(settings.Widths(DocKind::VL)[0], 0);
  EXPECT_TRUE(sink.texts.empty());
}

TEST_F(ListWindowWidgetTest, ADoubleClickOnABorderFitsTheColumnToItsTextsOnScreen) {
  const QString wideVisible = QStringLiteral("A title a good deal wider than the column");
  const QString belowTheWindow(300, QLatin1Char('W'));
  struct Case {
    const char* name;
    QString visibleTitle;  // row 2's; the others are "t0", "t1", ...
    bool sorted;           // by the title, so the header shows the arrow too
  } cases[] = {
      {"a wide cell", wideVisible, false}, {"the header's title", "t2", false}, {"title and arrow", "t2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string history;
    for (int i = 0; i < 60; ++i) {
      const QString title = i == 2 ? c.visibleTitle : i == 59 ? belowTheWindow : QStringLiteral("t%1").arg(i);
      history += test::HistoryRecord(title.toStdString(), "http://site" + std::to_string(i) + ".example/",
                                     std::to_string(1000000000 + i));
    }
    settings = Settings{};
    ListWindowWidget* list = OpenWindow(DocKind::GH, dir.Write("GLOBAL.DAT", history));
    ASSERT_NE(list, nullptr);
    QWidget& viewport = *list->viewport();
    const int y = list->View().Metrics().rowHeight / 2;
    // Column 1, タイトル: its border lies in the window.
    const int border = settings.Widths(DocKind::GH)[0] + settings.Widths(DocKind::GH)[1];
    if (c.sorted) {
      Mouse(viewport, QEvent::MouseButtonPress, {border - 50, y}, Qt::LeftButton);
      Mouse(viewport, QEvent::MouseButtonRelease, {border - 50, y}, Qt::NoButton);
      ASSERT_EQ(SortColumnOf(list->View().Window().sortKey), 2);
    }
    // As the system sends a double click: press, release, double click, release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
      Mouse(viewport, type, {border - 1, y}, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    test::PumpEvents();

    const int fitted = settings.Widths(DocKind::GH)[1];
    EXPECT_EQ(list->View().Window().columnWidth[1], fitted);
    const QFontMetricsF metrics(display.font);
    const int textWidth = fitted - display.metrics.aveCharWidth / 2;  // the row text starts half a character in
    EXPECT_LE(metrics.horizontalAdvance(c.visibleTitle), textWidth);
    EXPECT_LT(fitted, metrics.horizontalAdvance(belowTheWindow));
    const SortIndicator indicator = c.sorted ? SortIndicator::Ascending : SortIndicator::None;
    const QString header = ColumnTitleOnScreen(KindTableOf(DocKind::GH).titles[1], display.titleDecoder);
    const QRect titleRect =
        TitleRectBesideSortArrow(*list->style(), {0, 0, fitted, display.metrics.rowHeight}, false, indicator);
    EXPECT_LE(metrics.horizontalAdvance(header), titleRect.width());
    if (c.visibleTitle != wideVisible) {  // the header decides: no wider than it needs
      EXPECT_GT(metrics.horizontalAdvance(header),
                TitleRectBesideSortArrow(*list->style(), {0, 0, fitted - 1, display.metrics.rowHeight}, false,
                                         indicator).width() - 1);
    }
    EXPECT_TRUE(sink.texts.empty());
    list->parentWidget()->close();
    test::PumpEvents();
  }
}

TEST_F(ListWindowWidgetTest, AClickSelectsTheRowAndTheSelectionIsPainted) {
  ListWindowWidget* list = OpenVisitedLinks(4);
  ASSERT_NE(list, nullptr);
  const ListMetrics& metrics = list->View().Metrics();
  const QPoint row1(40, metrics.rowHeight + metrics.lineHeight + 2);
  Mouse(*list->viewport(), QEvent::MouseButtonPress, row1, Qt::LeftButton);
  Mouse(*list->viewport(), QEvent::MouseButtonRelease, row1, Qt::NoButton);
  const RecordIndex& index = list->View().Document().index;
  EXPECT_FALSE(index[0] & SelectedBit);
  EXPECT_TRUE(index[1] & SelectedBit);

  const QImage image = list->viewport()->grab().toImage();
  const int middle = metrics.rowHeight + metrics.lineHeight + metrics.lineHeight / 2;
  EXPECT_EQ(image.pixelColor(1, middle), list->palette().color(QPalette::Highlight));
  EXPECT_EQ(image.pixelColor(1, middle + metrics.lineHeight), list->palette().color(QPalette::Base));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));  // the header cell's outline
}

TEST_F(ListWindowWidgetTest, AClickOnAHeaderCellSortsOnlyWhenReleasedInside) {
  ListWindowWidget* list = OpenVisitedLinks(5);
  ASSERT_NE(list, nullptr);
  QWidget& viewport = *list->viewport();
  const int y = list->View().Metrics().rowHeight / 2;
  const QPoint site(settings.Widths(DocKind::VL)[0] + settings.Widths(DocKind::VL)[1] + 40, y);  // サイト
  Mouse(viewport, QEvent::MouseButtonPress, site, Qt::LeftButton);
  Mouse(viewport, QEvent::MouseMove, {10, y}, Qt::LeftButton);
  Mouse(viewport, QEvent::MouseButtonRelease, {10, y}, Qt::NoButton);
  EXPECT_EQ(list->View().Window().sortKey, 0);
  Mouse(viewport, QEvent::MouseButtonPress, site, Qt::LeftButton);
  Mouse(viewport, QEvent::MouseButtonRelease, site, Qt::NoButton);
  EXPECT_EQ(SortColumnOf(list->View().Window().sortKey), 3);
  EXPECT_TRUE(sink.texts.empty());
}

TEST_F(ListWindowWidgetTest, TheSortColumnsHeaderShowsTheStylesArrowForItsDirection) {
  ListWindowWidget* list = OpenVisitedLinks(5);
  ASSERT_NE(list, nullptr);
  QWidget& viewport = *list->viewport();
  const int rowHeight = list->View().Metrics().rowHeight;
  const std::array<int, kMaxColumns>& widths = settings.Widths(DocKind::VL);
  const QRect sortedCell(0, 0, widths[0], rowHeight);
  const QRect otherCell(widths[0], 0, widths[1], rowHeight);
  const auto header = [&](const QRect& cell) { return viewport.grab().toImage().copy(cell); };
  const auto click = [&] {
    Mouse(viewport, QEvent::MouseButtonPress, {40, rowHeight / 2}, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, {40, rowHeight / 2}, Qt::NoButton);
    test::PumpEvents();
  };
  const QImage unsorted = header(sortedCell);
  const QImage otherUnsorted = header(otherCell);
  click();
  const QImage ascending = header(sortedCell);
  click();
  const QImage descending = header(sortedCell);
  EXPECT_TRUE(IsDescending(list->View().Window().sortKey));
  EXPECT_NE(ascending, unsorted);
  EXPECT_NE(descending, ascending);
  EXPECT_NE(descending, unsorted);
  EXPECT_EQ(header(otherCell), otherUnsorted);  // no arrow on a column the rows are not sorted by
}

TEST_F(ListWindowWidgetTest, ClosingReportsToTheWindowManagement) {
  settings.docTile = 1;
  ListWindowWidget* first = OpenVisitedLinks(2);
  ListWindowWidget* second = OpenVisitedLinks(2);
  ASSERT_TRUE(first && second);
  test::PumpEvents();
  EXPECT_EQ(windows.ChildWindowCount(), 2);
  first->parentWidget()->close();
  test::PumpEvents();
  EXPECT_EQ(windows.ChildWindowCount(), 1);
  // The one left is tiled over the whole area.
  EXPECT_EQ(second->parentWidget()->geometry(), QRect(QPoint(0, 0), area.contentsRect().size()));
}

TEST_F(ListWindowWidgetTest, ApplyingANewFontRelaysOutEveryListWindow) {
  ListWindowWidget* list = OpenVisitedLinks(2);
  ASSERT_NE(list, nullptr);
  CodePageService codePages(settings, context, sink, dir.Path());
  IniFile ini;
  FrameOptionsHost host(settings, context, codePages, display, windows, ini, dir.Path() / "KMX.INI", sink);
  const int before = list->View().Metrics().lineHeight;
  settings.fHeight = 34;
  host.ApplyFont();
  test::PumpEvents();
  EXPECT_GT(list->View().Metrics().lineHeight, before);
  EXPECT_EQ(list->View().Metrics().lineHeight, display.metrics.lineHeight);
  EXPECT_EQ(list->viewport()->font().pixelSize(), 34);
  host.WriteAllSettings();
  EXPECT_EQ(IniFile::Load(dir.Path() / "KMX.INI").GetInt("KEMX", "FHeight", 0), 34);
}

TEST_F(ListWindowWidgetTest, SettingsTheOptionsCannotWriteAreReported) {
  CodePageService codePages(settings, context, sink, dir.Path());
  IniFile ini;
  const auto settingsPath = dir.Write("FILE", std::string("a file")) / "KMX.INI";
  FrameOptionsHost host(settings, context, codePages, display, windows, ini, settingsPath, sink);
  host.WriteAllSettings();
  EXPECT_EQ(sink.texts, std::vector<std::string>{PathText(settingsPath) + " への書き込みエラー"});
}

struct HeaderCase {
  const char* name;
  uint16_t flags;
  QPalette::ColorRole topLeftInner;
  QPalette::ColorRole bottomRightInner;
};

TEST(DrawHeaderCellTest, RaisedOrPressedFaceInsideABlackOutline) {
  test::GuiApp();
  const HeaderCase cases[] = {{"raised", 0, QPalette::Light, QPalette::Dark},
                              {"pressed", kHeaderPressed, QPalette::Dark, QPalette::Light}};
  QPalette palette;
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, Qt::darkGray);
  palette.setColor(QPalette::Button, Qt::lightGray);
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    DrawHeaderCell(painter, palette, *QApplication::style(), {0, 0, 60, 20}, c.flags, QString(), SortIndicator::None);
    painter.end();
    for (QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 19), QPoint(59, 19)})
      EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 1), palette.color(c.topLeftInner));
    EXPECT_EQ(image.pixelColor(58, 18), palette.color(c.bottomRightInner));
    EXPECT_EQ(image.pixelColor(30, 10), palette.color(QPalette::Button));
  }
}

// One cell of `bytes` painted with Unicode display on or off.
QImage PaintedCell(const std::string& bytes, bool converted, bool unicodeDisplay) {
  const CellTextDecoder cells(128, unicodeDisplay);
  const CellTextDecoder titles(128);
  PaintPlan plan;
  plan.area = {0, 0, 120, 20};
  CellPaint cell;
  cell.cellRect = plan.area;
  cell.textRect = plan.area;
  cell.text = bytes;
  cell.converted = converted;
  plan.cells.push_back(cell);
  QImage image(120, 20, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setFont(QFont(QStringLiteral("IPAPGothic"), 12));
  ListPainter(painter, QPalette(), *QApplication::style(), cells, titles).Paint(plan);
  painter.end();
  return image;
}

TEST(ListPainterTest, AUtf8CellIsPaintedAsUnicodeUnlessConvertedOrSwitchedOff) {
  test::GuiApp();
  const std::string utf8 = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
  const QImage unicode = PaintedCell("\x93\xFA\x96\x7B", false, true);  // 日本 in code page 932
  EXPECT_EQ(PaintedCell(utf8, false, true), unicode);
  EXPECT_NE(PaintedCell(utf8, true, true), unicode);
  EXPECT_NE(PaintedCell(utf8, false, false), unicode);
  EXPECT_EQ(PaintedCell(utf8, false, false), PaintedCell(utf8, true, true));
}

}  // namespace
}  // namespace kemx

namespace kemx {
namespace {

TEST_F(ListWindowWidgetTest, RightClicksOpenAtMostTwoDetailWindows) {
  ListWindowWidget* list = OpenVisitedLinks(5);
  ASSERT_NE(list, nullptr);
  const ListMetrics& metrics = list->View().Metrics();
  const auto rightClick = [&](int row) {
    const QPoint at(40, metrics.rowHeight + row * metrics.lineHeight + 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    test::PumpEvents();
  };
  rightClick(9);  // below the last record: nothing
  EXPECT_TRUE(list->DetailWindows().empty());
  rightClick(2);
  ASSERT_EQ(list->DetailWindows().size(), 1u);
  EXPECT_EQ(list->DetailWindows()[0]->windowTitle(), QStringLiteral("VLINK4.DAT  行 3"));
  EXPECT_EQ(list->View().Window().topRow + list->View().Window().focusRowOffset, 2);
  rightClick(3);
  rightClick(4);  // both slots in use
  EXPECT_EQ(list->DetailWindows().size(), 2u);
  list->DetailWindows()[0]->close();
  test::PumpEvents();
  rightClick(4);
  EXPECT_EQ(list->DetailWindows().size(), 2u);

  // In English the titles of the details are the header's, and the caption is English.
  const auto detailText = [&] {
    list->DetailWindows()[0]->close();
    test::PumpEvents();
    rightClick(1);
    return std::string(static_cast<TextViewerWidget*>(list->DetailWindows().back())->State().Text());
  };
  const std::string anchor(KindTableOf(DocKind::VL).titles[3]);  // アンカー, code page 932
  EXPECT_NE(detailText().find(anchor), std::string::npos);
  ApplyLanguage(UiLanguage::English);
  const std::string english = detailText();
  EXPECT_EQ(list->DetailWindows().back()->windowTitle(), QStringLiteral("VLINK4.DAT  row 2"));
  ApplyLanguage(UiLanguage::Japanese);
  EXPECT_EQ(english.find(anchor), std::string::npos) << english;
  EXPECT_NE(english.find("Anchor"), std::string::npos) << english;
}

}  // namespace
}  // namespace kemx

namespace kemx {
namespace {

std::vector<uint32_t> SelectedRowsOf(const ListWindowWidget& list) {
  std::vector<uint32_t> rows;
  const ListDocument& document = list.View().Document();
  for (uint32_t row = 0; row < document.recordCount; ++row)
    if (document.index[row] & SelectedBit) rows.push_back(row);
  return rows;
}

class ListSelectionGuiTest : public ListWindowWidgetTest {
 protected:
  QPoint RowPoint(int row) const {
    const ListMetrics& metrics = list->View().Metrics();
    return {40, metrics.rowHeight + row * metrics.lineHeight + 2};
  }
  void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(*list->viewport(), QEvent::MouseButtonPress, RowPoint(row), Qt::LeftButton, modifiers);
    Mouse(*list->viewport(), QEvent::MouseButtonRelease, RowPoint(row), Qt::NoButton, modifiers);
    test::PumpEvents();
  }
  std::vector<uint32_t> Rows(uint32_t first, uint32_t last) {
    std::vector<uint32_t> rows;
    for (uint32_t row = first; row <= last; ++row) rows.push_back(row);
    return rows;
  }
  void SetUp() override { list = OpenVisitedLinks(20); }

  ListWindowWidget* list = nullptr;
};

TEST_F(ListSelectionGuiTest, ShiftAndControlClicks) {
  ASSERT_NE(list, nullptr);
  Click(5);
  Click(9, Qt::ShiftModifier);
  EXPECT_EQ(SelectedRowsOf(*list), Rows(5, 9));
  Click(2, Qt::ShiftModifier);  // row 9 is selected: rows 2 to 8 join, nothing is dropped
  EXPECT_EQ(SelectedRowsOf(*list), Rows(2, 9));
  Click(4, Qt::ControlModifier);
  std::vector<uint32_t> expected = Rows(2, 9);
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(SelectedRowsOf(*list), expected);
  Click(5);
  EXPECT_EQ(SelectedRowsOf(*list), std::vector<uint32_t>{5});
}

TEST_F(ListSelectionGuiTest, DraggingDownAndBackLeavesTheRowsUpToThePointer) {
  ASSERT_NE(list, nullptr);
  QWidget& viewport = *list->viewport();
  Mouse(viewport, QEvent::MouseButtonPress, RowPoint(3), Qt::LeftButton);
  Mouse(viewport, QEvent::MouseMove, RowPoint(7), Qt::LeftButton);
  Mouse(viewport, QEvent::MouseMove, RowPoint(5), Qt::LeftButton);
  Mouse(viewport, QEvent::MouseButtonRelease, RowPoint(5), Qt::NoButton);
  test::PumpEvents();
  EXPECT_EQ(SelectedRowsOf(*list), Rows(3, 5));
}

TEST_F(ListSelectionGuiTest, KeysMoveTheFocusAndShiftDownTogglesRows) {
  ASSERT_NE(list, nullptr);
  list->setFocus();
  // Each key's follow-up events run before the next key, as posted messages would.
  const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    test::PressKey(*list, key, {}, modifiers);
    test::PumpEvents();
  };
  press(Qt::Key_Down);
  press(Qt::Key_Space);
  EXPECT_EQ(SelectedRowsOf(*list), std::vector<uint32_t>{1});
  press(Qt::Key_Down, Qt::ShiftModifier);  // toggles row 1 off, then moves on
  press(Qt::Key_Down, Qt::ShiftModifier);  // toggles row 2 on
  EXPECT_EQ(SelectedRowsOf(*list), std::vector<uint32_t>{2});
  EXPECT_EQ(list->View().Window().topRow + list->View().Window().focusRowOffset, 3);
  // Tab to the header, then Enter on the first cell sorts by it.
  press(Qt::Key_Tab);
  press(Qt::Key_Return);
  EXPECT_EQ(SortColumnOf(list->View().Window().sortKey), 1);
}

TEST_F(ListWindowWidgetTest, AHistoryWithoutTimesOpensAsInKemxDump) {
  const auto path = dir.Write("GLOBAL.DAT", test::HistoryRecord("a", "http://a.example/", "") +
                                                test::HistoryRecord("b", "http://b.example/", ""));
  Messages messages;
  EXPECT_NE(DumpSession::Open(DocKind::GH, path, settings, dir.Path(), messages), nullptr);
  ListWindowWidget* list = OpenWindow(DocKind::GH, path);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->View().Window().historyOrder, -1);
  EXPECT_EQ(list->View().Document().recordCount, 2u);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(sink.texts.empty());
}

}  // namespace
}  // namespace kemx
