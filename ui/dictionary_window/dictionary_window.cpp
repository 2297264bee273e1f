/*
 * Searches a dictionary as the user types, tells what a word becomes in each direction, and
 * corrects or deletes a single line. Refresh fetches the dictionary in use and builds the search
 * over it, and Search then fills the table and selects its first row. ShowSelectedLine turns the
 * current row into line_ and seen_, the number and text that SaveCorrection and DeleteLine build
 * their rewrite from. Both hand it to Change, which passes it to the owner's callback and reports
 * the outcome. Change does not renew the list after a success: that waits for the owner's call of
 * Refresh.
 */
#include "ui/dictionary_window/dictionary_window.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "dictionary/index_update.h"
#include "dictionary/new_pair.h"
#include "session/translation_facts.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/dictionary_window/dictionary_lines_model.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
DictionaryWindow::DictionaryWindow(Platform platform, Dictionaries dictionaries, QWidget* parent)
    : QWidget(parent, Qt::Window), platform_(std::move(platform)), dictionaries_(std::move(dictionaries)) {
  setObjectName(QStringLiteral("dictionaryWindow"));
  setWindowTitle(tr("Dictionary"));
  // The controls must exist first: Refresh reads the table's selection and the search box's text.
  CreateControls();
  Refresh();
}

DictionaryWindow::~DictionaryWindow() = default;

void DictionaryWindow::CreateControls() {
  searchBox = new QLineEdit(this);
  searchBox->setObjectName(QStringLiteral("dictionarySearch"));
  searchBox->setPlaceholderText(tr("Search English and Spanish words"));
  searchBox->setClearButtonEnabled(true);
  explanation = new QLabel(this);
  explanation->setObjectName(QStringLiteral("lookupExplanation"));
  explanation->setWordWrap(true);
  explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
  matchCount = new QLabel(this);
  matchCount->setObjectName(QStringLiteral("matchCount"));

  model_ = new DictionaryLinesModel(this);
  linesView = new QTableView(this);
  linesView->setObjectName(QStringLiteral("dictionaryLines"));
  // The model is set before the lines below that depend on it: the header can only size columns
  // that exist, and the view has no selection model to connect to until it has a model. Setting
  // another model later would bring a new selection model, and the connection to ShowSelectedLine
  // would be lost.
  linesView->setModel(model_);
  linesView->setSelectionBehavior(QAbstractItemView::SelectRows);
  linesView->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells are not edited in place: a correction goes through the two boxes, so that SaveCorrection
  // can check the pair as a whole.
  linesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  linesView->verticalHeader()->hide();
  linesView->horizontalHeader()->setSectionResizeMode(DictionaryLinesModel::kLineNumber, QHeaderView::ResizeToContents);
  linesView->horizontalHeader()->setStretchLastSection(true);
  linesView->setColumnWidth(DictionaryLinesModel::kEnglish, 200);

  englishBox = new QLineEdit(this);
  englishBox->setObjectName(QStringLiteral("englishEdit"));
  spanishBox = new QLineEdit(this);
  spanishBox->setObjectName(QStringLiteral("spanishEdit"));
  saveButton = new QPushButton(tr("&Save Correction"), this);
  saveButton->setObjectName(QStringLiteral("saveLine"));
  deleteButton = new QPushButton(tr("&Delete Line"), this);
  deleteButton->setObjectName(QStringLiteral("deleteLine"));
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName(QStringLiteral("closeDictionary"));

  auto* edit = new QGridLayout;
  auto* english = new QLabel(tr("&English:"), this);
  english->setBuddy(englishBox);
  // The shortcut is Alt+P because Alt+S already belongs to Save Correction.
  auto* spanish = new QLabel(tr("S&panish:"), this);
  spanish->setBuddy(spanishBox);
  edit->addWidget(english, 0, 0);
  edit->addWidget(englishBox, 0, 1);
  edit->addWidget(spanish, 0, 2);
  edit->addWidget(spanishBox, 0, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveButton);
  buttons->addWidget(deleteButton);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(searchBox);
  layout->addWidget(explanation);
  layout->addWidget(matchCount);
  layout->addWidget(linesView, 1);
  layout->addLayout(edit);
  layout->addLayout(buttons);
  resize(560, 520);

  // textChanged also comes when code sets the text, so the list follows the box whoever changed
  // it.
  connect(searchBox, &QLineEdit::textChanged, this, &DictionaryWindow::Search);
  connect(linesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &DictionaryWindow::ShowSelectedLine);
  connect(saveButton, &QPushButton::clicked, this, &DictionaryWindow::SaveCorrection);
  connect(deleteButton, &QPushButton::clicked, this, &DictionaryWindow::DeleteLine);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Esc closes, as in any dialog.
  auto* close_key = new QAction(this);
  close_key->setShortcut(QKeySequence::Cancel);
  addAction(close_key);
  connect(close_key, &QAction::triggered, this, &QWidget::close);
  KeyboardOnlyByTab(this);
  GiveKeyboardBackOnClose(this);
  // No row is current yet, so this empties the two boxes and disables them with their buttons
  // until a line is selected.
  ShowSelectedLine();
}

