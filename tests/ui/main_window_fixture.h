#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "fake_platform.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo::test {

// A translation runs on a thread of its own: waits until it has completed
// (or been stopped) and its result is in the window.
inline bool WaitForTranslation(MainWindow& form) {
  return QTest::qWaitFor([&] { return !form.translating(); }, 60000);
}

// Base of the window tests: a main window loaded in a fresh working
// directory, with fake message boxes and file dialogs.
class MainWindowTest : public QObject {
 protected:
  // Loads and shows the window over an `index` with these bytes.
  // `rate`: how fast the window takes its runs to be (0: the engine's rate).
  bool OpenMainWindow(const QByteArray& index, double rate = 0) {
    dir_ = std::make_unique<WorkingDirectory>(index);
    fake_ = {};
    fake_.run_rate = rate;
    form_ = std::make_unique<MainWindow>(fake_.platform());
    if (!form_->Load()) return false;
    form_->show();
    return true;
  }
  void CloseMainWindow() {
    form_.reset();
    dir_.reset();
  }
  QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
  // A child of the window by its name; a test without it cannot go on.
  template <typename T>
  T* Child(const char* name) {
    T* child = form_->findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no child %s", name);
    return child;
  }
  // "sptext" or "entext".
  QPlainTextEdit* Box(const char* name) { return form_->findChild<QPlainTextEdit*>(QString::fromUtf8(name)); }
  // Puts `text` in the original box, clicks Translate and waits for the run.
  bool TranslateByClick(const QString& text) {
    Box("sptext")->setPlainText(text);
    form_->findChild<QPushButton*>(QStringLiteral("cmdTranslate"))->click();
    return WaitForTranslation(*form_);
  }

  std::unique_ptr<WorkingDirectory> dir_;
  FakePlatform fake_;
  std::unique_ptr<MainWindow> form_;
};

}  // namespace parlavo::test
