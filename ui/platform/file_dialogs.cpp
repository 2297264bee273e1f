#include "ui/platform/file_dialogs.h"

#include <QFileDialog>

namespace parlavo {
namespace {

// "Text file (*.txt)|*.txt|" names its filters in pairs; Qt wants the names.
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList names;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) names << parts[i];
  return names.join(QStringLiteral(";;"));
}

std::optional<QString> Run(QWidget* parent, const CommonDialog& settings, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);  // any name is accepted; a bad one fails when opened
  dialog.setNameFilter(QtFilter(settings.Filter));
  // Open completes a typed name itself, only where no file has it as typed.
  if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(settings.DefaultExt);
  if (!settings.InitDir.isEmpty()) dialog.setDirectory(settings.InitDir);
  dialog.selectFile(settings.FileName);
  // Flag 2: ask before replacing a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite,
                   mode == QFileDialog::AcceptSave && !(settings.Flags & CommonDialog::kConfirmOverwrite));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

std::optional<QString> QtFileDialogs::ShowOpen(QWidget* parent, const CommonDialog& dialog) {
  return Run(parent, dialog, QFileDialog::AcceptOpen);
}

std::optional<QString> QtFileDialogs::ShowSave(QWidget* parent, const CommonDialog& dialog) {
  return Run(parent, dialog, QFileDialog::AcceptSave);
}

}  // namespace parlavo
