#include "options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/options_rules.h"

namespace kemx {
namespace {

template <class Control>
Control* Named(Control* control, int id) {
  control->setObjectName(QString::number(id));
  return control;
}

QCheckBox* NewCheckBox(QWidget* parent, int id, const char* text) {
  return Named(new QCheckBox(QString::fromUtf8(text), parent), id);
}

QRadioButton* NewRadioButton(QWidget* parent, int id, const char* text) {
  return Named(new QRadioButton(QString::fromUtf8(text), parent), id);
}

QPushButton* NewButton(QWidget* parent, int id, const char* text) {
  return Named(new QPushButton(QString::fromUtf8(text), parent), id);
}

QGroupBox* NewGroup(QWidget* parent, const char* title) { return new QGroupBox(QString::fromUtf8(title), parent); }

}  // namespace

OptionsDialog::OptionsDialog(CodePageHost& host, FontDialogPort& fonts, QWidget* owner)
    : QDialog(owner), host_(host), fonts_(fonts) {
  setWindowTitle(QString::fromUtf8("KEMXのオプション"));
  setModal(true);
  BuildControls();
  // The controls show the display font, not the dialog's own.
  setFont(host_.DisplayFont());
  ShowSettings();
  Connect();
}

void OptionsDialog::BuildControls() {
  auto* grid = new QGridLayout(this);

  auto* general = NewGroup(this, "全般の設定");
  auto* generalLayout = new QVBoxLayout(general);
  docMax_ = NewCheckBox(general, 1001, "最初のウィンドウを最大化表示する");
  fileProtectionOff_ = NewCheckBox(general, 1002, "ファイルの保護を無効にする");
  generalLayout->addWidget(docMax_);
  generalLayout->addWidget(fileProtectionOff_);
  grid->addWidget(general, 0, 0, 1, 2);

  auto* buttons = new QVBoxLayout;
  auto* ok = NewButton(this, 1, "OK");
  ok->setDefault(true);
  auto* cancel = NewButton(this, 2, "キャンセル");
  font_ = NewButton(this, 1000, "フォント...");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(font_);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2);

  auto* dates = NewGroup(this, "日付の表示形式");
  auto* datesLayout = new QVBoxLayout(dates);
  const char* dateTexts[] = {"月/日/年", "日/月/年", "年/月/日"};
  for (int i = 0; i < 3; ++i) {
    dateForms_[i] = NewRadioButton(dates, 1003 + i, dateTexts[i]);
    datesLayout->addWidget(dateForms_[i]);
  }
  grid->addWidget(dates, 1, 0);

  auto* times = NewGroup(this, "時間の表示形式");
  auto* timesLayout = new QVBoxLayout(times);
  const char* timeTexts[] = {"24時間式", "AM/PM式"};
  for (int i = 0; i < 2; ++i) {
    timeForms_[i] = NewRadioButton(times, 1006 + i, timeTexts[i]);
    timesLayout->addWidget(timeForms_[i]);
  }
  timesLayout->addStretch();
  grid->addWidget(times, 1, 1, 1, 2);

  auto* language = NewGroup(this, "表示言語");
  auto* languageRows = new QVBoxLayout(language);
  auto* languageLayout = new QHBoxLayout;
  languageRows->addLayout(languageLayout);
  utfDecode_ = NewCheckBox(language, 1008, "O6+: UTF-8 を変換...");
  auto* codePageLabel = new QLabel(QStringLiteral("CodePage:"), language);
  codePageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  codePage_ = Named(new QComboBox(language), 1009);
  codePageLabel->setBuddy(codePage_);
  languageLayout->addWidget(utfDecode_);
  languageLayout->addStretch();
  languageLayout->addWidget(codePageLabel);
  languageLayout->addWidget(codePage_);
  unicodeDisplay_ = NewCheckBox(language, 1014, "変換しない UTF-8 の文字を Unicode で表示する");
  languageRows->addWidget(unicodeDisplay_);
  grid->addWidget(language, 2, 0, 1, 3);

  auto* windowList = NewGroup(this, "ウィンドウ情報の保存");
  auto* windowListLayout = new QHBoxLayout(windowList);
  exitSave_ = NewCheckBox(windowList, 1010, "終了時に保存する");
  openLoad_ = NewCheckBox(windowList, 1011, "起動時に読み込む");
  windowListLayout->addWidget(exitSave_);
  windowListLayout->addWidget(openLoad_);
  grid->addWidget(windowList, 3, 0, 1, 3);

  auto* closing = NewGroup(this, "ウィンドウの終了処理");
  auto* closingLayout = new QHBoxLayout(closing);
  saveEdited_ = NewCheckBox(closing, 1012, "編集されたファイルを保存");
  saveWithoutDialog_ = NewCheckBox(closing, 1013, "ダイアログに保存しない");
  closingLayout->addWidget(saveEdited_);
  closingLayout->addWidget(saveWithoutDialog_);
  grid->addWidget(closing, 4, 0, 1, 3);
}

void OptionsDialog::ShowSettings() {
  Settings& settings = host_.CurrentSettings();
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
}

void OptionsDialog::Connect() {
  connect(utfDecode_, &QCheckBox::clicked, this, &OptionsDialog::OnUtfDecodeClicked);
  connect(codePage_, &QComboBox::currentIndexChanged, this, &OptionsDialog::OnCodePageSelected);
  connect(font_, &QPushButton::clicked, this, &OptionsDialog::OnFontClicked);
  connect(saveEdited_, &QCheckBox::clicked, this, &OptionsDialog::OnEditAutosaveClicked);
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
  formatting.dates = settings.MakeDateDisplay();

  host_.ApplyFont();
  host_.WriteAllSettings();
  QDialog::accept();
}

}  // namespace kemx
