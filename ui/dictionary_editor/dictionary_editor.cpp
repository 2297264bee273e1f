/*
 * Lets the user collect new word pairs in a small window and hands them over to be written to the
 * dictionary. The window holds the widgets and reports removals and its closing by signals;
 * DictionaryEditor keeps the pairs in pendingBlock, one line each ended by "\r\n", so they outlive
 * the window. Add and Save both go through AcceptedLine, which checks a pair, and AddPending,
 * which stores it. Update passes the block to the updater and empties it only on success.
 */
#include "ui/dictionary_editor/dictionary_editor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "dictionary/new_pair.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {

namespace {

// Below the buttons, the pairs waiting to be written.
constexpr float kWidth = 2790, kHeight = 3360;
// What a title bar needs for a title: window managers draw it larger and
// bold, beside an icon, buttons and margins.
int TitleBarWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.25);
  return QFontMetrics(font).horizontalAdvance(title) + 120;
}

}  // namespace

DictionaryEditorWindow::DictionaryEditorWindow(QWidget* parent) : QWidget(parent, kFixedDialogFlags) {
  SetUpFixedDialog(this, "Form2", kWidth, kHeight, QIcon(QStringLiteral(":/icons/book.png")));
  setWindowTitle(tr("Improve Dictionary"));
  const Twips twips = Twips::For(this);
  // As wide as the title needs, in any language.
  setFixedWidth(std::max(width(), TitleBarWidth(windowTitle())));

  QFont arial(QStringLiteral("Arial"));
  // Where Arial is not installed, Qt looks for another sans serif font.
  arial.setStyleHint(QFont::SansSerif);
  arial.setPointSizeF(9.75);
  englishBox = new QLineEdit(this);
  spanishBox = new QLineEdit(this);
  englishBox->setFont(arial);
  spanishBox->setFont(arial);
  twips.Place(englishBox, "EW", 120, 480, 2535, 315);
  twips.Place(spanishBox, "SW", 120, 1200, 2535, 315);
  addButton = new QPushButton(tr("&Add"), this);
  saveAndExitButton = new QPushButton(tr("&Save and Exit"), this);
  twips.Place(addButton, "cmdAdd", 120, 1680, 1215, 375);
  twips.Place(saveAndExitButton, "cmdSave", 1440, 1680, 1215, 375);
  for (QPushButton* b : {addButton, saveAndExitButton}) {
    b->setAutoDefault(false);
    ShrinkFontToFit(b);
  }
  auto* label1 = new QLabel(tr("English word:"), this);
  auto* label2 = new QLabel(tr("Spanish word:"), this);
  label1->setBuddy(englishBox);
  label2->setBuddy(spanishBox);
  // Screen readers get names without the label's colon or, for the button, the ampersand that
  // marks its shortcut key.
  englishBox->setAccessibleName(tr("English word"));
  spanishBox->setAccessibleName(tr("Spanish word"));
  saveAndExitButton->setAccessibleName(tr("Save and Exit"));
  twips.Place(label1, "Label1", 120, 240, 945, 195);
  twips.Place(label2, "Label2", 120, 960, 1005, 195);
  // Place gave the labels fixed widths; this fits them to their texts, which may be longer in
  // translation.
  label1->adjustSize();
  label2->adjustSize();
  pendingLabel = new QLabel(tr("Pairs waiting to be written:"), this);
  twips.Place(pendingLabel, "pendingLabel", 120, 2160, 2535, 195);
  pendingLabel->adjustSize();
  pendingList = new QListWidget(this);
  pendingList->setObjectName(QStringLiteral("pendingList"));
  const QRect list = twips.ToPixels(120, 2400, 0, 840);
  // The rectangle starts with no width and is given what leaves equal margins, since the title may
  // have widened the window: with left at 8 and a window of 300 pixels, the list is 284 wide and
  // ends at 292.
  pendingList->setGeometry(list.adjusted(0, 0, width() - 2 * list.left(), 0));  // across the window
  pendingList->setAccessibleName(tr("Pairs waiting to be written"));
  KeyboardOnlyByTab(this);
  // The calls must follow the order of the chain, since each puts its second widget right after
  // its first.
  setTabOrder(englishBox, spanishBox);
  setTabOrder(spanishBox, addButton);
  setTabOrder(addButton, saveAndExitButton);
  setTabOrder(saveAndExitButton, pendingList);
  // Delete in the list takes the pair chosen off it.
  auto* remove_key = new QAction(pendingList);
  remove_key->setObjectName(QStringLiteral("removePair"));
  remove_key->setShortcut(QKeySequence::Delete);
  // Works only while the list has the focus, so Delete in the word boxes still deletes text.
  remove_key->setShortcutContext(Qt::WidgetShortcut);
  pendingList->addAction(remove_key);
  connect(remove_key, &QAction::triggered, this, [this] {
    // There is no current item in an empty list. text() returns a copy, which matters because the
    // handler rebuilds the list and so deletes this item.
    if (QListWidgetItem* item = pendingList->currentItem()) emit removeRequested(item->text());
  });
  // Esc closes, as in any dialog.
  auto* close_key = new QAction(this);
  close_key->setShortcut(QKeySequence::Cancel);
  addAction(close_key);
  connect(close_key, &QAction::triggered, this, &QWidget::close);
}

