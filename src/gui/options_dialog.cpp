#include "options_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/options_rules.h"
#include "ui_language.h"

namespace kemx {
namespace {

template <class Control>
Control* Named(Control* control, int id) {
  control->setObjectName(QString::number(id));
  return control;
}

}  // namespace

OptionsDialog::OptionsDialog(CodePageHost& host, FontDialogPort& fonts, QWidget* owner)
    : QDialog(owner), host_(host), fonts_(fonts) {
  setModal(true);
  BuildControls();
  Retranslate();
  // The controls show the display font, not the dialog's own.
  setFont(host_.DisplayFont());
  ShowSettings();
  Connect();
}

void OptionsDialog::BuildControls() {
  auto* grid = new QGridLayout(this);

  auto* general = Translated(new QGroupBox(this), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "全般の設定"));
  auto* generalLayout = new QVBoxLayout(general);
  docMax_ = Translated(Named(new QCheckBox(general), 1001),
                       QT_TRANSLATE_NOOP("kemx::OptionsDialog", "最初のウィンドウを最大化表示する"));
  fileProtectionOff_ = Translated(Named(new QCheckBox(general), 1002),
                                  QT_TRANSLATE_NOOP("kemx::OptionsDialog", "ファイルの保護を無効にする"));
  generalLayout->addWidget(docMax_);
  generalLayout->addWidget(fileProtectionOff_);
  auto* languageRow = new QHBoxLayout;
  auto* languageLabel = Translated(new QLabel(general), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "言語:"));
  language_ = new QComboBox(general);
  language_->setObjectName(QStringLiteral("language"));
  // Each language by its own name, so that either reader finds the way back.
  language_->addItem(QStringLiteral("日本語"), static_cast<int>(UiLanguage::Japanese));
  language_->addItem(QStringLiteral("English"), static_cast<int>(UiLanguage::English));
  languageLabel->setBuddy(language_);
  languageRow->addWidget(languageLabel);
  languageRow->addWidget(language_);
  languageRow->addStretch();
  generalLayout->addLayout(languageRow);
  grid->addWidget(general, 0, 0, 1, 2);

  auto* buttons = new QVBoxLayout;
  auto* ok = Translated(Named(new QPushButton(this), 1), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "OK"));
  ok->setDefault(true);
  auto* cancel = Translated(Named(new QPushButton(this), 2), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "キャンセル"));
  font_ = Translated(Named(new QPushButton(this), 1000), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "フォント..."));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(font_);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2);

  auto* dates = Translated(new QGroupBox(this), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "日付の表示形式"));
  auto* datesLayout = new QVBoxLayout(dates);
  const char* dateTexts[] = {QT_TRANSLATE_NOOP("kemx::OptionsDialog", "月/日/年"),
                             QT_TRANSLATE_NOOP("kemx::OptionsDialog", "日/月/年"),
                             QT_TRANSLATE_NOOP("kemx::OptionsDialog", "年/月/日")};
  for (int i = 0; i < 3; ++i) {
    dateForms_[i] = Translated(Named(new QRadioButton(dates), 1003 + i), dateTexts[i]);
    datesLayout->addWidget(dateForms_[i]);
  }
  fourDigitYears_ =
      Translated(Named(new QCheckBox(dates), 1015), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "年を4桁で表示する"));
  datesLayout->addWidget(fourDigitYears_);
  grid->addWidget(dates, 1, 0);

  auto* times = Translated(new QGroupBox(this), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "時間の表示形式"));
  auto* timesLayout = new QVBoxLayout(times);
  const char* timeTexts[] = {QT_TRANSLATE_NOOP("kemx::OptionsDialog", "24時間式"),
                             QT_TRANSLATE_NOOP("kemx::OptionsDialog", "AM/PM式")};
  for (int i = 0; i < 2; ++i) {
    timeForms_[i] = Translated(Named(new QRadioButton(times), 1006 + i), timeTexts[i]);
    timesLayout->addWidget(timeForms_[i]);
  }
  timesLayout->addStretch();
  grid->addWidget(times, 1, 1, 1, 2);

  auto* language = Translated(new QGroupBox(this), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "表示言語"));
  auto* languageRows = new QVBoxLayout(language);
  auto* languageLayout = new QHBoxLayout;
  languageRows->addLayout(languageLayout);
  utfDecode_ = Translated(Named(new QCheckBox(language), 1008),
                          QT_TRANSLATE_NOOP("kemx::OptionsDialog", "O6+: UTF-8 を変換..."));
  auto* codePageLabel = new QLabel(QStringLiteral("CodePage:"), language);
  codePageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  codePage_ = Named(new QComboBox(language), 1009);
  codePageLabel->setBuddy(codePage_);
  languageLayout->addWidget(utfDecode_);
  languageLayout->addStretch();
  languageLayout->addWidget(codePageLabel);
  languageLayout->addWidget(codePage_);
  unicodeDisplay_ =
      Translated(Named(new QCheckBox(language), 1014),
                 QT_TRANSLATE_NOOP("kemx::OptionsDialog", "変換しない UTF-8 の文字を Unicode で表示する"));
  languageRows->addWidget(unicodeDisplay_);
  grid->addWidget(language, 2, 0, 1, 3);

  auto* windowList = Translated(new QGroupBox(this), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "ウィンドウ情報の保存"));
  auto* windowListLayout = new QHBoxLayout(windowList);
  exitSave_ =
      Translated(Named(new QCheckBox(windowList), 1010), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "終了時に保存する"));
  openLoad_ =
      Translated(Named(new QCheckBox(windowList), 1011), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "起動時に読み込む"));
  windowListLayout->addWidget(exitSave_);
  windowListLayout->addWidget(openLoad_);
  grid->addWidget(windowList, 3, 0, 1, 3);

  auto* closing = Translated(new QGroupBox(this), QT_TRANSLATE_NOOP("kemx::OptionsDialog", "ウィンドウの終了処理"));
  auto* closingLayout = new QHBoxLayout(closing);
  saveEdited_ = Translated(Named(new QCheckBox(closing), 1012),
                           QT_TRANSLATE_NOOP("kemx::OptionsDialog", "編集されたファイルを保存"));
  saveWithoutDialog_ = Translated(Named(new QCheckBox(closing), 1013),
                                  QT_TRANSLATE_NOOP("kemx::OptionsDialog", "ダイアログに保存しない"));
  closingLayout->addWidget(saveEdited_);
  closingLayout->addWidget(saveWithoutDialog_);
  grid->addWidget(closing, 4, 0, 1, 3);
}

