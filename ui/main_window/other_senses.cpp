// Other translations of a translated word: the dictionary's other lines for
// its source word, one picked into the translation, and "Always use this",
// which puts that line first in `index`.
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>

#include "dictionary/index_update.h"
#include "session/translation_facts.h"
#include "ui/dictionary_window/dictionary_lines_model.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/picked_words.h"
#include "ui/main_window/run_records.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

// Code points and a QString's UTF-16 places.
std::size_t CodePoints(const QString& text, qsizetype utf16) {
  // toUcs4 makes one code point of a surrogate pair: after a single character outside the basic
  // plane, UTF-16 place 2 is code point place 1.
  return static_cast<std::size_t>(QStringView(text).left(utf16).toUcs4().size());
}
qsizetype Utf16(std::u32string_view text, std::size_t code_points) {
  // The way back, by measuring the text before the place. `code_points` must not exceed the text's
  // length, or substr throws.
  return ShownText(text.substr(0, code_points)).size();
}

}  // namespace

void MainWindow::ShowTranslationMenu(const QPoint& at) {
  QPlainTextEdit* box = ui_.translationBox;
  // A selection is kept, so that Copy in the menu still acts on it. Without one the cursor moves
  // to the click, because Other Translations works from the cursor.
  if (!box->textCursor().hasSelection()) box->setTextCursor(box->cursorForPosition(at));
  QMenu* menu = box->createStandardContextMenu(at);
  // The caller owns the standard menu, and popup() returns while it is still open, so the menu
  // must delete itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  menu->addAction(actions_.otherSenses);
  // Looked up at the click, not at the cursor: the two differ when a selection was kept.
  if (const std::optional<MarkedWord> word = MarkedWordAt(box->cursorForPosition(at).position())) {
    QAction* add = menu->addAction(tr("Add to &Dictionary..."));
    add->setObjectName(QStringLiteral("addToDictionary"));
    connect(add, &QAction::triggered, this, [this, word = *word] { AddToDictionary(word); });
  }
  menu->popup(box->viewport()->mapToGlobal(at));
}

// A word of the translation is traced back to its source word through the
// records of the run that made it, and the words picked since among their
// other translations. A translation no run made has none: what is there is
// the user's, as an edit is.
MainWindow::TracedWord MainWindow::TraceTranslatedWord(const QString& shown, int position) const {
  // Two units meet here: the document and its picks count UTF-16 units, while the tracing counts
  // code points. Both `position` and the picks are therefore converted against `shown` before the
  // call.
  const QTextDocument* document = ui_.translationBox->document();
  const RunRecords* run = RunRecords::In(document);
  // With no run there is no place to give; text in the box then counts as edited, an empty box
  // does not.
  if (!run) return {{std::nullopt, !shown.isEmpty()}};
  // A copy, so that the conversion leaves the document's own records in UTF-16.
  std::vector<PickedWord> picked = PickedWords::In(document);
  for (PickedWord& pick : picked) {
    // The end is worked out before `begin` is overwritten, while both are still UTF-16 places.
    // With one surrogate pair ahead of it, a pick at 3 of length 4 ends at 7; that becomes 6, the
    // beginning becomes 2, and the length stays 4.
    const std::size_t end = CodePoints(shown, static_cast<qsizetype>(pick.end()));
    pick.begin = CodePoints(shown, static_cast<qsizetype>(pick.begin));
    pick.length = end - pick.begin;
  }
  return {TraceShownWord(run->recorded(), shown.toStdU32String(), CodePoints(shown, position), picked),
          run->choices().direction};
}

