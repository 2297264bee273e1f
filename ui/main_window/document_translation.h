#pragma once

// File > Translate Document: the document to translate and where its
// translation goes asked, the run on a thread of the pool with its
// progress, Esc to stop it, and the translation offered to open once saved.
#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include "ui/main_window/dictionary_session.h"
#include "ui/main_window/document_task.h"
#include "ui/main_window/main_window_controls.h"
#include "ui/platform/platform.h"

class QWidget;

namespace parlavo {

class DocumentTranslation : public QObject {
  Q_OBJECT

 public:
  // `window` is where the dialogs show; `controls` and `session` belong to
  // it and outlive this.
  DocumentTranslation(QWidget* window, const Platform& platform, const MainWindowControls& controls,
                      const DictionarySession& session);

  // Asks for the document and where its translation goes, then translates
  // it in the direction of `choices`.
  void Start(const RunChoices& choices);
  bool running() const { return running_; }
  // Esc: the run stops between blocks and nothing is written.
  void Stop();
  // Stops a run and waits for its thread, before the window goes.
  void Abandon();

 signals:
  void runningChanged(bool running);
  // The run ended: saved, stopped or failed, and whatever it had to say said.
  void finished();

 private:
  void Finish();
  void SetRunning(bool running);

  QWidget* window_;
  Platform platform_;
  MainWindowControls ui_;
  const DictionarySession& session_;
  QFutureWatcher<DocumentTaskResult>* run_;
  QString target_;
  bool running_ = false;
};

}  // namespace parlavo
