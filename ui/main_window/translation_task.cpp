#include "ui/main_window/translation_task.h"

#include <algorithm>
#include <string>

#include "engine/word_marks.h"
#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

// The run counts characters; the box counts UTF-16 units, two for a
// character past the first plane.
void InUtf16(const QString& text, std::vector<TextMark>& marks) {
  qsizetype unit = 0;
  std::size_t character = 0;
  const auto Advance = [&](std::size_t to) {
    for (; character < to && unit < text.size(); ++character) unit += text[unit].isHighSurrogate() ? 2 : 1;
    return static_cast<std::size_t>(unit);
  };
  for (TextMark& mark : marks) {
    const std::size_t end = mark.end();
    mark.begin = Advance(mark.begin);
    mark.length = static_cast<std::uint32_t>(Advance(end) - mark.begin);
  }
}

}  // namespace

// The text goes to the engine in pieces and the translation comes back in
// pieces: no copy of a large text is made whole in another encoding.
void TranslateText(QPromise<TranslationResult>& promise, Session session, const QString& source,
                   const RunChoices& choices) {
  constexpr qsizetype kPiece = 16384;
  promise.setProgressRange(0, kTranslationProgressSteps);
  TranslationResult result;
  bool changed = false;
  result.reload = session.ReloadChanged(changed);
  if (changed) result.reloaded = session;
  TextRun run(session, choices, LineBreaks::Lf);
  std::vector<WordRecord> records;
  run.KeepRecords(&records);
  result.translation.reserve(source.size() + source.size() / 4);
  std::u32string piece, output;
  bool past_first_plane = false;  // then the box counts some characters twice
  const auto take_output = [&] {
    past_first_plane =
        past_first_plane || std::any_of(output.begin(), output.end(), [](char32_t c) { return c > 0xFFFF; });
    result.translation += ShownText(output);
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
  result.translation += ShownPadding();
  result.words = run.figures().word_count;
  result.unknown = run.figures().unknown_words;
  result.guessed = run.figures().guessed_words;
  result.marks = MarksOf(records);
  if (past_first_plane) InUtf16(result.translation, result.marks);
  promise.addResult(std::move(result));
}

}  // namespace parlavo
