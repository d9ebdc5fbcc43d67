#include "qt_file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>
#include <string_view>

#include "shell/file_helpers.h"

namespace kemx {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Titles and filter descriptions are Japanese ids; a file name among them stays as it is.
QString Words(const std::string& text) { return QCoreApplication::translate("kemx::FileDialog", text.c_str()); }

QString PathString(const std::filesystem::path& path) { return QString::fromStdString(PathText(path)); }

std::optional<std::filesystem::path> Run(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return PathFromText(files.front().toStdString());
}

}  // namespace

QString NameFilter(const FileFilter& filter) {
  // Qt takes the last parentheses as the patterns and hides them (HideNameFilterDetails),
  // so the description shows as it stands; "*.*" means every file, also one without a dot.
  const QString pattern = filter.pattern == "*.*" ? QStringLiteral("*") : Text(filter.pattern);
  return Words(filter.description) + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

std::optional<std::filesystem::path> QtFileDialog::ChooseOpenFile(const OpenDialogRequest& request) {
  QFileDialog dialog(owner_, Words(request.dialogTitle), PathString(request.folder));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << NameFilter(filter);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  if (!request.proposedName.empty()) dialog.selectFile(Text(request.proposedName));
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);  // *.url finds DCACHE4.URL
  return Run(dialog);
}

std::optional<std::filesystem::path> QtFileDialog::ChooseSaveFile(const SaveDialogRequest& request) {
  QFileDialog dialog(owner_, Words(request.dialogTitle), PathString(request.folder));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplace);
  QStringList filters;
  if (request.customFilter) filters << NameFilter(*request.customFilter);
  for (const FileFilter& filter : request.filters) filters << NameFilter(filter);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(Text(request.defaultExtension));
  if (request.extensionFollowsFilter) {
    QStringList extensions;
    if (request.customFilter) extensions << FilterExtension(*request.customFilter);
    for (const FileFilter& filter : request.filters) extensions << FilterExtension(filter);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters, extensions](const QString& name) {
      const qsizetype at = filters.indexOf(name);
      if (at >= 0 && !extensions[at].isEmpty()) dialog.setDefaultSuffix(extensions[at]);
    });
  }
  if (!request.proposedName.empty()) dialog.selectFile(Text(request.proposedName));
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  return Run(dialog);
}

std::optional<std::filesystem::path> QtFileDialog::ChooseFolder(const FolderDialogRequest& request) {
  QFileDialog dialog(owner_, Words(request.dialogTitle), PathString(request.folder));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return Run(dialog);
}

QString FilterExtension(const FileFilter& filter) {
  const std::string_view pattern = filter.pattern;
  if (!pattern.starts_with("*.") || pattern.find_first_of("*?;", 2) != std::string_view::npos) return {};
  return Text(std::string(pattern.substr(2)));
}

}  // namespace kemx
