#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "engine/run_options.h"
#include "engine/streamed_run.h"
#include "engine/thread_pool.h"
#include "engine/word_record.h"

namespace parlavo {

// Where a text may be cut so that each part translates alone as it does
// within the text: just after a line feed, since a word, a phrase and a
// mark's context all end at a line's end; never after the first line feed
// of a text that `opens` the whole one (marks cleaned away before it would
// leave it first, where it ends no word). These return the place of the
// last or first cut in `text`, 0 for none.
std::size_t LastLineCut(std::u32string_view text, bool opens);
std::size_t FirstLineCut(std::u32string_view text, bool opens);

// A StreamedRun on several threads: the text is cut after line breaks into
// parts of about `part_size` characters; each part is translated alone by
// one of `jobs` threads, and the translations are given back in order.
// Output, pieces and unknown words are those of one StreamedRun over the
// whole text, wherever the text and its pieces are cut. Memory: at most two
// parts a job in flight, their buffers used again. A line longer than a
// part is translated as it comes, here, until it ends; with one job, the
// whole text is.
class ParallelRun {
 public:
  static constexpr std::size_t kPartSize = std::size_t{1} << 16;  // characters

  // Throws std::runtime_error, with every thread it started joined, when
  // the system cannot start `jobs` threads.
  ParallelRun(const Dictionary& dictionary, Direction direction, LineBreaks breaks, const RunOptions& options,
              unsigned jobs, std::size_t part_size = kPartSize);
  // The same on the threads of a pool that outlives the run and may serve
  // other runs meanwhile: at most `jobs` of them at once, none started here.
  // Once the run has ended, none of them touches it.
  ParallelRun(const Dictionary& dictionary, Direction direction, LineBreaks breaks, const RunOptions& options,
              ThreadPool& pool, unsigned jobs, std::size_t part_size = kPartSize);
  ParallelRun(const ParallelRun&) = delete;
  ParallelRun& operator=(const ParallelRun&) = delete;
  ~ParallelRun();

  // Before the first piece: what the run does with each word goes to
  // `records`, in the order the translations are written (word_record.h).
  void KeepRecords(std::vector<WordRecord>* records);

  // Appends to `output` the translations of the parts done so far, in order;
  // waits for the oldest part when as many are in flight as it allows.
  void Feed(std::u32string_view piece, std::u32string& output);
  // Feeds the piece and marks its end. The mark's place in the output is
  // where the translation of the text up to its last line cut since the
  // previous mark ends; with no cut since then (inside a long line), where
  // the words the line has completed end, as one run through the line gives
  // them. Either is the same on every job count.
  void FeedMarked(std::u32string_view piece, std::u32string& output);
  // The place of the oldest mark whose translation has been given and not
  // yet taken, in characters of the whole output.
  std::optional<std::uint64_t> TakeMark();
  // Waits for every part in flight and appends its translation; what is not
  // yet in a part stays.
  void Flush(std::u32string& output);
  // The end of the text: every part's translation, ending as the text ends.
  void Finish(std::u32string& output);

  // The words of the text as the statistics count them, once it is finished.
  std::size_t WordCount() const;
  // The pieces read, as one StreamedRun over the whole text counts them.
  std::size_t pieces() const { return pieces_; }
  std::size_t UnknownCount() const { return unknown_count_; }
  std::size_t GuessedCount() const { return guessed_count_; }

 private:
  struct Part {
    std::u32string text, output;
    bool continues = false;  // it follows a cut
    bool last = false;       // it ends the text
    bool marked = false;     // a mark's place is where its translation ends
    std::size_t pieces = 0, unknown_count = 0, guessed_count = 0;
    std::vector<WordRecord> records;  // placed in the part's own output and text
    std::size_t cleaned_length = 0;   // of the part's text, as its run read it
    std::exception_ptr failure;
    bool done = false;
  };
  void Work();
  void Drain();  // a pool's task: the waiting parts, until there are none
  void RunPart(Part& part, std::optional<StreamedRun>& run);
  void Stop();  // the workers end and are joined, or the pool's tasks for this run end
  void Launch(std::size_t length, bool last, std::u32string& output);
  void CollectOldest(std::u32string& output);
  void Passed(std::u32string_view text);  // taken off the front of pending_
  void EndSerial(bool last, std::u32string& output);
  void FeedSerial(std::u32string_view piece, std::u32string& output);
  void StartSerial();
  void MarkAt(std::uint64_t place) { marks_.push_back(place); }

  const Dictionary dictionary_;
  Direction direction_;
  LineBreaks breaks_;
  RunOptions options_;
  std::size_t jobs_;
  std::size_t part_size_;
  std::u32string pending_;    // text not yet in a part
  std::size_t position_ = 0;  // characters of the text before pending_
  bool opening_ = true;       // the text's first line feed is still in pending_ or ahead
  // The text as it comes, fed to one run: with one job, or through a line
  // longer than a part.
  std::optional<StreamedRun> serial_;
  std::size_t pieces_ = 0;
  std::size_t unknown_count_ = 0;
  std::size_t guessed_count_ = 0;
  std::vector<WordRecord>* records_ = nullptr;
  std::uint64_t emitted_ = 0;         // characters of output given so far
  std::uint64_t read_ = 0;            // characters of cleaned text whose records were given
  std::size_t last_cut_ = 0;          // where the last part or line run ended, in the text
  std::size_t marked_at_ = 0;         // where the last mark stands in the text
  std::uint64_t serial_started_ = 0;  // emitted_ when the line run began
  std::deque<std::uint64_t> marks_;   // places given, not yet taken

  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::deque<std::unique_ptr<Part>> in_flight_;  // in the text's order
  std::deque<Part*> waiting_;                    // for a thread
  std::vector<std::unique_ptr<Part>> spare_;     // collected, for their buffers
  bool stopping_ = false;
  ThreadPool* pool_ = nullptr;
  // The pool's tasks for this run that have not yet ended: each counts
  // itself out under the lock as the last thing it does with the run.
  std::size_t tasks_ = 0;
  std::vector<std::jthread> workers_;  // last: they stop before what they read goes
};

}  // namespace parlavo
