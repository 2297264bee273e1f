#pragma once

// The dictionary window: a search over `index` as the user types, which line
// a word takes in each direction and why, and the correction or deletion of
// a line through the same locked update as Improve Dictionary.
#include <QWidget>
#include <functional>
#include <optional>

#include "dictionary/dictionary.h"
#include "dictionary/index_match.h"
#include "dictionary/line_search.h"
#include "ui/platform/index_file_update.h"
#include "ui/platform/platform.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace parlavo {

class DictionaryLinesModel;

class DictionaryWindow : public QWidget {
  Q_OBJECT

 public:
  // Where the window reads the dictionary in use and how it changes the
  // file: the reason comes back on failure, nothing having been shown. The
  // owner calls Refresh once the dictionary in use changed, by this window or
  // otherwise.
  struct Dictionaries {
    std::function<Dictionary()> current;
    std::function<Status(IndexRewrite)> change;
    // Reads `index` again as it is on disk, after a change was refused.
    std::function<void()> read_again;
  };
  // Lines beyond this many are counted, not listed: no one reads further.
  static constexpr std::size_t kLinesListed = 1000;

  DictionaryWindow(Platform platform, Dictionaries dictionaries, QWidget* parent = nullptr);
  ~DictionaryWindow() override;

  // The dictionary in use changed: the search runs again over it.
  void Refresh();
  void Search(const QString& query);
  bool SaveCorrection();
  bool DeleteLine();
  // How a line was reached, as the explanation says it: "line 3, the whole word".
  static QString Why(const IndexMatch& match);

  QLineEdit* searchBox = nullptr;
  QLabel* explanation = nullptr;
  QLabel* matchCount = nullptr;
  QTableView* linesView = nullptr;
  QLineEdit* englishBox = nullptr;
  QLineEdit* spanishBox = nullptr;
  QPushButton* saveButton = nullptr;
  QPushButton* deleteButton = nullptr;

 private:
  void CreateControls();
  void ShowSelectedLine();
  QString Explain(const QString& word) const;
  bool Change(IndexRewrite rewrite, const QString& done);

  Platform platform_;
  Dictionaries dictionaries_;
  Dictionary dictionary_;  // the one searched
  LineSearch search_;
  DictionaryLinesModel* model_ = nullptr;
  // The line being corrected, as the user saw it: its number and text.
  std::optional<int> line_;
  std::u32string seen_;
};

}  // namespace parlavo
