/*
 * Checks how the interface language is chosen and whether the English translation is complete.
 * Menu texts and column titles are taken from the program's own tables and looked up in
 * kemx_en.qm, so a new table entry without an English text fails here; the messages come from a
 * list in the test. ApplyLanguage acts on the whole process, so the fixture sets Japanese again
 * after each test.
 */
#include "ui_language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <filesystem>
#include <string>
#include <vector>

#include "column_title_text.h"
#include "edit/cached_file_deletion.h"
#include "edit/delete_records.h"
#include "edit/edit_history.h"
#include "edit/open_copy.h"
#include "formats/code_page_list.h"
#include "formats/kind_tables.h"
#include "gui/gui_test_app.h"
#include "menu_table.h"
#include "shell/message_texts.h"
#include "shell/messages.h"
#include "shell/result.h"
#include "viewer/record_detail_text.h"

namespace kemx {
namespace {

class UiLanguageTest : public ::testing::Test {
 protected:
  // The application object has to exist before a test changes the language.
  UiLanguageTest() { test::GuiApp(); }
  // Runs after a failed assertion too, so a test that stops while in English does not affect the
  // next one.
  ~UiLanguageTest() override { ApplyLanguage(UiLanguage::Japanese); }
};

// The setting is compared with its case: "EN" is as unknown as "fr" and leaves the choice to the
// locale. A locale that is not Japanese, such as de_DE or C, gives English.
TEST_F(UiLanguageTest, TheSettingNamesTheLanguageOrElseTheLocaleDecides) {
  const struct {
    const char* setting;
    const char* locale;
    UiLanguage expected;
  } cases[] = {
      {"", "ja_JP", UiLanguage::Japanese}, {"", "en_US", UiLanguage::English}, {"", "C", UiLanguage::English},
      {"", "de_DE", UiLanguage::English},  {"en", "ja_JP", UiLanguage::English},
      {"ja", "en_US", UiLanguage::Japanese}, {"fr", "ja_JP", UiLanguage::Japanese},  // unknown: the locale
      {"EN", "ja_JP", UiLanguage::Japanese},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageFor(c.setting, QLocale(QString::fromLatin1(c.locale))), c.expected) << c.setting << " " << c.locale;
}

// The translations that reach the program: an unfinished or vanished entry is left out of the .qm.
TEST_F(UiLanguageTest, EveryEntryOfTheTranslationFilesIsTranslated) {
  // Counted so that a folder without .ts files fails instead of passing with nothing checked.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KEMX_TRANSLATIONS_DIR)) {
    if (entry.path().extension() != ".ts") continue;
    ++files;
    QFile file(QString::fromStdString(entry.path().string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path();
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("source")) {
        // Within a message the source comes before its translation, so it is kept to name the
        // entry when a check below fails.
        source = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        ++messages;
        // The attributes belong to the start element, so they are read before readElementText
        // moves on to the end element.
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        EXPECT_TRUE(type.isEmpty()) << entry.path() << ": " << type.toStdString() << " " << source.toStdString();
        EXPECT_FALSE(xml.readElementText().isEmpty()) << entry.path() << ": " << source.toStdString();
      }
    }
    // A parse error also ends the loop above, so only this check tells a damaged file from one
    // read to its end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 0) << entry.path();
  }
  EXPECT_GT(files, 0);
}

TEST_F(UiLanguageTest, EveryMenuTextAndColumnTitleHasAnEnglishText) {
  // Loaded but not installed, so the lookups do not depend on the current language. A direct
  // translate gives an empty string for a missing entry, where tr would fall back to the source
  // text and hide the gap.
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/kemx_en.qm")));
  std::vector<std::string_view> menuTexts;
  for (MenuKind kind : {MenuKind::Init, MenuKind::Cache, MenuKind::Most})
    for (const MenuPopup& popup : MenuTable(kind)) {
      menuTexts.push_back(popup.title);
      for (int command : popup.commands)
        if (command != kSeparator) menuTexts.push_back(MenuItemText(command));
    }
  // translate needs a terminated string, which a string_view does not promise, hence the copy.
  for (std::string_view text : menuTexts)
    EXPECT_FALSE(english.translate("kemx::Menu", std::string(text).c_str()).isEmpty()) << text;

  // The titles are stored in code page 932 while the lookup takes UTF-8, so each one is decoded
  // and encoded again first.
  const CellTextDecoder japanese(128);
  for (DocKind kind : {DocKind::VL, DocKind::GH, DocKind::Co, DocKind::Ca})
    for (std::string_view title : KindTableOf(kind).titles) {
      if (title.empty()) continue;
      const QByteArray source = japanese.Decode(title).toUtf8();
      EXPECT_FALSE(english.translate("kemx::ColumnTitle", source.constData()).isEmpty()) << source.constData();
    }
}

TEST_F(UiLanguageTest, MessagesOfTheCoreAreFormattedInTheInterfacesLanguage) {
  // The formats themselves are Japanese, so this language needs no translation.
  EXPECT_EQ(FormatMessage(text::kCannotOpen, "a.dat"), "a.dat を開けません");
  ApplyLanguage(UiLanguage::English);
  EXPECT_EQ(FormatMessage(text::kCannotOpen, "a.dat"), "Cannot open a.dat");
  EXPECT_EQ(FormatMessage(text::kOutOfMemory, ""), "Out of memory.");
  // The file name itself contains %s. An inserted argument must not be searched for placeholders
  // again, or 0X1F would land in the name and leave the last %s unfilled.
  EXPECT_EQ(ErrorText(Error{ErrorCode::ReadErrorAt, {"100%s", "0X1F"}}), "100%s: error reading the file @ 0X1F");
  EXPECT_EQ(ErrorText(Error{ErrorCode::ReadError, {}}), "Error reading the file");
  // A format without a translation stays as it is.
  EXPECT_EQ(FormatMessage("%s は?", "x"), "x は?");
  ApplyLanguage(UiLanguage::Japanese);
  EXPECT_EQ(FormatMessage(text::kCannotOpen, "a.dat"), "a.dat を開けません");

  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/kemx_en.qm")));
  // Written out by hand: a new message is only covered once it is added here.
  for (const char* format :
       {text::kCannotOpen, text::kOutOfMemory, text::kTooLarge, text::kDeleted, text::kChanged, text::kNoLines,
        text::kNoCookies, text::kReadError, text::kReadErrorAt, text::kWriteError, text::kNoCachedFiles,
        text::kCannotCreateWindow, text::kNoProgramToOpen, text::kBadCodePageTable, kDeleteInterrupted, kUndoLost,
        kSharedFilesKept, kInlineBodiesKept, kNotViewable, kRecordDetailCaption}) {
    const QString words = english.translate("kemx::Message", format);
    EXPECT_FALSE(words.isEmpty()) << format;
    // With a %s too few an argument would be lost, and with one too many a place would stay empty.
    EXPECT_EQ(words.count(QStringLiteral("%s")), QString::fromUtf8(format).count(QStringLiteral("%s"))) << format;
  }
}

TEST_F(UiLanguageTest, ColumnTitlesAreTranslatedOnScreenOnly) {
  const std::string_view fileName = KindTableOf(DocKind::Ca).titles[0];  // ファイル名
  const CellTextDecoder japanese(128);
  const CellTextDecoder western(0);  // a font of another character set
  EXPECT_EQ(ColumnTitleOnScreen(fileName, japanese).toStdString(), "ファイル名");
  // Without a translation the title is decoded with the font's own code page, whatever characters
  // that gives.
  EXPECT_EQ(ColumnTitleOnScreen(fileName, western), western.Decode(fileName));

  ApplyLanguage(UiLanguage::English);
  EXPECT_EQ(ColumnTitleOnScreen(fileName, japanese).toStdString(), "File name");
  // The English title no longer depends on the font's character set.
  EXPECT_EQ(ColumnTitleOnScreen(fileName, western).toStdString(), "File name");
  // The table keeps its code page 932 bytes; only the text made for the screen is English.
  EXPECT_EQ(KindTableOf(DocKind::Ca).titles[0], "\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC");

  ApplyLanguage(UiLanguage::Japanese);
  EXPECT_EQ(ColumnTitleOnScreen(fileName, japanese).toStdString(), "ファイル名");
}

}  // namespace
}  // namespace kemx
