#include "ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

#include "shell/messages.h"

namespace kemx {
namespace {

struct Translators {
  QTranslator own;                    // the program's English texts
  QTranslator qt;                     // Qt's own dialogs in Japanese
  std::optional<UiLanguage> current;  // none before the first choice
};

Translators& Installed() {
  static Translators* translators = new Translators;  // outlives the application's last event
  return *translators;
}

std::string MessageWordsOfQt(std::string_view format) {
  const std::string id(format);
  return QCoreApplication::translate("kemx::Message", id.c_str()).toStdString();
}

}  // namespace

UiLanguage LanguageFor(std::string_view setting, const QLocale& locale) {
  if (setting == "ja") return UiLanguage::Japanese;
  if (setting == "en") return UiLanguage::English;
  return locale.language() == QLocale::Japanese ? UiLanguage::Japanese : UiLanguage::English;
}

UiLanguage StartupLanguage(std::string_view setting) { return LanguageFor(setting, QLocale::system()); }

std::string LanguageSettingText(UiLanguage language) { return language == UiLanguage::Japanese ? "ja" : "en"; }

void ApplyLanguage(UiLanguage language) {
  Translators& translators = Installed();
  if (language == translators.current) return;
  SetMessageWords(&MessageWordsOfQt);
  translators.current = language;
  QCoreApplication::removeTranslator(&translators.own);
  QCoreApplication::removeTranslator(&translators.qt);
  // Qt's texts are English already; a missing translation of Qt's leaves its dialogs in English.
  if (language == UiLanguage::English) {
    if (translators.own.load(QStringLiteral(":/i18n/kemx_en.qm")))
      QCoreApplication::installTranslator(&translators.own);
  } else if (translators.qt.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translators.qt);
  }
  // Also when neither translator was there to install or remove.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

UiLanguage CurrentLanguage() { return Installed().current.value_or(UiLanguage::Japanese); }

}  // namespace kemx
