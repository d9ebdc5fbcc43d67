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
  clipboard.SetRecords("\x96\x4B\x96\xE2\x93\xFA  x\r\n", kRecordFormatName, block);  // 訪問日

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
  clipboard.SetRecords("\x96\x4B\x96\xE2\x93\xFA\r\n\xE9t\xE9\r\ncaf\xE9", kRecordFormatName, "");
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("訪問日\r\nété\r\ncafé"));

  clipboard.SetRecords("\x96\x4B", kRecordFormatName, "");  // a title line alone
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("訪"));
}

}  // namespace
}  // namespace kemx
