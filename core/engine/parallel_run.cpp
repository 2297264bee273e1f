#include "engine/parallel_run.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/run_padding.h"
#include "engine/statistics.h"

namespace parlavo {

// Gives the length up to and including the last line break, or 0 for no cut. While the text is
// opening, its first break is refused: "a\nb\nc" is cut at 4, but "a\nbc" gives 0.
std::size_t LastLineCut(std::u32string_view text, bool opens) {
  const std::size_t cut = text.rfind(U'\n');
  if (cut == std::u32string_view::npos || (opens && cut == text.find(U'\n'))) return 0;
  return cut + 1;
}

// The same rule from the front: "a\nb\nc" gives 2, or 4 while the text is opening.
std::size_t FirstLineCut(std::u32string_view text, bool opens) {
  std::size_t cut = text.find(U'\n');
  if (opens && cut != std::u32string_view::npos) cut = text.find(U'\n', cut + 1);
  return cut == std::u32string_view::npos ? 0 : cut + 1;
}

namespace {

// Finishes a part's run. A part that is not the text's last ends with a line
// break and ends the text only for its run: the padding's spaces end three
// empty words the whole text has not there.
void FinishPart(StreamedRun& run, bool last, std::u32string& output, std::size_t& pieces) {
  run.Finish(output);
  pieces = run.pieces();
  if (!last) pieces -= kRunPadding.size();
}

}  // namespace

ParallelRun::ParallelRun(const Dictionary& dictionary, Direction direction, LineBreaks breaks,
                         const RunOptions& options, unsigned jobs, std::size_t part_size)
    : dictionary_(dictionary),
      direction_(direction),
      breaks_(breaks),
      options_(options),
      jobs_(std::max(jobs, 1u)),
      part_size_(std::max<std::size_t>(part_size, 1)) {
  if (jobs_ == 1) {
    StartSerial();
    return;
  }
  try {
    for (std::size_t i = 0; i < jobs_; ++i) workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error& error) {
    // The threads started wait for work: they are stopped and joined here,
    // since no destructor runs for a run that was never made.
    Stop();
    throw std::runtime_error("cannot start " + std::to_string(jobs_) + " threads (" + error.what() +
                             "): ask for fewer jobs");
  }
}

ParallelRun::ParallelRun(const Dictionary& dictionary, Direction direction, LineBreaks breaks,
                         const RunOptions& options, ThreadPool& pool, unsigned jobs, std::size_t part_size)
    : dictionary_(dictionary),
      direction_(direction),
      breaks_(breaks),
      options_(options),
      jobs_(std::clamp(jobs, 1u, std::max(pool.size(), 1u))),
      part_size_(std::max<std::size_t>(part_size, 1)),
      pool_(jobs_ > 1 ? &pool : nullptr) {
  if (!pool_) StartSerial();
}

void ParallelRun::Stop() {
  if (pool_) {  // the tasks read this run's parts: they end first
    std::unique_lock lock(mutex_);
    waiting_.clear();  // no one will collect them: a failure ends the run
    done_.wait(lock, [&] { return tasks_ == 0; });
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  workers_.clear();
}

ParallelRun::~ParallelRun() { Stop(); }

std::size_t ParallelRun::WordCount() const { return parlavo::WordCount(pieces_); }

void ParallelRun::KeepRecords(std::vector<WordRecord>* records) {
  records_ = records;
  if (serial_) serial_->KeepRecords(records_, emitted_, read_);
}

void ParallelRun::StartSerial() {
  serial_started_ = emitted_;
  serial_.emplace(dictionary_, direction_, breaks_, options_);
  serial_->KeepRecords(records_, emitted_, read_);
}

void ParallelRun::FeedSerial(std::u32string_view piece, std::u32string& output) {
  // The caller's output may already hold text, so only its growth is counted.
  const std::size_t given = output.size();
  serial_->Feed(piece, output);
  emitted_ += output.size() - given;
}

void ParallelRun::Work() {
  // Made in the first part's try: what it throws (a direction without its
  // index) reaches the caller with that part, as any failure of a part does.
  std::optional<StreamedRun> run;
  for (;;) {
    Part* part = nullptr;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      part = waiting_.front();
      waiting_.pop_front();
    }
    RunPart(*part, run);
  }
}

void ParallelRun::Drain() {
  std::optional<StreamedRun> run;
  for (;;) {
    Part* part = nullptr;
    {
      const std::lock_guard lock(mutex_);
      if (waiting_.empty()) {
        --tasks_;
        // Still under the lock: once Stop sees the count at zero, this
        // thread has let go of the run.
        done_.notify_all();
        return;
      }
      part = waiting_.front();
      waiting_.pop_front();
    }
    RunPart(*part, run);
  }
}

void ParallelRun::RunPart(Part& part, std::optional<StreamedRun>& run) {
  try {
    if (!run) run.emplace(dictionary_, direction_, breaks_, options_);
    run->Restart();
    if (part.continues) run->ContinueAfterLineBreak();
    part.output.clear();
    part.records.clear();
    run->KeepRecords(records_ ? &part.records : nullptr);
    run->Feed(part.text, part.output);
    part.cleaned_length = run->CleanedLength();
    FinishPart(*run, part.last, part.output, part.pieces);
    part.unknown_count = run->UnknownCount();
    part.guessed_count = run->GuessedCount();
  } catch (...) {
    part.failure = std::current_exception();
  }
  {
    const std::lock_guard lock(mutex_);
    part.done = true;
  }
  done_.notify_all();
}

void ParallelRun::Launch(std::size_t length, bool last, std::u32string& output) {
  if (in_flight_.size() >= 2 * jobs_) CollectOldest(output);
  std::unique_ptr<Part> part;
  if (spare_.empty()) {
    part = std::make_unique<Part>();
  } else {
    part = std::move(spare_.back());
    spare_.pop_back();
  }
  // The part takes the pending text's buffer; only what follows the cut is copied.
  part->text.swap(pending_);
  pending_.assign(part->text, length);
  part->text.resize(length);
  part->continues = position_ != 0;
  part->last = last;
  part->marked = false;
  part->done = false;
  Passed(part->text);
  last_cut_ = position_;
  Part* const launched = part.get();
  // The whole text in one part: waking a thread for it only adds its wait.
  const bool here = last && position_ == launched->text.size();
  bool new_task = false;
  {
    const std::lock_guard lock(mutex_);
    if (!here) waiting_.push_back(launched);
    in_flight_.push_back(std::move(part));
    new_task = pool_ && !here && tasks_ < jobs_;
    if (new_task) ++tasks_;
  }
  if (here) {
    std::optional<StreamedRun> run;
    RunPart(*launched, run);
  } else if (new_task) {
    try {
      pool_->Submit([this] { Drain(); });
    } catch (...) {
      const std::lock_guard lock(mutex_);
      --tasks_;
      throw;
    }
  } else if (!pool_) {
    work_.notify_one();
  }
}

void ParallelRun::CollectOldest(std::u32string& output) {
  std::unique_ptr<Part> part;
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return in_flight_.front()->done; });
    part = std::move(in_flight_.front());
    in_flight_.pop_front();
  }
  if (part->failure) std::rethrow_exception(part->failure);
  if (records_)
    for (WordRecord record : part->records) {
      record.output_begin += emitted_;
      record.source_begin += read_;
      records_->push_back(record);
    }
  emitted_ += part->output.size();
  read_ += part->cleaned_length;
  output.append(part->output);
  if (part->marked) MarkAt(emitted_);
  pieces_ += part->pieces;
  unknown_count_ += part->unknown_count;
  guessed_count_ += part->guessed_count;
  spare_.push_back(std::move(part));
}

