// The words the translation box marks (not found, or found only by a
// guess): what hovering one says, and Add to Dictionary from one.
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>

#include "session/translation_facts.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/dictionary_window/dictionary_window.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/text_box.h"

namespace parlavo {

std::optional<MainWindow::MarkedWord> MainWindow::MarkedWordAt(int position) const {
  const TextMark* mark = translation_->marks()->At(position);
  if (!mark) return std::nullopt;
  const QString shown = WithoutShownPadding(ui_.translationBox->toPlainText());
  const auto [traced, direction] = TraceTranslatedWord(shown, static_cast<int>(mark->begin));
  if (!traced.place) return std::nullopt;
  MarkedWord word{ShownText(traced.place->word), shown.mid(static_cast<qsizetype>(mark->begin), mark->length),
                  mark->kind, QString(), direction};
  // A guess is explained in the run's direction, whichever is chosen now.
  if (mark->kind == TextMark::Kind::Guessed)
    if (const std::optional<IndexMatch> match = WinningMatch(dictionary().Index(direction), traced.place->word))
      word.how = DictionaryWindow::Why(*match);
  return word;
}

void MainWindow::ShowMarkTip(const QHelpEvent* help) {
  const std::optional<MarkedWord> word = MarkedWordAt(ui_.translationBox->cursorForPosition(help->pos()).position());
  if (!word) return QToolTip::hideText();
  QToolTip::showText(help->globalPos(),
                     word->kind == TextMark::Kind::Unknown
                         ? tr("\"%1\" is not in the dictionary: it was copied as it is.").arg(word->source)
                         : tr("\"%1\" is not in the dictionary: \"%2\" is a guess, by %3.")
                               .arg(word->source, word->translation, word->how),
                     ui_.translationBox->viewport());
}

// The Improve Dictionary dialog, filled with the word and what the run made
// of it, for the user to correct.
void MainWindow::AddToDictionary(const MarkedWord& word) {
  dictionary_editor_->Show();
  DictionaryEditorWindow* editor = dictionary_editor_->window();
  const bool from_spanish = word.direction == Direction::SpanishToEnglish;
  editor->englishBox->setText(from_spanish ? word.translation : word.source);
  editor->spanishBox->setText(from_spanish ? word.source : word.translation);
  (from_spanish ? editor->englishBox : editor->spanishBox)->setFocus();
  (from_spanish ? editor->englishBox : editor->spanishBox)->selectAll();
}

}  // namespace parlavo
