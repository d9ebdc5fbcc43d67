#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/viewer_fakes.h"
#include "viewer/text_viewer_state.h"

namespace kemx {
namespace {

using test::kWrapMargin;

constexpr int kLine = 16;

// 30 numbered lines.
std::string ThirtyLines() {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class TextViewerStateTest : public testing::Test {
 protected:
  // A viewer of `text`, `wrapWidth` pixels of text wide and `rows` lines high.
  TextViewerState& Open(const std::string& text, int wrapWidth = 300, int rows = 5) {
    state = std::make_unique<TextViewerState>(text, font, test::ViewerTestMetrics(), surface);
    surface.state = state.get();
    surface.clientHeight = rows * kLine;
    state->Size(wrapWidth + kWrapMargin, rows * kLine);
    return *state;
  }
  void Press(ViewerKey key, int times = 1, bool shift = false, bool control = false) {
    for (int i = 0; i < times; ++i) state->KeyDown(key, shift, control);
  }
  // The client point of byte `column` of `line` (6 pixels a byte here).
  ViewerPoint PointAt(int line, int column) const {
    return {column * test::FixedWidthMeasure::kNarrow, (line - state->TopLine()) * kLine + 4};
  }

  test::FixedWidthMeasure font;
  test::FakeViewerSurface surface;
  std::unique_ptr<TextViewerState> state;
};

TEST_F(TextViewerStateTest, EmptyTextHasOneLineAndNothingToCopy) {
  TextViewerState& viewer = Open("");
  EXPECT_EQ(viewer.LastLine(), 0);
  Press(ViewerKey::Right, 1, true);
  Press(ViewerKey::Down, 1, true);
  EXPECT_EQ(viewer.CaretOffset(), 0u);
  EXPECT_EQ(viewer.SelectedText(), std::nullopt);
}

TEST_F(TextViewerStateTest, ShiftArrowsSelectAndTurnAroundTheirStart) {
  TextViewerState& viewer = Open("hello world");
  Press(ViewerKey::Right, 2);
  Press(ViewerKey::Right, 2, true);
  EXPECT_EQ(viewer.SelectedText(), "ll");
  EXPECT_EQ(viewer.SelectionDirection(), 1);
  Press(ViewerKey::Left, 3, true);
  EXPECT_EQ(viewer.SelectionStart(), 1u);
  EXPECT_EQ(viewer.SelectionEnd(), 2u);
  EXPECT_EQ(viewer.SelectionDirection(), -1);
  EXPECT_EQ(viewer.SelectedText(), "e");
}

TEST_F(TextViewerStateTest, ShiftEndCollapsesTheSelectionAtTheLineEnd) {
  TextViewerState& viewer = Open("hello world\r\nnext");
  Press(ViewerKey::Right, 2, true);
  const int erasedBefore = surface.erasingInvalidations;
  Press(ViewerKey::End, 1, true);
  EXPECT_FALSE(viewer.HasSelection());
  EXPECT_EQ(viewer.CaretOffset(), 11u);
  EXPECT_EQ(viewer.SelectionDirection(), 0);
  EXPECT_EQ(viewer.CaretX(), 66);
  EXPECT_GT(surface.erasingInvalidations, erasedBefore);
}

TEST_F(TextViewerStateTest, RightAndLeftStepOverWholeCharactersAndLineBreaks) {
  // "aあb", wrapped after the space of "cd ef" onto a second line.
  TextViewerState& viewer = Open("a\x82\xA0" "b cd ef", 50);
  ASSERT_EQ(viewer.Lines().starts, (std::vector<size_t>{0, 7, 10, 11}));
  Press(ViewerKey::Right);
  Press(ViewerKey::Right, 1, true);
  EXPECT_EQ(viewer.SelectedText(), "\x82\xA0");
  Press(ViewerKey::Left);
  EXPECT_EQ(viewer.CaretOffset(), 1u);
  Press(ViewerKey::End);
  Press(ViewerKey::Right);  // from the end of a wrapped line to the start of the next
  EXPECT_EQ(viewer.CaretLine(), 1);
  EXPECT_EQ(viewer.CaretX(), 0);
  Press(ViewerKey::Left);  // and back to the end of the first
  EXPECT_EQ(viewer.CaretLine(), 0);
  EXPECT_EQ(viewer.CaretOffset(), 7u);
}

TEST_F(TextViewerStateTest, DownToAShorterLineEndsAtItsEnd) {
  TextViewerState& viewer = Open("abcdef\r\nab\r\nabcdef");
  Press(ViewerKey::End);
  Press(ViewerKey::Down);
  EXPECT_EQ(viewer.CaretOffset(), 10u);
  EXPECT_EQ(viewer.CaretX(), 12);
  Press(ViewerKey::Down);  // the column does not come back
  EXPECT_EQ(viewer.CaretOffset(), 14u);
}

TEST_F(TextViewerStateTest, PagesAndJumpsScrollAndKeepTheCaretInView) {
  TextViewerState& viewer = Open(ThirtyLines());
  EXPECT_EQ(viewer.LargestTopLine(), 25);
  EXPECT_EQ(surface.scrollRange, 25);
  Press(ViewerKey::Down, 2);
  Press(ViewerKey::PageDown);
  EXPECT_EQ(viewer.TopLine(), 5);
  EXPECT_EQ(viewer.CaretLine(), 7);
  EXPECT_EQ(surface.scrolledPixels, -5 * kLine);
  EXPECT_EQ(surface.scrollPos, 5);
  Press(ViewerKey::End, 1, false, true);
  EXPECT_EQ(viewer.TopLine(), 25);
  EXPECT_EQ(viewer.CaretLine(), 30);
  EXPECT_EQ(viewer.CaretOffset(), viewer.Text().size());
  Press(ViewerKey::Up, 10);  // leaving the top scrolls a line at a time
  EXPECT_EQ(viewer.TopLine(), 20);
  Press(ViewerKey::Home, 1, false, true);
  EXPECT_EQ(viewer.TopLine(), 0);
  EXPECT_EQ(viewer.CaretOffset(), 0u);
  Press(ViewerKey::PageUp);
  EXPECT_EQ(viewer.CaretLine(), 0);
}

TEST_F(TextViewerStateTest, CaretFollowsFocusAndKeys) {
  TextViewerState& viewer = Open("abc\r\ndef");
  EXPECT_FALSE(surface.caret);
  viewer.FocusIn();
  ASSERT_TRUE(surface.caret);
  EXPECT_EQ(surface.caret->x, 1);
  Press(ViewerKey::Down);
  Press(ViewerKey::End);
  EXPECT_EQ(surface.caret->x, 19);
  EXPECT_EQ(surface.caret->y, kLine);
  viewer.FocusOut();
  EXPECT_FALSE(surface.caret);
}

TEST_F(TextViewerStateTest, PaintSplitsLinesAtTheSelectionAndExpandsTabsFromTheTextStart) {
  TextViewerState& viewer = Open("ab\tcd\r\nx");
  Press(ViewerKey::Right);
  Press(ViewerKey::Right, 3, true);
  struct Piece {
    int left, right;
    size_t offset, length;
    bool selected, tab;
  };
  std::vector<Piece> pieces;
  for (const ViewerSpan& span : viewer.Paint(0, kLine).spans)
    pieces.push_back({span.left, span.right, span.offset, span.length, span.selected, span.tab});
  const std::vector<Piece> expected{
      {2, 8, 0, 1, false, false}, {8, 14, 1, 1, true, false},   {14, 50, 2, 1, true, true},
      {50, 56, 3, 1, true, false}, {56, 62, 4, 1, false, false}, {2, 8, 7, 1, false, false},
  };
  ASSERT_EQ(pieces.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pieces[i].left, expected[i].left) << i;
    EXPECT_EQ(pieces[i].right, expected[i].right) << i;
    EXPECT_EQ(pieces[i].offset, expected[i].offset) << i;
    EXPECT_EQ(pieces[i].length, expected[i].length) << i;
    EXPECT_EQ(pieces[i].selected, expected[i].selected) << i;
    EXPECT_EQ(pieces[i].tab, expected[i].tab) << i;
  }
  EXPECT_EQ(viewer.CaretX(), 56 - 2);  // after "c", measured from the text start as painted
}

TEST_F(TextViewerStateTest, EscapeAsksToClose) {
  Open("abc");
  Press(ViewerKey::Escape);
  surface.RunPosted();
  EXPECT_TRUE(surface.closeRequested);
}

TEST_F(TextViewerStateTest, NarrowingTheWindowKeepsTheCaretOnItsByte) {
  TextViewerState& viewer = Open("hello world again");
  Press(ViewerKey::Right, 13);
  viewer.Size(50 + kWrapMargin, 5 * kLine);
  EXPECT_EQ(viewer.CaretLine(), 2);
  EXPECT_EQ(viewer.CaretOffset(), 13u);
  EXPECT_EQ(viewer.CaretX(), 12);  // " a" of " again"
}

TEST_F(TextViewerStateTest, MouseSelectsByDraggingAndShiftClick) {
  TextViewerState& viewer = Open("0123456789\r\nabcdefghij");
  viewer.LeftButtonDown(PointAt(0, 4), false);
  EXPECT_TRUE(surface.captured);
  viewer.MouseMove(PointAt(0, 7));
  EXPECT_EQ(viewer.SelectedText(), "456");
  // A jump back past the anchor selects from the anchor, not from the far end.
  viewer.MouseMove(PointAt(0, 1));
  EXPECT_EQ(viewer.SelectedText(), "123");
  viewer.LeftButtonUp(PointAt(0, 1));
  EXPECT_FALSE(surface.captured);
  viewer.MouseMove(PointAt(1, 5));  // no capture: ignored
  EXPECT_EQ(viewer.SelectedText(), "123");
  viewer.LeftButtonDown(PointAt(1, 2), true);
  EXPECT_EQ(viewer.SelectedText(), "123456789\r\nab");
  EXPECT_EQ(viewer.CaretLine(), 1);
}

TEST_F(TextViewerStateTest, ClickPastTheLineEndPutsTheCaretAtItsEnd) {
  TextViewerState& viewer = Open("abc\r\nd");
  viewer.LeftButtonDown({200, 4}, false);
  EXPECT_EQ(viewer.CaretOffset(), 3u);
  viewer.LeftButtonDown({8, 4}, false);  // a third of a character rounds up
  EXPECT_EQ(viewer.CaretOffset(), 1u);
}

TEST_F(TextViewerStateTest, DraggingAboveTheWindowScrollsUpToTheTop) {
  TextViewerState& viewer = Open(ThirtyLines());
  Press(ViewerKey::End, 1, false, true);
  ASSERT_EQ(viewer.TopLine(), 25);
  surface.buttonDown = true;
  viewer.LeftButtonDown(PointAt(27, 0), false);
  const size_t anchor = viewer.CaretOffset();
  surface.cursor = {0, -10};
  const int repaintsBefore = surface.repaints;
  viewer.MouseMove(surface.cursor);
  surface.RunPosted();
  EXPECT_EQ(viewer.TopLine(), 0);
  EXPECT_EQ(surface.repaints - repaintsBefore, 25);  // one line per repaint
  EXPECT_TRUE(surface.posted.empty());
  // Each made-up move takes the top row before its own line scroll runs.
  EXPECT_EQ(viewer.CaretLine(), 1);
  EXPECT_EQ(viewer.SelectionStart(), viewer.Lines().Start(1));
  EXPECT_EQ(viewer.SelectionEnd(), anchor);
}

}  // namespace
}  // namespace kemx