// Signals before the base class handles the event, while the window still exists: the handler set
// in Show uses it as the parent of its question.
void DictionaryEditorWindow::closeEvent(QCloseEvent* event) {
  emit closing();
  QWidget::closeEvent(event);
}

DictionaryEditor::DictionaryEditor(Platform platform, Updater update, QObject* parent)
    : QObject(parent), platform_(std::move(platform)), update_(std::move(update)) {}

// Deleting a window sends it no close event, so pending pairs are dropped here without a question.
DictionaryEditor::~DictionaryEditor() { delete window_.data(); }

void DictionaryEditor::Show() {
  if (window_) {
    ShowInFront(window_);
    return;
  }
  window_ = new DictionaryEditorWindow();
  connect(window_->addButton, &QPushButton::clicked, this, &DictionaryEditor::Add);
  connect(window_->saveAndExitButton, &QPushButton::clicked, this, &DictionaryEditor::SaveAndExit);
  // Enter in either box adds the pair, as the Add button does.
  connect(window_->englishBox, &QLineEdit::returnPressed, this, &DictionaryEditor::Add);
  connect(window_->spanishBox, &QLineEdit::returnPressed, this, &DictionaryEditor::Add);
  connect(window_, &DictionaryEditorWindow::removeRequested, this, [this](const QString& line) {
    // The list shows lines without their ending; with it back on, the line can also match
    // lastEntry.
    RemovePending(line + QStringLiteral("\r\n"));
    ShowPendingPairs();
  });
  // SetSavingAllowed may have been called while there was no window, so a new one takes over the
  // remembered state.
  window_->saveAndExitButton->setEnabled(saving_allowed_);
  ShowPendingPairs();
  // The window is deleted later; from its closing on, the next opening makes a new one.
  connect(window_, &DictionaryEditorWindow::closing, this, [this] {
    if (!closing_by_program_) AskAboutPendingPairs();
    window_ = nullptr;
  });
  CentreOnScreen(window_);
  window_->show();
  window_->englishBox->setFocus();
  window_->activateWindow();
}

// Closes without the question about pending pairs. close() runs the closing handler before it
// returns, so the flag needs to be set just around it, and window_ is null afterwards.
void DictionaryEditor::CloseWindow() {
  if (!window_) return;
  closing_by_program_ = true;
  window_->close();
  closing_by_program_ = false;
}

// Yes writes the pairs if saving is allowed, No discards them, and any other answer keeps them. A
// failed write keeps them too, as Update clears nothing then.
void DictionaryEditor::AskAboutPendingPairs() {
  if (pendingBlock.isEmpty()) return;
  switch (platform_.messages->Show(window_,
                                   tr("The new word pairs have not been written to the dictionary yet.\r\nWrite "
                                      "them now?"),
                                   app::UpdateTitle(), MessageKind::WriteKeepWaitingDiscard())) {
    case MessageAnswer::Yes:
      if (saving_allowed_) Update();  // after a translation, they wait for the next chance
      break;
    case MessageAnswer::No:
      lastEntry.clear();
      pendingBlock.clear();
      break;
    default:  // they stay pending until written or the program leaves, which asks
      break;
  }
}

