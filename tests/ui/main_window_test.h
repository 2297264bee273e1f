#pragma once

#include <QObject>
#include <memory>

#include "fake_platform.h"
#include "ui/main/form1.h"
#include "working_directory.h"

namespace parlavo::test {

// Base of the window tests: a main window loaded in a fresh working
// directory, with fake message boxes and file dialogs.
class MainWindowTest : public QObject {
 protected:
  // Loads and shows the window over an `index` with these bytes.
  bool OpenMainWindow(const QByteArray& index) {
    dir_ = std::make_unique<WorkingDirectory>(index);
    fake_ = {};
    form_ = std::make_unique<Form1>(fake_.platform());
    if (!form_->Form_Load()) return false;
    form_->show();
    return true;
  }
  void CloseMainWindow() {
    form_.reset();
    dir_.reset();
  }
  QString Path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }

  std::unique_ptr<WorkingDirectory> dir_;
  FakePlatform fake_;
  std::unique_ptr<Form1> form_;
};

}  // namespace parlavo::test
