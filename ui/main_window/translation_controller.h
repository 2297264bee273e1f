#pragma once

// The main window's translation: a run on a thread of the pool, its
// progress, the figures shown when it completes, and what a stop puts back.
// The window stays usable meanwhile; it only wires this to its commands.
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>

#include "ui/main_window/dictionary_session.h"
#include "ui/main_window/main_window_controls.h"
#include "ui/main_window/run_estimate.h"
#include "ui/main_window/translation_marks.h"
#include "ui/main_window/translation_task.h"
#include "ui/platform/platform.h"

class QTextDocument;
class QTimer;
class QWidget;

namespace parlavo {

class TranslationController : public QObject {
  Q_OBJECT

 public:
  // `window` is where questions and the busy cursor show; `controls` and
  // `session` belong to it and outlive this.
  TranslationController(QWidget* window, const Platform& platform, const MainWindowControls& controls,
                        DictionarySession& session);

  // Asks first when the text is large; an empty text is said to be so.
  // `translation_changed`: whether the user changed the translation shown,
  // which a stop puts back with it.
  void Translate(const RunChoices& choices, bool translation_changed);
  bool running() const { return running_; }
  // Translate as you type: a pause in typing translates the text again in
  // the background, on a snapshot, cancelled by the next keystroke, without
  // the question, the progress or a read-only box, keeping the translation's
  // scroll place. A translation the user changed is never replaced, nor a
  // text translated that would take over kQuietestRun: it stays stale.
  static constexpr int kTypingPause = 400;     // milliseconds
  static constexpr double kQuietestRun = 0.1;  // seconds, at the fixed rate
  void SetAsYouType(bool on, std::function<RunChoices()> choices);
  // With translate as you type on, the choices changed (the direction): the
  // text is translated again at once, as after a pause. False when it is not.
  bool TranslateAgainQuietly();
  // What the translation box holds now is the program's, as a run's is
  // (Swap put it there): typing may translate over it again, though
  // nothing is translated now.
  void TakeAsMade();
  // Esc: the run stops and the translation shown before it comes back.
  void Stop();
  // Stops a run and waits for its thread, before the window goes or saves.
  void Abandon();
  void ClearFigures();
  TranslationMarks* marks() const { return marks_; }

  // During a run: the translation a stop would put back, and whether the
  // user had changed it.
  const QTextDocument* shownBeforeRun() const { return before_run_.translation; }
  bool changedBeforeRun() const { return before_run_.translation_changed; }

 signals:
  void runningChanged(bool running);
  // A stop put back the translation shown before, changed by the user or not.
  void putBack(bool translation_changed);
  // A run completed and its translation is shown.
  void completed();
  // What the run loaded again first is now in use.
  void dictionaryChanged();

 private:
  bool ConfirmLargeText(std::size_t run_length);
  void SetRunning(bool running);
  void Finish();
  // `announced`: the status line says what the run found (not while typing).
  void ShowCompletion(const TranslationResult& result, bool announced);
  // What the run loaded again first, when `index` or `phrases` changed on
  // disk (another window or an editor saved them); an `index` that cannot
  // be read keeps the dictionary in use, and says so once.
  void TakeReloaded(TranslationResult& result);
  void DropBeforeRun();
  bool StartQuietRun();  // false when none may start
  void FinishQuietRun();
  // What this sets in the translation box is no change of the user's.
  void SetTranslation(TranslationDocument& translation);

  QWidget* window_;
  const Platform& platform_;
  const MainWindowControls& ui_;
  DictionarySession& session_;
  QFutureWatcher<TranslationResult>* run_ = nullptr;
  TranslationMarks* marks_ = nullptr;
  unsigned run_started_from_ = 0;  // the dictionary's generation when the run began
  double start_time_ = 0;          // what the time shown counts from
  std::size_t run_length_ = 0;     // of the run going on or last started, as a run counts it
  const RunEstimate run_estimate_;
  bool running_ = false;
  QTimer* typing_pause_ = nullptr;
  QFutureWatcher<TranslationResult>* quiet_run_ = nullptr;
  std::function<RunChoices()> choices_;  // with translate as you type on
  bool setting_ = false;                 // the translation box is being set here
  bool changed_by_user_ = false;         // since the translation was made
  // What a stopped run puts back: the translation box's document, set
  // aside as it was, and the figures. A full run sets the document aside as
  // it starts, and its end puts it back or deletes it before a document is
  // shown (see SetDocumentAside); a quiet run's document is shown only
  // while no full run is going, so none is aside then.
  struct BeforeRun {
    QTextDocument* translation = nullptr;  // a child of the translation box, ours while set aside
    QString words, accuracy, time;
    bool translation_changed = false;
  } before_run_;
};

}  // namespace parlavo