template <class Control>
Control* OptionsDialog::Translated(Control* control, const char* text) {
  texts_.push_back({control, text});
  return control;
}

void OptionsDialog::Retranslate() {
  setWindowTitle(tr("KEMXのオプション"));
  for (const auto& [control, text] : texts_) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
      button->setText(tr(text));
    else if (auto* group = qobject_cast<QGroupBox*>(control))
      group->setTitle(tr(text));
    else if (auto* label = qobject_cast<QLabel*>(control))
      label->setText(tr(text));
  }
}

void OptionsDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void OptionsDialog::ShowSettings() {
  Settings& settings = host_.CurrentSettings();
  language_->setCurrentIndex(language_->findData(static_cast<int>(CurrentLanguage())));
  docMax_->setChecked(settings.docMax != 0);
  fileProtectionOff_->setChecked(host_.FileProtectionOff());
  utfDecode_->setChecked(settings.utfDecode != 0);
  unicodeDisplay_->setChecked(settings.unicodeDisplay != 0);

  const std::vector<uint16_t>& codePages = host_.AvailableCodePages();
  for (uint16_t codePage : codePages) codePage_->addItem(QString::number(codePage));
  const OpeningCodePage opening = ChooseOpeningCodePage(codePages, settings.codePage);
  // An unavailable code page is replaced at once, whatever ends the dialog.
  if (opening.newCodePage) settings.codePage = *opening.newCodePage;
  codePage_->setCurrentIndex(opening.selected ? static_cast<int>(*opening.selected) : -1);

  exitSave_->setChecked(settings.exitSave != 0);
  openLoad_->setChecked(settings.openLoad != 0);
  saveEdited_->setChecked((settings.editAutosave & 1) != 0);
  saveWithoutDialog_->setChecked((settings.editAutosave & 2) != 0);
  saveWithoutDialog_->setEnabled((settings.editAutosave & 1) != 0);

  // A stored form outside the choices checks no button; confirming gives form 0.
  if (settings.dateForm >= 0 && settings.dateForm < 3) dateForms_[settings.dateForm]->setChecked(true);
  if (settings.timeForm >= 0 && settings.timeForm < 2) timeForms_[settings.timeForm]->setChecked(true);
  fourDigitYears_->setChecked(settings.yearDigits == 4);
}