void DictionaryEditor::ShowPendingPairs() {
  if (!window_) return;
  window_->pendingList->clear();
  // The block ends in "\r\n", so a plain split would give an empty last piece and a blank row in
  // the list.
  for (const QString& line : pendingBlock.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    window_->pendingList->addItem(line);
}

QString PairProblemText(const PairCheck& check) {
  switch (check.problem) {
    case PairProblem::kNone:
      break;
    case PairProblem::kEmptyField:
      return DictionaryEditor::tr("Please make sure both fields are filled in properly.");
    case PairProblem::kColonInEnglish:
      return DictionaryEditor::tr(
          "The English word cannot hold a colon: in the dictionary, a colon ends the English word of a line.");
    case PairProblem::kMoreThanOneWord:
      return DictionaryEditor::tr("You are only allowed to define one word at a time.");
    case PairProblem::kControlCharacter:
      return DictionaryEditor::tr("A word cannot hold a line break or another control character.");
    case PairProblem::kNotStorable:
      // The character is a whole code point, which may take two QChars, hence fromUcs4.
      return DictionaryEditor::tr("The character \"%1\" cannot be stored in the dictionary file.")
          .arg(QString::fromUcs4(&check.character, 1));
  }
  return {};
}

// The rules are the core's; this shows why a pair is refused. A pair of
// phrases empties both boxes, so the user starts again with single words.
std::optional<QString> DictionaryEditor::AcceptedLine() {
  const std::u32string english = window_->englishBox->text().toStdU32String();
  const std::u32string spanish = window_->spanishBox->text().toStdU32String();
  const PairCheck check = CheckNewPair(english, spanish);
  if (check.problem == PairProblem::kNone) {
    const std::u32string line = EntryLine(english, spanish);
    return ShownText(line);
  }
  platform_.messages->Show(window_, PairProblemText(check),
                           check.problem == PairProblem::kEmptyField ? tr("Empty Field Warning.") : app::UpdateTitle(),
                           MessageKind::Warning());
  if (check.problem == PairProblem::kMoreThanOneWord) {
    window_->englishBox->clear();
    window_->spanishBox->clear();
  }
  // Tells Add and SaveAndExit to stop with the window open; except after a pair of phrases, the
  // boxes keep their text for correction.
  return std::nullopt;
}

// The same pair entered twice is written once, where it was first entered:
// the file reads as it would with both.
void DictionaryEditor::AddPending(const QString& line) {
  lastEntry = line;
  // Compares whole lines, so a pair whose text is merely part of a longer line is still added.
  // remove changes its string in place, hence the copy of line.
  if (!pendingBlock.split(QStringLiteral("\r\n")).contains(QString(line).remove(QStringLiteral("\r\n"))))
    pendingBlock += line;
}

void DictionaryEditor::RemovePending(const QString& line) {
  QStringList lines = pendingBlock.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  lines.removeAll(QString(line).remove(QStringLiteral("\r\n")));
  // join puts no ending after the last line, so it is added back: "a\r\nb\r\n" without "a" becomes
  // "b\r\n". With no lines left the block must be truly empty, or a lone "\r\n" would pass for a
  // pending pair.
  pendingBlock = lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  if (lastEntry == line) lastEntry.clear();
}

void DictionaryEditor::Add() {
  if (!window_) return;
  const std::optional<QString> line = AcceptedLine();
  if (!line) return;
  AddPending(*line);
  window_->englishBox->clear();
  window_->spanishBox->clear();
  window_->englishBox->setFocus();
  ShowPendingPairs();
}

void DictionaryEditor::SetSavingAllowed(bool allowed) {
  saving_allowed_ = allowed;
  if (window_) window_->saveAndExitButton->setEnabled(allowed);
}

// With both boxes empty, writes what is already pending, if anything. Otherwise the typed pair
// must be accepted first, so one filled box alone brings the warning and keeps the window open.
void DictionaryEditor::SaveAndExit() {
  if (!window_ || !saving_allowed_) return;
  const bool both_empty = window_->englishBox->text().isEmpty() && window_->spanishBox->text().isEmpty();
  if (both_empty) {
    CloseWindow();
    if (!pendingBlock.isEmpty()) Update();
    return;
  }
  const std::optional<QString> line = AcceptedLine();
  if (!line) return;
  AddPending(*line);
  // The boxes were read before this, as the window is gone afterwards. The pairs remain in
  // pendingBlock for Update.
  CloseWindow();
  Update();
}

bool DictionaryEditor::Update() {
  if (!update_(pendingBlock)) return false;  // the pairs stay pending
  lastEntry.clear();
  pendingBlock.clear();
  // Does nothing when SaveAndExit has already closed the window.
  ShowPendingPairs();
  return true;
}

}  // namespace parlavo