// The row chosen stays chosen, or after a deletion its neighbour does: a
// second Delete never falls on the line in use at the top.
void DictionaryWindow::Refresh() {
  // Read before Search, which moves the selection to the first row. It is -1 when no row was
  // current, and then, as with 0, the row Search selects is kept.
  const int row = linesView->selectionModel()->currentIndex().row();
  dictionary_ = dictionaries_.current();
  search_ = LineSearch(dictionary_);
  Search(searchBox->text());
  if (row > 0 && model_->rowCount() > 0) {
    // After row 5 of 10 is deleted, 9 rows remain and min(5, 8) selects row 5 again, now the line
    // that followed. After the last row, 9, is deleted, min(9, 8) selects row 8.
    linesView->selectRow(std::min(row, model_->rowCount() - 1));
    ShowSelectedLine();
  }
}

// The lines a word takes come first, then every line that holds the query.
void DictionaryWindow::Search(const QString& query) {
  const std::u32string typed = query.trimmed().toStdU32String();
  const LineSearch::Result found = search_.Find(typed, kLinesListed);
  std::vector<int> lines;
  // Only a single word is looked up. A query with a space inside is just searched for, and the
  // spaces around it are already trimmed.
  if (!typed.empty() && typed.find(U' ') == std::u32string::npos) {
    // Spanish to English goes first, so its line leads the table when the directions take
    // different ones. A line that both take, or that two parts of a compound take, is listed once.
    for (const Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish})
      if (dictionary_.HasIndex(direction))
        for (const WordPart& part : LookupParts(dictionary_.Index(direction), typed))
          if (part.match && std::find(lines.begin(), lines.end(), static_cast<int>(part.match->line)) == lines.end())
            lines.push_back(static_cast<int>(part.match->line));
  }
  for (const int line : found.lines)
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  model_->Show(dictionary_, std::move(lines));
  explanation->setText(Explain(query.trimmed()));
  // The total is that of the search, not the number of rows: a line taken by a looser step, such
  // as the word without its final s, is listed even if it does not hold the query. With 1500 lines
  // found, the label gives 1500 and says that the first 1000 are listed.
  matchCount->setText(found.total > kLinesListed
                          ? tr("%1 lines hold it; the first %2 are listed.").arg(found.total).arg(kLinesListed)
                      : found.total == 1 ? tr("1 line holds it.")
                                         : tr("%1 lines hold it.").arg(found.total));
  if (model_->rowCount() > 0) linesView->selectRow(0);
  // Called directly because selectRow is skipped when nothing was found, and because the signal
  // comes only when the current row changes, while the same row may now show another line.
  ShowSelectedLine();
}

// Which line each direction takes for the word (or for each word of a
// hyphen compound the run translates by its parts), and by which step.
QString DictionaryWindow::Explain(const QString& word) const {
  if (word.isEmpty() || word.contains(QLatin1Char(' '))) return {};
  const std::u32string typed = word.toStdU32String();
  QStringList said;
  for (const Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish}) {
    if (!dictionary_.HasIndex(direction)) continue;
    const QString from = direction == Direction::SpanishToEnglish ? tr("Spanish to English") : tr("English to Spanish");
    const DirectionIndex& index = dictionary_.Index(direction);
    const std::vector<WordPart> parts = LookupParts(index, typed);
    // Unknown whole and in every part: the word stays as it is.
    if (std::none_of(parts.begin(), parts.end(), [](const WordPart& part) { return part.match.has_value(); })) {
      said << tr("%1: \"%2\" is not in the dictionary and stays as it is.").arg(from, word);
    } else if (parts.size() == 1) {
      // The branch above took every case without a match, an empty list included, so a lone part
      // has one and can be dereferenced. Passing all the texts to one arg() call replaces the
      // markers together, so a typed word such as "%3" is not itself filled in.
      said << tr("%1: \"%2\" becomes \"%3\" by %4.")
                  .arg(from, word, ShownText(MatchText(*parts[0].match, typed)), Why(*parts[0].match));
    } else {
      QStringList each;
      for (const WordPart& part : parts) {
        const QString piece = ShownText(std::u32string_view(typed).substr(part.start, part.length));
        each << (part.match ? tr("\"%1\" by %2").arg(piece, Why(*part.match)) : tr("\"%1\" stays as it is").arg(piece));
      }
      // The result comes from a lookup of the whole compound, while the pieces listed after it
      // only tell how each part was reached.
      said << tr("%1: \"%2\" becomes \"%3\", word by word between its hyphens: %4.")
                  .arg(from, word, ShownText(LookupWord(dictionary_, typed, direction).text), each.join(tr("; ")));
    }
  }
  return said.join(QLatin1Char('\n'));
}

