#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "dictionary/new_pair.h"
#include "ui/platform/platform.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace parlavo {

class DictionaryEditorWindow;

// Why the dictionary refuses a pair, as the user reads it; empty when it does not.
QString PairProblemText(const PairCheck& check);

// The Improve Dictionary dialog object. Its pending pairs outlive the
// window, which is created afresh at every opening and destroyed on close;
// they are emptied only by a successful update.
class DictionaryEditor : public QObject {
  Q_OBJECT

 public:
  // `update` writes the pending lines into the dictionary; true on success.
  using Updater = std::function<bool(const QString& pending_block)>;
  DictionaryEditor(Platform platform, Updater update, QObject* parent = nullptr);
  ~DictionaryEditor() override;  // an open window goes without closing

  void Show();  // opens the window, or brings it to the front as it is
  void CloseWindow();
  DictionaryEditorWindow* window() const { return window_; }

  void Add();
  void SaveAndExit();
  // Save and Exit waits while a translation runs; Add still collects pairs.
  void SetSavingAllowed(bool allowed);
  bool HasPendingPairs() const { return !pendingBlock.isEmpty(); }
  // Writes the pending pairs (the program is leaving); false if they stay pending.
  bool WritePendingPairs() { return Update(); }

  QString lastEntry;     // the entry line added last
  QString pendingBlock;  // the pending block, oldest first, each line ending in CR LF

 private:
  // The entry line of the two boxes, or nullopt when the pair was refused.
  std::optional<QString> AcceptedLine();
  bool Update();
  void AddPending(const QString& line);     // an entry line, ending in CR LF
  void RemovePending(const QString& line);  // the same
  // The close box or Esc with pairs not yet written: Write, Keep waiting
  // (Esc) or Discard; the window closes whatever the answer.
  void AskAboutPendingPairs();
  void ShowPendingPairs();

  Platform platform_;
  Updater update_;
  bool saving_allowed_ = true;
  bool closing_by_program_ = false;  // Save and Exit, or the program leaving
  QPointer<DictionaryEditorWindow> window_;
};

class DictionaryEditorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DictionaryEditorWindow(QWidget* parent = nullptr);

  QLineEdit* englishBox = nullptr;
  QLineEdit* spanishBox = nullptr;
  QPushButton* addButton = nullptr;
  QPushButton* saveAndExitButton = nullptr;
  QLabel* pendingLabel = nullptr;
  QListWidget* pendingList = nullptr;  // the pairs waiting to be written

 signals:
  void closing();
  // Delete on a pending pair (its line, without line break).
  void removeRequested(const QString& line);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace parlavo
