#include "message_box_questions.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kemx {
namespace {

constexpr const char* kContext = "kemx::Question";
constexpr const char* kSaveBeforeClosing =
    QT_TRANSLATE_NOOP("kemx::Question", "%1 は変更されています。保存しますか?");
// Cached files deleted on disk cannot come back: a cache window keeps no undo steps.
constexpr const char* kDeleteFiles = QT_TRANSLATE_NOOP("kemx::Question",
                                                       "%1 件のキャッシュファイルをディスクから削除します。"
                                                       "元に戻すことはできません。よろしいですか?");

QString Translated(const char* source) { return QCoreApplication::translate(kContext, source); }

}  // namespace

CloseAnswer MessageBoxQuestions::AskSaveBeforeClosing(const std::string& windowTitle) {
  // The edited mark is not part of the name.
  QString name = QString::fromStdString(windowTitle);
  if (name.endsWith(u'*')) name.chop(1);
  const QMessageBox::StandardButton answer = QMessageBox::question(
      owner_, QStringLiteral("KEMX"), Translated(kSaveBeforeClosing).arg(name),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return CloseAnswer::Save;
  if (answer == QMessageBox::Discard) return CloseAnswer::Discard;
  return CloseAnswer::Cancel;
}

bool MessageBoxQuestions::ConfirmDeleteFiles(size_t fileCount) {
  return QMessageBox::question(owner_, QStringLiteral("KEMX"), Translated(kDeleteFiles).arg(fileCount),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace kemx
