#include "fitting_column_widths.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "formats/kind_tables.h"
#include "frame_window.h"
#include "gui/gui_test_app.h"
#include "list_painter.h"
#include "support/recording_sink.h"
#include "support/temp_dir.h"

namespace kemx {
namespace {

// Times spread over thirty years, one a little more than a month after the other,
// so that every digit comes in every place of the text.
std::vector<int32_t> SampleTimes() {
  std::vector<int32_t> times;
  for (int64_t time = 946684800; time < 1893456000; time += 2764811) times.push_back(static_cast<int32_t>(time));
  return times;
}

// What a header cell and a row of a column of `width` show, as the painter and the view lay them out.
void ExpectShownUncut(DocKind kind, int column, int width, const DisplayResources& display,
                      const DateDisplay& dates) {
  const KindTable& table = KindTableOf(kind);
  const QFontMetricsF metrics(display.font);
  const QString title = display.titleDecoder.Decode(table.titles[column]);
  EXPECT_LE(metrics.horizontalAdvance(title), HeaderTitleRect({0, 0, width, display.metrics.rowHeight}, true).width())
      << title.toStdString() << " in " << width;
  const int textWidth = width - display.metrics.aveCharWidth / 2;  // the row text starts half a character in
  if (table.contents[column] == ColumnContent::Time) {
    for (int32_t time : SampleTimes()) {
      const std::string text = FormatDateTime(dates, time);
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), textWidth)
          << title.toStdString() << ": " << text << " in " << width;
    }
  }
  if (table.contents[column] == ColumnContent::Number) {
    for (const char* number : {"4294967295", "1000000000", "888888888"})
      EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(number)), textWidth)
          << title.toStdString() << ": " << number << " in " << width;
  }
}

TEST(FittingColumnWidthsTest, AFreshSettingsFileGivesWidthsThatShowEveryTitleTimeAndSizeUncut) {
  test::GuiApp();
  InstallFontSubstitutions();
  const struct {
    int timeForm, yearDigits;
  } forms[] = {{0, 2}, {1, 2}, {1, 4}};
  for (const auto [timeForm, yearDigits] : forms) {
    SCOPED_TRACE(testing::Message() << "TimeForm " << timeForm << " YearDigits " << yearDigits);
    test::TempDir dir;
    IniFile ini;
    Settings settings;
    settings.timeForm = timeForm;
    settings.yearDigits = yearDigits;
    test::RecordingSink sink;
    FrameWindow frame(FrameContext{settings, ini, dir.Path() / "KMX.INI", dir.Path(), dir.Path(), nullptr, &sink});
    const DisplayResources display(settings);
    ASSERT_EQ(QFontInfo(display.font).family(), QStringLiteral("IPAPGothic"));  // the default font here
    for (DocKind kind : kAllDocKinds)
      for (int column = 0; column < ColumnCountOf(kind); ++column)
        ExpectShownUncut(kind, column, settings.Widths(kind)[column], display, settings.MakeDateDisplay());
    EXPECT_TRUE(sink.texts.empty());
  }
}

TEST(FittingColumnWidthsTest, OnlyWidthsThatTheFileDoesNotHoldChange) {
  test::GuiApp();
  InstallFontSubstitutions();
  IniFile ini;
  ini.Set("KEMX", "CaWidth1", "20");   // narrower than any time: the user's choice
  ini.Set("KEMX", "CaWidth2", "0");    // a column shrunk to nothing
  ini.Set("KEMX", "CaWidth3", "abc");  // no digits: the default
  Settings settings = ReadAllSettings(ini);
  const DisplayResources display(settings);
  FitDefaultColumnWidths(settings, ini, display);
  const std::array<int, kMaxColumns>& widths = settings.Widths(DocKind::Ca);
  EXPECT_EQ(widths[1], 20);
  EXPECT_EQ(widths[2], 0);
  EXPECT_EQ(widths[3], FittingColumnWidth(DocKind::Ca, 3, display, settings.MakeDateDisplay()));
  EXPECT_GT(widths[3], Settings().Widths(DocKind::Ca)[3]);    // ファイルタイプ: the title decides
  EXPECT_EQ(widths[7], Settings().Widths(DocKind::Ca)[7]);    // サイト: the table's width is ample
}

}  // namespace
}  // namespace kemx
