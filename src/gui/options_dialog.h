#pragma once
// The options dialog "OptionsBox" (command 15, Alt+P). The code page, the
// UTF-8 switch and the font take effect at once and stay on cancel; the other
// controls reach the settings only when the dialog is confirmed. The language
// too switches at once and stays.
#include <QDialog>
#include <utility>
#include <vector>

#include "code_page_host.h"
#include "font_dialog_port.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace kemx {

class OptionsDialog final : public QDialog {
  Q_OBJECT

 public:
  // `owner` (the frame) also owns the font dialog.
  OptionsDialog(CodePageHost& host, FontDialogPort& fonts, QWidget* owner);

  void accept() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Keeps `control`'s Japanese `text`, shown in the interface's language.
  template <class Control>
  Control* Translated(Control* control, const char* text);
  void Retranslate();
  void OnLanguageChosen(int index);
  void BuildControls();
  void ShowSettings();
  void Connect();
  void OnUtfDecodeClicked(bool checked);
  void OnCodePageSelected(int index);
  void OnFontClicked();
  void OnEditAutosaveClicked(bool checked);

  CodePageHost& host_;
  FontDialogPort& fonts_;
  QCheckBox* docMax_ = nullptr;
  QCheckBox* fileProtectionOff_ = nullptr;
  QRadioButton* dateForms_[3] = {};
  QCheckBox* fourDigitYears_ = nullptr;
  QRadioButton* timeForms_[2] = {};
  QCheckBox* utfDecode_ = nullptr;
  QComboBox* codePage_ = nullptr;
  QCheckBox* unicodeDisplay_ = nullptr;
  QCheckBox* exitSave_ = nullptr;
  QCheckBox* openLoad_ = nullptr;
  QCheckBox* saveEdited_ = nullptr;
  QCheckBox* saveWithoutDialog_ = nullptr;
  QPushButton* font_ = nullptr;
  QComboBox* language_ = nullptr;
  std::vector<std::pair<QWidget*, const char*>> texts_;
};

}  // namespace kemx