void ParallelRun::Passed(std::u32string_view text) {
  if (opening_ && text.find(U'\n') != std::u32string_view::npos) opening_ = false;
  position_ += text.size();
}

void ParallelRun::EndSerial(bool last, std::u32string& output) {
  std::size_t pieces = 0;
  const std::size_t given = output.size();
  read_ += serial_->CleanedLength();
  last_cut_ = position_;
  FinishPart(*serial_, last, output, pieces);
  emitted_ += output.size() - given;
  pieces_ += pieces;
  unknown_count_ += serial_->UnknownCount();
  guessed_count_ += serial_->GuessedCount();
  serial_.reset();
}

void ParallelRun::Feed(std::u32string_view piece, std::u32string& output) {
  if (jobs_ == 1) return FeedSerial(piece, output);
  pending_.append(piece);
  for (;;) {
    if (serial_) {
      const std::size_t cut = FirstLineCut(pending_, opening_);
      const std::size_t taken = cut ? cut : pending_.size();
      FeedSerial(std::u32string_view(pending_).substr(0, taken), output);
      Passed(std::u32string_view(pending_).substr(0, taken));
      pending_.erase(0, taken);
      // Without a cut the long line goes on, and serial_ stays open for the next piece.
      if (cut == 0) return;
      EndSerial(false, output);
      continue;
    }
    if (pending_.size() <= part_size_) return;
    // With a part size of 10, 12 characters pending and breaks at 4 and 8, the first 9 are
    // launched and 3 stay pending.
    if (const std::size_t cut = LastLineCut(std::u32string_view(pending_).substr(0, part_size_), opening_)) {
      Launch(cut, false, output);
      continue;
    }
    // A line longer than a part: it comes after every part before it.
    Flush(output);
    StartSerial();
    if (position_ != 0) serial_->ContinueAfterLineBreak();
  }
}

