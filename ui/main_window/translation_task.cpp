#include "ui/main_window/translation_task.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <algorithm>
#include <string>

#include "session/translation_facts.h"
#include "ui/main_window/run_records.h"
#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

// The run counts characters; the box counts UTF-16 units, two for a
// character past the first plane. `astral`: where those characters stand.
void InUtf16(const std::vector<std::size_t>& astral, std::vector<TextMark>& marks) {
  const auto units = [&](std::size_t character) {
    return character +
           static_cast<std::size_t>(std::lower_bound(astral.begin(), astral.end(), character) - astral.begin());
  };
  for (TextMark& mark : marks) {
    const std::size_t begin = units(mark.begin), end = units(mark.end());
    mark.begin = begin;
    mark.length = static_cast<std::uint32_t>(end - begin);
  }
}

}  // namespace

// The text goes to the engine in pieces and the translation comes back in
// pieces into its document: no copy of a large text is made whole in
// another encoding (the records keep the texts as the window holds them),
// and the window's thread only shows the document.
void TranslateText(QPromise<TranslationResult>& promise, Session session, const QString& source,
                   const RunChoices& choices) {
  constexpr qsizetype kPiece = 16384;
  promise.setProgressRange(0, kTranslationProgressSteps);
  TranslationResult result;
  bool changed = false;
  result.reload = session.ReloadChanged(changed);
  if (changed) result.reloaded = session;
  Translation run = Translation::OfCharacters(session, choices);
  std::vector<WordRecord> records;
  run.KeepRecords(&records);
  auto document = std::make_unique<QTextDocument>();
  document->setUndoRedoEnabled(false);
  QTextCursor end(document.get());
  std::u32string piece, output;
  QString made;
  std::size_t given = 0;
  std::vector<std::size_t> astral;  // characters the box counts twice
  const auto take_output = [&] {
    for (std::size_t i = 0; i < output.size(); ++i)
      if (output[i] > 0xFFFF) astral.push_back(given + i);
    given += output.size();
    const QString shown = ShownText(output);
    end.insertText(shown);
    made.append(shown);
    output.clear();
  };
  int reported = 0;
  for (qsizetype at = 0; at < source.size();) {
    if (promise.isCanceled()) return;
    qsizetype n = std::min(kPiece, source.size() - at);
    if (at + n < source.size() && source[at + n - 1].isHighSurrogate()) ++n;  // a pair stays whole
    piece.clear();
    for (const char32_t c : QStringView(source).mid(at, n).toUcs4()) piece.push_back(c);
    run.Feed(piece, output);
    take_output();
    at += n;
    if (const int progress = static_cast<int>(at * kTranslationProgressSteps / source.size()); progress != reported)
      promise.setProgressValue(reported = progress);
  }
  run.Finish(output);
  take_output();
  end.insertText(ShownPadding());
  document->setUndoRedoEnabled(true);
  result.words = run.figures().word_count;
  result.unknown = run.figures().unknown_words;
  result.guessed = run.figures().guessed_words;
  result.marks = MarksOf(records);
  if (!astral.empty()) InUtf16(astral, result.marks);
  new RunRecords(document.get(), source, std::move(made), std::move(records), choices);
  document->moveToThread(QCoreApplication::instance()->thread());
  result.translation = std::make_shared<TranslationDocument>(std::move(document));
  promise.addResult(std::move(result));
}

}  // namespace parlavo
