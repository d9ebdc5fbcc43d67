#include "options_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QRadioButton>
#include <optional>
#include <string>
#include <vector>

#include "code_page_service.h"
#include "gui/gui_test_app.h"
#include "support/codepages_table_builder.h"
#include "support/recording_sink.h"
#include "support/temp_dir.h"
#include "ui_language.h"

namespace kemx {
namespace {

// The frame's side, with the real code page service over a program folder of its own.
class FakeHost final : public CodePageHost {
 public:
  FakeHost(Settings initial, const std::filesystem::path& programDirectory)
      : settings(std::move(initial)), service(settings, formatting, sink, programDirectory) {
    service.Start();
  }

  Settings& CurrentSettings() override { return settings; }
  FormatContext& Formatting() override { return formatting; }
  const std::vector<uint16_t>& AvailableCodePages() const override { return service.CodePages(); }
  bool FileProtectionOff() const override { return protectionOff; }
  void SetFileProtectionOff(bool off) override { protectionOff = off; }
  const QFont& DisplayFont() const override { return font; }
  void ApplyFont() override {
    calls.push_back("ApplyFont");
    font.setPixelSize(settings.fHeight);
  }
  void RepaintAll() override { calls.push_back("RepaintAll"); }
  void ReloadCodePage() override {
    calls.push_back("ReloadCodePage");
    service.LoadTable();
    RepaintAll();
  }
  void WriteAllSettings() override {
    calls.push_back("WriteAllSettings");
    written = settings;
  }

  uint16_t ActiveTable() const {
    const auto* converter = dynamic_cast<const CodePageConverter*>(formatting.converter);
    return converter ? converter->Table().CodePage() : 0;
  }

  Settings settings;
  FormatContext formatting;
  test::RecordingSink sink;
  CodePageService service;
  bool protectionOff = false;
  QFont font;
  std::vector<std::string> calls;
  std::optional<Settings> written;
};

class FakeFontDialog final : public FontDialogPort {
 public:
  std::optional<FontChoice> ChooseFont(const QFont&, QWidget*) override {
    ++opened;
    return answer;
  }
  std::optional<FontChoice> answer;
  int opened = 0;
};

class OptionsDialogTest : public ::testing::Test {
 protected:
  OptionsDialogTest() { test::GuiApp(); }

  OptionsDialog& Open(Settings settings, bool fileProtectionOff = false) {
    dialog_.reset();
    host_.emplace(std::move(settings), folder_.Path());
    host_->protectionOff = fileProtectionOff;
    dialog_.emplace(*host_, fonts_, nullptr);
    return *dialog_;
  }