QString DictionaryWindow::Why(const IndexMatch& match) {
  const int line = static_cast<int>(match.line) + 1;
  switch (match.step) {
    case LookupStep::AsWritten:
      return tr("line %1, the word as written, with its accents").arg(line);
    case LookupStep::Exact:
      return tr("line %1, the whole word").arg(line);
    case LookupStep::Plural:
      return tr("line %1, the word without its final s").arg(line);
    case LookupStep::Shortened:
      return tr("line %1, the word's first %2 letters").arg(line).arg(match.length);
    // Leaves the switch for the return below it, so the function returns a text for this step too.
    // Without a default case, a compiler can warn when a new step is not handled.
    case LookupStep::CommonBeginning:
      break;
  }
  return tr("line %1, the first word that shares its longest beginning (%2 letters)").arg(line).arg(match.length);
}

void DictionaryWindow::ShowSelectedLine() {
  const QModelIndex current = linesView->selectionModel()->currentIndex();
  // Both are reset before the row is looked at, so that the number and the text belong to the same
  // line or are both empty.
  line_.reset();
  seen_.clear();
  if (current.isValid()) {
    line_ = model_->LineAt(current.row());
    seen_ = StoreText(dictionary_.Line(*line_)).toStdU32String();
    englishBox->setText(StoreText(dictionary_.EnglishWord(*line_)));
    spanishBox->setText(StoreText(dictionary_.SpanishWord(*line_)));
  } else {
    englishBox->clear();
    spanishBox->clear();
  }
  for (QWidget* control : std::initializer_list<QWidget*>{englishBox, spanishBox, saveButton, deleteButton})
    control->setEnabled(line_.has_value());
}

// The corrected pair meets the rules a new pair meets.
bool DictionaryWindow::SaveCorrection() {
  if (!line_) return false;
  const std::u32string english = englishBox->text().toStdU32String();
  const std::u32string spanish = spanishBox->text().toStdU32String();
  if (const PairCheck check = CheckNewPair(english, spanish); check.problem != PairProblem::kNone) {
    platform_.messages->Show(this, PairProblemText(check), windowTitle(), MessageKind::Warning());
    return false;
  }
  std::u32string corrected = EntryLine(english, spanish);
  // The line break is cut off so that the text can be compared with seen_ and shown in the
  // message.
  if (corrected.ends_with(U"\r\n")) corrected.resize(corrected.size() - 2);
  // An unchanged line counts as saved: nothing is written and no message appears.
  if (corrected == seen_) return true;
  const int line = *line_;
  // The rewrite carries its own copies of the number and texts, because a Refresh during the
  // change sets line_ and seen_ anew. The text seen goes along with the number, so the edit is
  // given what the user saw as well as where.
  return Change([seen = seen_, corrected,
                 line](std::string_view current) { return EditIndexLine(current, seen, corrected, line); },
                tr("Line %1 now reads \"%2\".").arg(line + 1).arg(ShownText(corrected)));
}

bool DictionaryWindow::DeleteLine() {
  if (!line_) return false;
  const int line = *line_;
  // Any answer but Yes, closing the question included, keeps the line.
  if (platform_.messages->Show(this,
                               tr("Delete line %1, \"%2\", from the dictionary?").arg(line + 1).arg(ShownText(seen_)),
                               windowTitle(), MessageKind::WarningQuestionDefaultNo()) != MessageAnswer::Yes)
    return false;
  // No replacement text is what makes this edit a deletion. The closing message is built before
  // Change runs, so it still names the deleted line.
  return Change(
      [seen = seen_, line](std::string_view current) { return EditIndexLine(current, seen, std::nullopt, line); },
      tr("Line %1, \"%2\", was deleted.").arg(line + 1).arg(ShownText(seen_)));
}

bool DictionaryWindow::Change(IndexRewrite rewrite, const QString& done) {
  const Status changed = dictionaries_.change(std::move(rewrite));
  if (!changed.ok()) {
    platform_.messages->Show(this,
                             tr("The dictionary was not changed: %1.").arg(QString::fromStdString(changed.message())),
                             windowTitle(), MessageKind::Warning());
    // The list shows the file as it is now, not the line as it was seen.
    if (dictionaries_.read_again) dictionaries_.read_again();
    // The window's line may differ by now: reading the file again can lead to a Refresh, which
    // selects and shows a line afresh.
    return false;
  }
  // Set after the change, since a Refresh during it writes the number of matches into this same
  // label. The text stays until the next search.
  matchCount->setText(done);
  return true;
}

}  // namespace parlavo
