#include "ui/dictionary_editor/dictionary_editor.h"

#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "text/cp1252.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

const QString kEmptyFieldPrompt = QStringLiteral("Please make sure both fields are filled in properly.");
const QString kEmptyFieldTitle = QStringLiteral("Empty Field Warning.");
const QString kOneWordPrompt = QStringLiteral("You are only allowed to define one word at a time.");
const QString kTitle = QStringLiteral("Parlavo.");

}  // namespace

DictionaryEditorWindow::DictionaryEditorWindow(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("Form2"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Improve Dictionary"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/book.png")));
  const Twips twips = Twips::For(this);
  setFixedSize(twips.ToPixels(2790), twips.ToPixels(2160));

  QFont arial(QStringLiteral("Arial"));
  arial.setStyleHint(QFont::SansSerif);
  arial.setPointSizeF(9.75);
  EW = new QLineEdit(this);
  SW = new QLineEdit(this);
  EW->setFont(arial);
  SW->setFont(arial);
  twips.Place(EW, "EW", 120, 480, 2535, 315);
  twips.Place(SW, "SW", 120, 1200, 2535, 315);
  cmdAdd = new QPushButton(tr("&Add"), this);
  cmdSave = new QPushButton(tr("&Save &and Exit"), this);
  twips.Place(cmdAdd, "cmdAdd", 120, 1680, 1215, 375);
  twips.Place(cmdSave, "cmdSave", 1440, 1680, 1215, 375);
  for (QPushButton* b : {cmdAdd, cmdSave}) {
    b->setAutoDefault(false);
    ShrinkFontToFit(b);
  }
  auto* label1 = new QLabel(tr("English word:"), this);
  auto* label2 = new QLabel(tr("Spanish word:"), this);
  label1->setBuddy(EW);
  label2->setBuddy(SW);
  EW->setAccessibleName(tr("English word"));
  SW->setAccessibleName(tr("Spanish word"));
  cmdSave->setAccessibleName(tr("Save and Exit"));
  twips.Place(label1, "Label1", 120, 240, 945, 195);
  twips.Place(label2, "Label2", 120, 960, 1005, 195);
  label1->adjustSize();
  label2->adjustSize();
  setTabOrder(EW, SW);
  setTabOrder(SW, cmdAdd);
  setTabOrder(cmdAdd, cmdSave);
}

void DictionaryEditorWindow::closeEvent(QCloseEvent* event) {
  emit closing();
  QWidget::closeEvent(event);
}

DictionaryEditor::DictionaryEditor(Platform platform, Updater update, QObject* parent)
    : QObject(parent), platform_(std::move(platform)), update_(std::move(update)) {}

DictionaryEditor::~DictionaryEditor() { delete window_.data(); }

void DictionaryEditor::Show() {
  if (window_) {
    window_->show();
    window_->raise();
    window_->activateWindow();
    return;
  }
  window_ = new DictionaryEditorWindow();
  connect(window_->cmdAdd, &QPushButton::clicked, this, &DictionaryEditor::cmdAdd_Click);
  connect(window_->cmdSave, &QPushButton::clicked, this, &DictionaryEditor::SaveAndExit);
  // The window is deleted later; from its closing on, the next opening makes a new one.
  connect(window_, &DictionaryEditorWindow::closing, this, [this] { window_ = nullptr; });
  CentreOnScreen(window_);
  window_->show();
  window_->EW->setFocus();
  window_->activateWindow();
}

void DictionaryEditor::CloseWindow() {
  if (window_) window_->close();
}

QString DictionaryEditor::EntryLine() const {
  return window_->EW->text() + QLatin1Char(':') + window_->SW->text() + QLatin1String("\r\n");
}

bool DictionaryEditor::BothFilled() {
  if (!window_->EW->text().isEmpty() && !window_->SW->text().isEmpty()) return true;
  platform_.messages->Show(window_, kEmptyFieldPrompt, kEmptyFieldTitle, MessageBoxes::kOkExclamation);
  return false;
}

bool DictionaryEditor::OneWordAtATime() {
  const QChar space(QLatin1Char(' '));
  if (!(window_->EW->text().contains(space) && window_->SW->text().contains(space))) return true;
  platform_.messages->Show(window_, kOneWordPrompt, kTitle, MessageBoxes::kOkExclamation);
  window_->EW->clear();
  window_->SW->clear();
  return false;
}

// The dictionary is a Windows-1252 file of one pair a line: a character it
// cannot hold is refused rather than written as something else, and a line
// break (pasted with a word) would split the pair and break the file.
bool DictionaryEditor::Writable(const QString& line) {
  const QString words = line.chopped(2);  // without its CR LF
  const bool control = std::any_of(words.begin(), words.end(), [](QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  });
  if (control) {
    platform_.messages->Show(window_, tr("A word cannot hold a line break or another control character."), kTitle,
                             MessageBoxes::kOkExclamation);
    return false;
  }
  const auto encoded = cp1252::Encode(line.toStdU32String());
  if (!encoded.unrepresentable) return true;
  const char32_t c = *encoded.unrepresentable;
  platform_.messages->Show(window_,
                           tr("The character \"%1\" cannot be stored in the dictionary file.")
                               .arg(QString::fromUcs4(&c, 1)),
                           kTitle, MessageBoxes::kOkExclamation);
  return false;
}

void DictionaryEditor::cmdAdd_Click() {
  if (!window_ || !BothFilled() || !OneWordAtATime()) return;
  const QString line = EntryLine();
  if (!Writable(line)) return;
  ++increase;
  dict = line;
  dict2 += dict;
  window_->EW->clear();
  window_->SW->clear();
}

void DictionaryEditor::SaveAndExit() {
  if (!window_) return;
  const bool both_empty = window_->EW->text().isEmpty() && window_->SW->text().isEmpty();
  if (both_empty) {
    CloseWindow();
    if (!dict2.isEmpty()) Update();
    return;
  }
  if (!BothFilled() || !OneWordAtATime()) return;
  const QString line = EntryLine();
  if (!Writable(line)) return;
  dict = line;
  dict2 += dict;
  CloseWindow();
  Update();
}

bool DictionaryEditor::Update() {
  if (!update_(dict2, increase)) return false;  // the pairs stay pending
  dict.clear();
  dict2.clear();
  increase = 0;
  return true;
}

}  // namespace parlavo
