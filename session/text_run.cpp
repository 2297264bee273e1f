/*
 * Builds a parallel run from a session's tables and a caller's choices, then passes a text to it
 * piece by piece. The options, the job count and the part size are settled once, in the
 * constructor; after that the methods forward to the run. Two flags stand beside it: one tells an
 * empty text, for which the run is not finished, and the other tells the figures that the word
 * count can be given.
 */
#include "session/text_run.h"

#include "engine/parallel_run.h"
#include "engine/statistics.h"
#include "session/available_cores.h"

namespace parlavo {
RunOptions EngineOptions(const Session& session, const RunChoices& choices) {
  RunOptions options;
  options.keep_punctuation = choices.keep_punctuation;
  if (choices.use_phrases) options.phrases = session.phrases();
  // Word by word leaves the classes and forms at the options' own defaults.
  if (!choices.word_by_word) {
    options.classes = session.classes();
    options.forms = session.forms();
  }
  return options;
}

namespace {

std::unique_ptr<ParallelRun> NewRun(const Session& session, const RunChoices& choices, LineBreaks breaks,
                                    std::size_t part_size, ThreadPool* pool) {
  const unsigned jobs = JobsOrAllCores(choices.jobs);
  part_size = part_size != 0 ? part_size : ParallelRun::kPartSize;
  if (pool)
    return std::make_unique<ParallelRun>(session.dictionary(), choices.direction, breaks,
                                         EngineOptions(session, choices), *pool, jobs, part_size);
  return std::make_unique<ParallelRun>(session.dictionary(), choices.direction, breaks, EngineOptions(session, choices),
                                       jobs, part_size);
}

}  // namespace

TextRun::TextRun(const Session& session, const RunChoices& choices, LineBreaks breaks, std::size_t part_size,
                 ThreadPool* pool)
    : run_(NewRun(session, choices, breaks, part_size, pool)) {}

// Defaulted here, where ParallelRun is a complete type, as deleting it through the unique_ptr
// requires; the header only declares it.
TextRun::~TextRun() = default;

void TextRun::KeepRecords(std::vector<WordRecord>* records) { run_->KeepRecords(records); }

void TextRun::Flush(std::u32string& output) { run_->Flush(output); }

void TextRun::Feed(std::u32string_view piece, std::u32string& output) {
  if (piece.empty()) return;
  any_text_ = true;
  run_->Feed(piece, output);
}

void TextRun::Finish(std::u32string& output) {
  if (!any_text_) return;
  run_->Finish(output);
  finished_ = true;
}

void TextRun::FeedMarked(std::u32string_view piece, std::u32string& output) {
  // Unlike Feed, this passes an empty piece on, so that its end is marked too.
  any_text_ = any_text_ || !piece.empty();
  run_->FeedMarked(piece, output);
}

std::optional<std::uint64_t> TextRun::TakeMark() { return run_->TakeMark(); }

RunFigures TextRun::figures() const {
  return {finished_ ? run_->WordCount() : 0, run_->UnknownCount(), run_->GuessedCount()};
}

}  // namespace parlavo
