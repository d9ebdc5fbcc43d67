#include "fitting_column_widths.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "column_title_text.h"
#include "formats/kind_tables.h"
#include "list_painter.h"

namespace kemx {
namespace {

// 1971-01-01 01:00 and 13:00 UTC: a morning and an afternoon, so that both
// suffixes of the 12-hour clock are measured.
constexpr int32_t kMorning = 365 * 86400 + 3600;
constexpr int32_t kAfternoon = kMorning + 12 * 3600;
constexpr const char* kLargestNumber = "4294967295";

QChar WidestDigit(const QFontMetricsF& metrics) {
  QChar widest = QLatin1Char('0');
  for (char digit = '1'; digit <= '9'; ++digit)
    if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) widest = QLatin1Char(digit);
  return widest;
}

// The text's width when every digit in it is the font's widest one.
double WidthWithWidestDigits(const std::string& text, const QFontMetricsF& metrics) {
  QString widened = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const QChar widest = WidestDigit(metrics);
  for (QChar& character : widened)
    if (character.isDigit()) character = widest;
  return metrics.horizontalAdvance(widened);
}

double WidestTimeWidth(const DateDisplay& dates, const QFontMetricsF& metrics) {
  // The layout of a time text does not depend on the zone: a fixed one gives both samples.
  DateDisplay fixed = dates;
  fixed.zone = NormalizedTimeZone{};
  fixed.zone.timeZoneMode = 1;
  return std::max(WidthWithWidestDigits(FormatDateTime(fixed, kMorning), metrics),
                  WidthWithWidestDigits(FormatDateTime(fixed, kAfternoon), metrics));
}

int Ceil(double width) { return static_cast<int>(std::ceil(width)); }

// The title's margins are what the header cell keeps around its title rectangle.
int TitleMargin(int rowHeight, const std::function<QRect(const PixelRect&)>& titleRect) {
  constexpr int kProbeWidth = 1000;
  return kProbeWidth - titleRect({0, 0, kProbeWidth, rowHeight}).width();
}

// A row's text starts half a character in; as much room is left after it.
int TextMargin(const DisplayResources& display) { return 2 * (display.metrics.aveCharWidth / 2); }

// A key that gives its default answers two defaults differently.
bool FileHolds(const IniFile& ini, const std::string& key) {
  return ini.GetInt(kSettingsSection, key, 0) == ini.GetInt(kSettingsSection, key, 1);
}

}  // namespace

int FittingColumnWidth(DocKind kind, int column, const DisplayResources& display, const DateDisplay& dates) {
  const KindTable& table = KindTableOf(kind);
  const QFontMetricsF metrics(display.font);
  const int titleMargin =
      TitleMargin(display.metrics.rowHeight, [](const PixelRect& cell) { return HeaderTitleRect(cell, false); });
  int width = Ceil(metrics.horizontalAdvance(display.titleDecoder.Decode(table.titles[column]))) + titleMargin;

  const int textMargin = TextMargin(display);
  switch (table.contents[column]) {
    case ColumnContent::Time: width = std::max(width, Ceil(WidestTimeWidth(dates, metrics)) + textMargin); break;
    case ColumnContent::Number:
      width = std::max(width, Ceil(WidthWithWidestDigits(kLargestNumber, metrics)) + textMargin);
      break;
    case ColumnContent::Text: break;
  }
  return width;
}

int FittingShownWidth(DocKind kind, int column, SortIndicator indicator, std::span<const CellText> cells,
                      const DisplayResources& display, const QStyle& style) {
  const QFontMetricsF metrics(display.font);
  const int titleMargin = TitleMargin(display.metrics.rowHeight, [&](const PixelRect& cell) {
    return TitleRectBesideSortArrow(style, cell, false, indicator);
  });
  const QString title = ColumnTitleOnScreen(KindTableOf(kind).titles[column], display.titleDecoder);
  int width = Ceil(metrics.horizontalAdvance(title)) + titleMargin;
  for (const CellText& cell : cells) {
    const QString text = display.cellDecoder.DecodeCell(cell.bytes, cell.converted);
    width = std::max(width, Ceil(metrics.horizontalAdvance(text)) + TextMargin(display));
  }
  return width;
}

void FitDefaultColumnWidths(Settings& settings, const IniFile& ini, const DisplayResources& display) {
  const DateDisplay dates = settings.MakeDateDisplay();
  for (DocKind kind : kAllDocKinds)
    for (int column = 0; column < ColumnCountOf(kind); ++column) {
      if (FileHolds(ini, ColumnWidthKey(kind, column))) continue;
      int& width = settings.Widths(kind)[column];
      width = std::max(width, FittingColumnWidth(kind, column, display, dates));
    }
}

}  // namespace kemx
