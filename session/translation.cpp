/*
 * Translates a text fed in pieces, either of characters or of bytes. A translation of characters
 * owns a parallel run; one of bytes owns a ByteRun wrapped around an inner translation of
 * characters, and leaves its own run empty. The methods for both kinds look at which of the two is
 * set, while the others work on one kind alone. The runs share one pool of threads, which grows to
 * the most jobs asked.
 */
#include "session/translation.h"

#include <atomic>
#include <cassert>

#include "engine/parallel_run.h"
#include "engine/thread_pool.h"
#include "session/available_cores.h"
#include "session/byte_run.h"

namespace parlavo {
namespace {

// Atomic, so that translations started on different threads at once are each counted.
std::atomic<std::uint64_t> started{0};

// The threads of every translation: as many as the most jobs asked so
// far, kept for the next translations.
ThreadPool& Threads() {
  // Made on the first call and kept until the process ends. It starts with no threads; NewRun
  // grows it.
  static ThreadPool pool(0);
  return pool;
}

std::unique_ptr<ParallelRun> NewRun(const Session& session, const RunChoices& choices, LineBreaks breaks,
                                    std::size_t part_size) {
  const unsigned jobs = JobsOrAllCores(choices.jobs);
  part_size = part_size != 0 ? part_size : ParallelRun::kPartSize;
  ThreadPool& pool = Threads();
  if (jobs > 1) pool.Grow(jobs);
  // A translation of bytes counts once: its outer object uses the default constructor, and only
  // the inner one comes here.
  ++started;
  return std::make_unique<ParallelRun>(session.dictionary(), choices.direction, breaks, EngineOptions(session, choices),
                                       pool, jobs, part_size);
}

}  // namespace

RunOptions EngineOptions(const Session& session, const RunChoices& choices) {
  RunOptions options;
  options.keep_punctuation = choices.keep_punctuation;
  if (choices.use_phrases) options.phrases = session.phrases();
  if (!choices.word_by_word) {
    options.classes = session.classes();
    options.forms = session.forms();
    options.senses = session.senses();
    // Inside this branch, so word by word wins: tags_in_context has no effect with it.
    if (choices.tags_in_context) options.tagger = session.tagger();
  }
  return options;
}

Translation::Translation(const Session& session, const RunChoices& choices, LineBreaks breaks, std::size_t part_size)
    : run_(NewRun(session, choices, breaks, part_size)) {}

Translation Translation::OfCharacters(const Session& session, const RunChoices& choices, RunSizes sizes) {
  return Translation(session, choices, LineBreaks::Lf, sizes.part);
}

Translation Translation::OfBytes(const Session& session, const RunChoices& choices,
                                 std::optional<PieceDecoder::Known> known, RunSizes sizes) {
  // Keeps run_ null: the inner translation made below holds the run.
  Translation bytes;
  bytes.bytes_ =
      std::make_unique<ByteRun>(Translation(session, choices, LineBreaks::CrLf, sizes.part), known, sizes.block);
  return bytes;
}

// Defined here, where ByteRun and ParallelRun are complete types, as the unique_ptr members need
// to delete them.
Translation::Translation(Translation&&) noexcept = default;
Translation& Translation::operator=(Translation&&) noexcept = default;
Translation::~Translation() = default;

std::uint64_t Translation::Started() { return started.load(); }

void Translation::KeepRecords(std::vector<WordRecord>* records) {
  if (bytes_) return bytes_->KeepRecords(records);
  run_->KeepRecords(records);
}

void Translation::Feed(std::u32string_view piece, std::u32string& output) {
  assert(run_);
  if (piece.empty()) return;
  any_text_ = true;
  run_->Feed(piece, output);
}

void Translation::Finish(std::u32string& output) {
  assert(run_);
  if (!any_text_) return;
  run_->Finish(output);
  finished_ = true;
}

void Translation::FeedMarked(std::u32string_view piece, std::u32string& output) {
  any_text_ = any_text_ || !piece.empty();
  run_->FeedMarked(piece, output);
}

std::optional<std::uint64_t> Translation::TakeMark() { return run_->TakeMark(); }

void Translation::Flush(std::u32string& output) { run_->Flush(output); }

Status Translation::Feed(std::string_view piece, std::string& bytes) {
  assert(bytes_);
  return bytes_->Feed(piece, bytes);
}

Status Translation::Finish(std::string& bytes) {
  assert(bytes_);
  return bytes_->Finish(bytes);
}

RunFigures Translation::figures() const {
  if (bytes_) return bytes_->figures();
  // The word count stays 0 until Finish has run on a text with characters; the other two counts
  // are read as they stand.
  return {finished_ ? run_->WordCount() : 0, run_->UnknownCount(), run_->GuessedCount()};
}

Unwritable Translation::unwritable() const { return bytes_ ? bytes_->unwritable() : Unwritable{}; }

}  // namespace parlavo
