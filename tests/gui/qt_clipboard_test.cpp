#include "qt_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMimeData>

#include "edit/clipboard_block.h"
#include "gui/gui_test_app.h"

namespace kemx {
namespace {

TEST(QtClipboardTest, RecordsTravelUnderTheirFormatBesideTheDecodedText) {
  test::GuiApp();
  const CellTextDecoder decoder(128);  // code page 932
  QtClipboard clipboard(decoder, decoder);
  const std::string block("\x0d\x00\x00\x00\x01\x00\x00\x00\x00\x01\x41\xff\x00", 13);
  clipboard.SetRecords("\x96\x4B\x96\xE2\x93\xFA  x\r\n", {}, kRecordFormatName, block);  // 訪問日

  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("訪問日  x\r\n"));
  EXPECT_TRUE(clipboard.HasFormat(kRecordFormatName));
  // The registered-format name, which other programs and instances look for.
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(
      QStringLiteral("application/x-qt-windows-mime;value=\"CF_KMXVLCAGH\"")));
  EXPECT_FALSE(clipboard.HasFormat(kCookieFormatName));
  EXPECT_EQ(clipboard.Records(kRecordFormatName), block);
  EXPECT_EQ(clipboard.Records(kCookieFormatName), std::nullopt);

  QApplication::clipboard()->setText(QStringLiteral("another program's text"));
  EXPECT_FALSE(clipboard.HasFormat(kRecordFormatName));
  EXPECT_EQ(clipboard.Records(kRecordFormatName), std::nullopt);
}

TEST(QtClipboardTest, TheTitleLineIsCodePage932WhateverTheDisplayCodePage) {
  test::GuiApp();
  const CellTextDecoder western(0);  // code page 1252
  const CellTextDecoder titles(128);
  QtClipboard clipboard(western, titles);
  // 訪問日 over two Western cells; the second cell line has no line end.
  const std::vector<TableCellSpan> cells{{8, 3}, {13, 4}};
  clipboard.SetRecords("\x96\x4B\x96\xE2\x93\xFA\r\n\xE9t\xE9\r\ncaf\xE9", cells, kRecordFormatName, "");
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("訪問日\r\nété\r\ncafé"));

  clipboard.SetRecords("\x96\x4B", {}, kRecordFormatName, "");  // a title line alone
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("訪"));
}

TEST(QtClipboardTest, EachCellBeyondAsciiIsDecodedAsTheListShowsItAndTheRecordsStayBytes) {
  test::GuiApp();
  const CellTextDecoder titles(128);
  // A title line, then cells of UTF-8 (Japanese, Chinese, Cyrillic, Icelandic), code page 932, and a
  // UTF-8 text that the formatter converted.
  const std::string header = "\x96\x4B\x96\xE2\x93\xFA\r\n";  // 訪問日
  const std::vector<std::string> parts = {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE4\xB8\xAD\xE6\x96\x87",
                                          "\xD0\xA0\xD1\x83\xD1\x81", "\xC3\x9E\xC3\xA6r",
                                          "\x83\x5E\x83\x43", "\xC3\xB0"};
  std::string text = header;
  std::vector<TableCellSpan> cells;
  for (size_t i = 0; i < parts.size(); ++i) {
    cells.push_back({text.size(), parts[i].size(), i == parts.size() - 1});
    text += parts[i] + " ";
  }
  text += "\r\n";
  const std::string block("\x0d\x00\x00\x00\x01\x00\x00\x00\x00\x01\x41\xff\x00", 13);
  for (const bool unicode : {true, false}) {
    const CellTextDecoder decoder(128, unicode);
    QtClipboard clipboard(decoder, titles);
    clipboard.SetRecords(text, cells, kRecordFormatName, block);
    // Switched off, the text reads as the code page alone gives it, as before.
    const QString shown = unicode ? QString::fromUtf8("訪問日\r\n日本 中文 Рус Þær タイ ") + titles.Decode("\xC3\xB0") +
                                        QStringLiteral(" \r\n")
                                  : titles.Decode(text);
    EXPECT_EQ(QApplication::clipboard()->text(), shown) << unicode;
    EXPECT_EQ(clipboard.Records(kRecordFormatName), block);
  }
}

}  // namespace
}  // namespace kemx
