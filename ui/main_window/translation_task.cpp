#include "ui/main_window/translation_task.h"

#include <string>

#include "ui/shared/text_box.h"

namespace parlavo {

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
  result.translation.reserve(source.size() + source.size() / 4);
  std::u32string piece, output;
  const auto take_output = [&] {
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
  promise.addResult(std::move(result));
}

}  // namespace parlavo
