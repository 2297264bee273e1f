#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace parlavo {

// The main window's one file dialog object: its settings persist between uses.
struct CommonDialog {
  // Flags, which may be combined.
  static constexpr int kConfirmOverwrite = 2;  // the save dialog asks before a file is replaced
  static constexpr int kNoValidate = 256;      // the typed name comes back unchecked
  QString DefaultExt = QStringLiteral("txt");
  QString FileName = QStringLiteral("Original and Translation.txt");
  QString Filter;   // "Description (*.ext)|*.ext"
  QString InitDir;  // where the dialog starts; empty: the working folder
  int Flags = 0;
};

// The standard open and save dialogs; they answer the chosen path or nothing
// when cancelled, and never change the working directory. Tests answer
// through a fake.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<QString> ShowOpen(QWidget* parent, const CommonDialog& dialog) = 0;
  virtual std::optional<QString> ShowSave(QWidget* parent, const CommonDialog& dialog) = 0;
};

class QtFileDialogs : public FileDialogs {
 public:
  std::optional<QString> ShowOpen(QWidget* parent, const CommonDialog& dialog) override;
  std::optional<QString> ShowSave(QWidget* parent, const CommonDialog& dialog) override;
};

}  // namespace parlavo