void ParallelRun::FeedMarked(std::u32string_view piece, std::u32string& output) {
  if (jobs_ == 1) {
    // The one run ends at the cut and a new one goes on from it, as a part
    // would begin there.
    const std::size_t cut = LastLineCut(piece, opening_);
    FeedSerial(piece.substr(0, cut), output);
    Passed(piece.substr(0, cut));
    if (cut != 0) {
      EndSerial(false, output);
      StartSerial();
      serial_->ContinueAfterLineBreak();
    }
    FeedSerial(piece.substr(cut), output);
    Passed(piece.substr(cut));
    MarkAt(cut != 0 ? serial_started_ : emitted_);
    marked_at_ = cut != 0 ? last_cut_ : position_;
    return;
  }
  Feed(piece, output);
  const bool cut_since_mark = last_cut_ > marked_at_;
  if (serial_) {  // no cut since the line run began: it began at the last one
    MarkAt(cut_since_mark ? serial_started_ : emitted_);
  } else if (const std::size_t cut = LastLineCut(pending_, opening_)) {
    Launch(cut, false, output);
    in_flight_.back()->marked = true;
  } else if (cut_since_mark) {
    if (in_flight_.empty())
      MarkAt(emitted_);
    else
      in_flight_.back()->marked = true;
  } else {  // inside a long line: it goes on as one run, as with one job
    Flush(output);
    StartSerial();
    if (position_ != 0) serial_->ContinueAfterLineBreak();
    FeedSerial(pending_, output);
    Passed(pending_);
    pending_.clear();
    MarkAt(emitted_);
  }
  marked_at_ = serial_ && !cut_since_mark ? position_ + pending_.size() : last_cut_;
}

std::optional<std::uint64_t> ParallelRun::TakeMark() {
  if (marks_.empty()) return std::nullopt;
  const std::uint64_t place = marks_.front();
  marks_.pop_front();
  return place;
}

void ParallelRun::Flush(std::u32string& output) {
  while (!in_flight_.empty()) CollectOldest(output);
}

void ParallelRun::Finish(std::u32string& output) {
  // Ending the serial run leaves serial_ empty, so with one job no Feed may follow.
  if (serial_) {
    FeedSerial(pending_, output);
    pending_.clear();
    EndSerial(true, output);
    return;
  }
  // Launched even with nothing pending, since the part marked last is the one that ends the text
  // and keeps its full piece count.
  Launch(pending_.size(), true, output);
  Flush(output);
}

}  // namespace parlavo