  template <class Control>
  Control& Find(int id) {
    auto* control = dialog_->findChild<Control*>(QString::number(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return *control;
  }
  QAbstractButton& Button(int id) { return Find<QAbstractButton>(id); }
  QComboBox& CodePages() { return Find<QComboBox>(1009); }
  FakeHost& Host() { return *host_; }

  test::TempDir folder_;
  FakeFontDialog fonts_;
  std::optional<FakeHost> host_;
  std::optional<OptionsDialog> dialog_;
};

Settings WithCodePage(std::string codePage, int utfDecode) {
  Settings settings;
  settings.codePage = std::move(codePage);
  settings.utfDecode = utfDecode;
  return settings;
}

TEST_F(OptionsDialogTest, AnUnavailableCodePageBecomes1252AtOnceEvenOnCancel) {
  OptionsDialog& dialog = Open(WithCodePage("932", 1));
  EXPECT_EQ(Host().settings.utfDecode, 0);  // no table for 932 at start
  EXPECT_EQ(CodePages().currentText(), "1252");
  EXPECT_EQ(Host().settings.codePage, "1252");
  EXPECT_TRUE(CodePages().isEnabled());  // whatever the check box says
  dialog.reject();
  EXPECT_EQ(Host().settings.codePage, "1252");
  EXPECT_FALSE(Host().written);
}

TEST_F(OptionsDialogTest, OpeningThenConfirmingKeepsEverySetting) {
  Settings settings = WithCodePage("1250", 1);
  settings.docMax = 1;
  settings.dateForm = 2;
  settings.timeForm = 1;
  settings.yearDigits = 4;
  settings.exitSave = 0;
  settings.openLoad = 1;
  settings.editAutosave = 3;
  Open(settings, true).accept();
  ASSERT_TRUE(Host().written);
  const Settings& written = *Host().written;
  EXPECT_EQ(written.docMax, 1);
  EXPECT_EQ(written.utfDecode, 1);
  EXPECT_EQ(written.codePage, "1250");
  EXPECT_EQ(written.dateForm, 2);
  EXPECT_EQ(written.timeForm, 1);
  EXPECT_EQ(written.yearDigits, 4);
  EXPECT_EQ(written.exitSave, 0);
  EXPECT_EQ(written.openLoad, 1);
  EXPECT_EQ(written.editAutosave, 3);
  EXPECT_EQ(written.unicodeDisplay, 1);
  EXPECT_TRUE(Host().protectionOff);
  EXPECT_EQ(Host().ActiveTable(), 1250);
}

TEST_F(OptionsDialogTest, ConfirmTakesEveryControlThenAppliesTheFontAndWritesTheSettings) {
  OptionsDialog& dialog = Open(WithCodePage("1252", 1));
  Button(1001).click();
  Button(1002).click();
  Button(1004).click();
  Button(1007).click();
  EXPECT_FALSE(Button(1015).isChecked());  // two-digit years by default
  Button(1015).click();
  Button(1010).click();
  Button(1011).click();
  Button(1012).click();
  Button(1013).click();
  EXPECT_TRUE(Button(1014).isChecked());  // the Unicode display is on by default
  Button(1014).click();
  Host().calls.clear();
  Button(1).click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_TRUE(Host().written);
  const Settings& written = *Host().written;
  EXPECT_EQ(written.docMax, 1);
  EXPECT_TRUE(Host().protectionOff);
  EXPECT_EQ(written.dateForm, 1);
  EXPECT_EQ(written.timeForm, 1);
  EXPECT_EQ(written.exitSave, 0);
  EXPECT_EQ(written.openLoad, 0);
  EXPECT_EQ(written.editAutosave, 3);
  EXPECT_EQ(written.unicodeDisplay, 0);
  EXPECT_EQ(written.yearDigits, 4);
  // The list windows see the new date order and years.
  EXPECT_EQ(Host().formatting.dates.dateForm, 1);
  EXPECT_EQ(Host().formatting.dates.yearDigits, 4);
  EXPECT_EQ(Host().calls, (std::vector<std::string>{"ApplyFont", "WriteAllSettings"}));
}

TEST_F(OptionsDialogTest, EditAutosaveIsOnlyEverZeroOneOrThree) {
  const struct {
    const char* name;
    int stored;
    std::vector<int> clicks;
    int confirmed;
  } cases[] = {
      {"stored 2: its box shows but is disabled", 2, {}, 0},
      {"unchecking 1012 unchecks 1013", 3, {1012}, 0},
      {"checking 1012 again leaves 1013 unchecked", 3, {1012, 1012}, 1},
      {"1013 after 1012", 0, {1012, 1013}, 3},
      {"1013 disabled while 1012 is off", 0, {1013}, 0},
  };
  for (const auto& c : cases) {
    Settings settings;
    settings.editAutosave = c.stored;
    Open(settings);
    for (int id : c.clicks) Button(id).click();
    EXPECT_EQ(Button(1013).isEnabled(), Button(1012).isChecked()) << c.name;
    dialog_->accept();
    EXPECT_EQ(Host().written->editAutosave, c.confirmed) << c.name;
  }
}

TEST_F(OptionsDialogTest, UncheckingUtf8ThenCancellingKeepsItOffAndRepaints) {
  OptionsDialog& dialog = Open(WithCodePage("1252", 1));
  ASSERT_EQ(Host().ActiveTable(), 1252);
  Button(1008).click();
  EXPECT_EQ(Host().settings.utfDecode, 0);
  EXPECT_FALSE(Host().formatting.utfDecode);
  EXPECT_FALSE(CodePages().isEnabled());
  EXPECT_EQ(Host().calls, std::vector<std::string>{"RepaintAll"});
  dialog.reject();
  EXPECT_EQ(Host().settings.utfDecode, 0);
  EXPECT_FALSE(Host().formatting.utfDecode);
}

TEST_F(OptionsDialogTest, CheckingUtf8WithNoActiveTableLoadsTheTableOfCodePage) {
  Open(WithCodePage("1251", 0));  // off at start, so no table was loaded
  ASSERT_EQ(Host().formatting.converter, nullptr);
  Button(1008).click();
  EXPECT_EQ(Host().ActiveTable(), 1251);
  EXPECT_TRUE(Host().formatting.utfDecode);
  EXPECT_TRUE(CodePages().isEnabled());
}

TEST_F(OptionsDialogTest, ChoosingAnotherCodePageReloadsAtOnceAndStaysOnCancel) {
  OptionsDialog& dialog = Open(WithCodePage("1252", 1));
  CodePages().setCurrentIndex(CodePages().findText("1250"));
  EXPECT_EQ(Host().settings.codePage, "1250");
  EXPECT_EQ(Host().ActiveTable(), 1250);
  EXPECT_EQ(Host().calls, (std::vector<std::string>{"ReloadCodePage", "RepaintAll"}));
  dialog.reject();
  EXPECT_EQ(Host().settings.codePage, "1250");
}

FontChoice JapaneseFont() {
  return {.height = 20, .weight = 700, .italic = false, .charset = 128, .pitchAndFamily = 2, .faceName = "IPAPGothic"};
}

TEST_F(OptionsDialogTest, AJapaneseFontGives932WhichHasNoTableUntilConfirmSwitchesBack) {
  OptionsDialog& dialog = Open(WithCodePage("1252", 1));
  fonts_.answer = JapaneseFont();
  Button(1000).click();
  EXPECT_EQ(Host().settings.codePage, "932");
  EXPECT_EQ(Host().settings.fCharset, 128);
  EXPECT_EQ(Host().settings.fHeight, 20);
  EXPECT_EQ(Host().settings.fFaceName, "IPAPGothic");
  // No 932 table: the conversion goes off, but the check box stays checked.
  EXPECT_EQ(Host().settings.utfDecode, 0);
  EXPECT_EQ(Host().formatting.converter, nullptr);
  EXPECT_TRUE(Button(1008).isChecked());
  EXPECT_EQ(CodePages().currentText(), "1252");
  EXPECT_EQ(dialog.font().pixelSize(), 20);  // the dialog shows the new display font
  ASSERT_FALSE(Host().calls.empty());
  EXPECT_EQ(Host().calls.back(), "ApplyFont");

  dialog.accept();
  EXPECT_EQ(Host().written->utfDecode, 1);
  EXPECT_EQ(Host().written->codePage, "1252");
  EXPECT_EQ(Host().ActiveTable(), 1252);
}

TEST_F(OptionsDialogTest, AJapaneseFontSelects932WhenATableFileOffersIt) {
  folder_.Write("932.bin", test::BuildCodePageTable(932, {{0x3042, {0x82, 0xA0}}}));
  Open(WithCodePage("1252", 1));
  fonts_.answer = JapaneseFont();
  Button(1000).click();
  EXPECT_EQ(CodePages().currentText(), "932");
  EXPECT_EQ(Host().ActiveTable(), 932);
  EXPECT_EQ(Host().settings.utfDecode, 1);
}

TEST_F(OptionsDialogTest, ACancelledFontDialogChangesNothing) {
  OptionsDialog& dialog = Open(WithCodePage("1252", 1));
  const Settings before = Host().settings;
  Button(1000).click();
  EXPECT_EQ(fonts_.opened, 1);
  EXPECT_EQ(Host().settings.codePage, before.codePage);
  EXPECT_EQ(Host().settings.fFaceName, before.fFaceName);
  EXPECT_EQ(Host().settings.fHeight, before.fHeight);
  EXPECT_TRUE(Host().calls.empty());
  EXPECT_FALSE(dialog.result() == QDialog::Accepted);
}

TEST_F(OptionsDialogTest, AStoredFormOutsideTheChoicesChecksNoOtherControl) {
  Settings settings;
  settings.dateForm = 5;  // 1003 + 5 would be the UTF-8 check box
  settings.timeForm = -1;
  settings.utfDecode = 0;
  Open(settings);
  EXPECT_FALSE(Button(1008).isChecked());
  dialog_->accept();
  EXPECT_EQ(Host().written->dateForm, 0);
  EXPECT_EQ(Host().written->timeForm, 0);
  EXPECT_EQ(Host().written->utfDecode, 0);
}

TEST_F(OptionsDialogTest, ChoosingALanguageSwitchesAtOnceAndStaysOnCancel) {
  OptionsDialog& dialog = Open(Settings{});
  auto* language = dialog.findChild<QComboBox*>(QStringLiteral("language"));
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->currentText().toStdString(), "日本語");
  EXPECT_EQ(Button(1001).text().toStdString(), "最初のウィンドウを最大化表示する");

  language->setCurrentIndex(1);
  emit language->activated(1);
  test::PumpEvents();
  EXPECT_EQ(CurrentLanguage(), UiLanguage::English);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "KEMX Options");
  EXPECT_EQ(Button(1001).text().toStdString(), "Maximize the first window");
  EXPECT_EQ(Button(2).text().toStdString(), "Cancel");
  dialog.reject();
  EXPECT_EQ(Host().settings.language, "en");
  EXPECT_EQ(CurrentLanguage(), UiLanguage::English);

  // Reopened, the dialog shows the language in use and switches back.
  OptionsDialog& again = Open(Host().settings);
  language = again.findChild<QComboBox*>(QStringLiteral("language"));
  EXPECT_EQ(language->currentText().toStdString(), "English");
  EXPECT_EQ(again.windowTitle().toStdString(), "KEMX Options");
  language->setCurrentIndex(0);
  emit language->activated(0);
  test::PumpEvents();
  EXPECT_EQ(again.windowTitle().toStdString(), "KEMXのオプション");
  EXPECT_EQ(Host().settings.language, "ja");
}

}  // namespace
}  // namespace kemx