// A part of the translation the user changed since cannot be traced, and says so.
void MainWindow::ShowOtherSenses() {
  // Each check below ends with its own message; the menu is built only for a traced word with at
  // least two senses.
  if (translating()) return;
  const QString box_text = WithoutShownPadding(ui_.translationBox->toPlainText());
  const std::u32string shown = box_text.toStdU32String();
  const TracedWord traced = TraceTranslatedWord(box_text, ui_.translationBox->textCursor().position());
  const ShownPlace& found = traced.shown;
  const Direction direction = traced.direction;
  if (!found.place) {
    platform_.messages->Show(this,
                             found.edited ? tr("This part of the translation was changed since it was made: translate "
                                               "again to see the other translations of its words.")
                                          : tr("Put the cursor on a translated word to see its other translations."),
                             app::Title(), MessageKind::Information());
    return;
  }
  const WordPlace* place = &*found.place;
  const std::optional<OtherSenses> other = FindOtherSenses(dictionary(), direction, *place);
  if (!other) {
    platform_.messages->Show(
        this, tr("\"%1\" was not translated from the dictionary word by word.").arg(ShownText(place->word)),
        app::Title(), MessageKind::Information());
    return;
  }
  const QString source_word = ShownText(other->source_word);
  // The message quotes the first sense, so a result from FindOtherSenses must hold at least one.
  if (other->senses.size() < 2) {
    platform_.messages->Show(this,
                             tr("The dictionary gives \"%1\" no other translation than \"%2\".")
                                 .arg(source_word, ShownText(other->senses.front().text)),
                             app::Title(), MessageKind::Information());
    return;
  }

  // The traced place is in code points; the cursor edits and mid() need UTF-16 places.
  const qsizetype begin = Utf16(shown, place->begin);
  const qsizetype end = Utf16(shown, place->end);
  const QString shown_word = box_text.mid(begin, end - begin);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("otherSensesMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSection(tr("Translations of \"%1\"").arg(source_word));
  QMenu* always = new QMenu(tr("&Always Use This"), menu);
  always->setObjectName(QStringLiteral("alwaysUse"));
  for (std::size_t i = 0; i < other->senses.size(); ++i) {
    const int line = other->senses[i].line;
    const QString text = ShownText(other->senses[i].text);
    const QString caption = text + QStringLiteral("\t") + tr("line %1").arg(line + 1);
    QAction* pick = menu->addAction(caption);
    pick->setObjectName(QStringLiteral("sense%1").arg(i));
    pick->setCheckable(true);
    pick->setChecked(text == shown_word);  // the one used, or the one picked since
    // Everything is captured by value: popup() returns at once, and this method's locals are gone
    // by the time an entry is chosen.
    connect(pick, &QAction::triggered, this, [this, begin, end, text] { ReplaceTranslated(begin, end, text); });
    QAction* keep = always->addAction(caption);
    keep->setObjectName(QStringLiteral("alwaysUse%1").arg(i));
    connect(keep, &QAction::triggered, this, [this, begin, end, text, direction, line] {
      // The word is replaced before the question is asked, so answering No keeps the pick in the
      // translation and leaves only the dictionary alone.
      ReplaceTranslated(begin, end, text);
      AlwaysUseLine(direction, line);
    });
  }
  menu->addSeparator();
  menu->addMenu(always);
  const QRect cursor_place = ui_.translationBox->cursorRect();
  menu->popup(ui_.translationBox->viewport()->mapToGlobal(cursor_place.bottomLeft()));
}

// The pick is recorded once made: the edit that makes it drops the record
// of an earlier pick there.
void MainWindow::ReplaceTranslated(qsizetype begin, qsizetype end, const QString& text) {
  PickedWords* picked = PickedWords::Of(ui_.translationBox->document());
  // Read before the insertion, which overwrites the text and would leave nothing to tell what the
  // run wrote.
  std::u32string made = picked->MadeAt(static_cast<std::size_t>(begin), static_cast<std::size_t>(end));
  QTextCursor cursor(ui_.translationBox->document());
  cursor.setPosition(static_cast<int>(begin));
  cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
  cursor.insertText(text);
  // The new range is as long as the inserted text, not the old one: "home" put over "house" at
  // [10, 15) is recorded as [10, 14).
  picked->Add(static_cast<std::size_t>(begin), static_cast<std::size_t>(text.size()), std::move(made));
}

// One line serves both directions: what moving it first changes in the
// other is said before the user agrees.
bool MainWindow::AlwaysUseLine(Direction direction, int line) {
  // Worked out from the loaded dictionary before anything is written, so that the prompt can name
  // the effect. `instead_of` is set when the other direction's translation would change, and empty
  // when it stays.
  const OtherWay way = WhatPuttingFirstChanges(dictionary(), direction, line);
  const QString seen = StoreText(dictionary().Line(line));
  QString prompt =
      tr("Put line %1, \"%2\", first in the dictionary, so that it is always used?").arg(line + 1).arg(seen);
  const QString from = way.direction == Direction::EnglishToSpanish ? tr("From English") : tr("From Spanish");
  if (way.instead_of)
    prompt += QStringLiteral("\r\n\r\n") +
              tr("The line serves both directions: %1, \"%2\" will then become \"%3\" "
                 "instead of \"%4\".")
                  .arg(from, ShownText(way.word), ShownText(way.becomes), ShownText(*way.instead_of));
  else
    prompt += QStringLiteral("\r\n\r\n") + tr("The line serves both directions: %1, \"%2\" becomes \"%3\" as before.")
                                               .arg(from, ShownText(way.word), ShownText(way.becomes));
  // Any answer but Yes returns before the file is touched.
  if (platform_.messages->Show(this, prompt, app::UpdateTitle(), MessageKind::Question()) != MessageAnswer::Yes)
    return false;
  const std::u32string line_text = seen.toStdU32String();
  // The rewrite works on the text passed in as `current`, not on the loaded dictionary, so it is
  // given the line's text along with its number.
  const IndexChange change =
      ChangeIndex([line_text, line](std::string_view current) { return MoveIndexLineFirst(current, line_text, line); });
  const Status& failed = !change.status.ok() ? change.status : change.reload;
  if (!failed.ok()) {
    platform_.messages->Show(this,
                             tr("The dictionary was not changed: %1.").arg(QString::fromStdString(failed.message())),
                             app::UpdateTitle(), MessageKind::Warning());
    return false;
  }
  ui_.statusBar->showMessage(tr("\"%1\" is now the first line of the dictionary.").arg(seen), 5000);
  return true;
}

}  // namespace parlavo