void OptionsDialog::Connect() {
  connect(utfDecode_, &QCheckBox::clicked, this, &OptionsDialog::OnUtfDecodeClicked);
  connect(codePage_, &QComboBox::currentIndexChanged, this, &OptionsDialog::OnCodePageSelected);
  connect(font_, &QPushButton::clicked, this, &OptionsDialog::OnFontClicked);
  connect(saveEdited_, &QCheckBox::clicked, this, &OptionsDialog::OnEditAutosaveClicked);
  connect(language_, &QComboBox::activated, this, &OptionsDialog::OnLanguageChosen);
}

void OptionsDialog::OnLanguageChosen(int index) {
  const auto language = static_cast<UiLanguage>(language_->itemData(index).toInt());
  host_.CurrentSettings().language = LanguageSettingText(language);
  ApplyLanguage(language);
}

void OptionsDialog::OnUtfDecodeClicked(bool checked) {
  Settings& settings = host_.CurrentSettings();
  FormatContext& formatting = host_.Formatting();
  settings.utfDecode = checked ? 1 : 0;
  formatting.utfDecode = checked;
  codePage_->setEnabled(checked);
  // Switching on while no table is active (none was loaded at start, or the
  // last one failed) loads the table of `CodePage`, so the switch converts.
  if (checked && !formatting.converter)
    host_.ReloadCodePage();
  else
    host_.RepaintAll();
}

void OptionsDialog::OnCodePageSelected(int index) {
  if (index < 0) return;
  Settings& settings = host_.CurrentSettings();
  const std::string text = codePage_->itemText(index).toStdString();
  if (text == settings.codePage) return;
  settings.codePage = text;
  host_.ReloadCodePage();
}

void OptionsDialog::OnFontClicked() {
  if (const std::optional<FontChoice> choice = fonts_.ChooseFont(host_.DisplayFont(), parentWidget())) {
    Settings& settings = host_.CurrentSettings();
    ApplyFontChoice(*choice, settings);
    host_.ReloadCodePage();
    // Equal to `CodePage` now, so selecting it reloads nothing.
    const int item = codePage_->findText(QString::fromStdString(settings.codePage), Qt::MatchExactly);
    if (item >= 0) codePage_->setCurrentIndex(item);
    host_.ApplyFont();
    setFont(host_.DisplayFont());
  }
  activateWindow();
  raise();
}

void OptionsDialog::OnEditAutosaveClicked(bool checked) {
  saveWithoutDialog_->setChecked(false);
  saveWithoutDialog_->setEnabled(checked);
}

void OptionsDialog::accept() {
  Settings& settings = host_.CurrentSettings();
  FormatContext& formatting = host_.Formatting();
  settings.docMax = docMax_->isChecked() ? 1 : 0;
  host_.SetFileProtectionOff(fileProtectionOff_->isChecked());
  settings.utfDecode = utfDecode_->isChecked() ? 1 : 0;
  formatting.utfDecode = settings.utfDecode != 0;
  settings.unicodeDisplay = unicodeDisplay_->isChecked() ? 1 : 0;

  if (settings.utfDecode != 0 && codePage_->currentIndex() >= 0) {
    const std::string text = codePage_->currentText().toStdString();
    if (text != settings.codePage) {
      settings.codePage = text;
      host_.ReloadCodePage();
    }
  }

  settings.exitSave = exitSave_->isChecked() ? 1 : 0;
  settings.openLoad = openLoad_->isChecked() ? 1 : 0;
  settings.editAutosave = EditAutosaveFromChecks(saveEdited_->isChecked(), saveWithoutDialog_->isChecked());

  settings.dateForm = dateForms_[1]->isChecked() ? 1 : dateForms_[2]->isChecked() ? 2 : 0;
  settings.timeForm = timeForms_[1]->isChecked() ? 1 : 0;
  settings.yearDigits = fourDigitYears_->isChecked() ? 4 : 2;
  formatting.dates = settings.MakeDateDisplay();

  host_.ApplyFont();
  host_.WriteAllSettings();
  QDialog::accept();
}

}  // namespace kemx
