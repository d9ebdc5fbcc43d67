#pragma once
// The language of the interface: Japanese (the texts of the source) or
// English (the translations built into the program). Qt's own dialogs follow
// through Qt's translations of the system.
#include <QLocale>
#include <string>
#include <string_view>

namespace kemx {

enum class UiLanguage { Japanese, English };

// `Language` of the settings ("ja" or "en"); anything else follows the
// locale: Japanese for a Japanese one, English otherwise.
UiLanguage LanguageFor(std::string_view setting, const QLocale& locale);
// The language the program starts in: LanguageFor with the system's locale.
UiLanguage StartupLanguage(std::string_view setting);
// The text `Language` takes for a language chosen in the options.
std::string LanguageSettingText(UiLanguage language);

// Installs the translations of `language` for the whole program, the
// messages' formats included; every widget is told by Qt's LanguageChange
// event. Needs the QApplication.
void ApplyLanguage(UiLanguage language);
UiLanguage CurrentLanguage();

}  // namespace kemx
