/*
 * Feeds byte texts to a Translation along many routes, varying jobs, part sizes and the cuts of
 * the input, and demands the same bytes and the same fault from each. The fixture writes a small
 * dictionary and a phrase file, opens sessions on them when first needed, and its Run gathers a
 * route's output and first error in a Result. Fixed rows pin down when a stream settles its
 * encoding and what happens to characters Windows-1252 lacks. Random texts then compare the routes
 * with each other, and a stream with a text whose encoding was known from the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "session/translation.h"
#include "test_support.h"
#include "text/text_scan.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

// Bytes written before a fault stay beside its message, so comparing two results also checks how
// far each run got.
struct Result {
  std::string bytes;
  std::string error;  // empty: done
  bool operator==(const Result&) const = default;
};

// Makes line ends visible in failure messages, where a bare CR would otherwise overwrite the line.
std::string Shown(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes)
    if (c == '\r')
      shown += "\\r";
    else if (c == '\n')
      shown += "\\n";
    else
      shown += c;
  return shown;
}

// Found by GoogleTest when an assertion on two results fails, so the message shows text instead of
// raw object bytes.
std::ostream& operator<<(std::ostream& out, const Result& result) {
  return out << '"' << Shown(result.bytes) << "\" " << (result.error.empty() ? "done" : result.error);
}

// How a text reaches a run: the jobs, its threads' parts, and the pieces it comes in.
struct Route {
  unsigned jobs = 1;
  std::size_t part = 0;
  std::size_t piece = 0;  // 0: whole
};

class ByteRunTest : public ::testing::Test {
 protected:
  ByteRunTest() {
    // The byte \xF3 is ó in Windows-1252, so the dictionary file is not valid UTF-8. The temporary
    // stream closes at the end of the statement, which leaves the file complete before a session
    // opens it.
    std::ofstream(index_, std::ios::binary)
        << "hello:hola\r\nworld:mundo\r\nhouse:casa\r\nwhite:blanca\r\nsong:canci\xF3n\r\n";
    std::ofstream(phrases_, std::ios::binary) << "white house:casa blanca\r\nthe song:la canci\xF3n\r\n";
  }

  // One session with phrases and one without, each opened at its first use and then shared by all
  // runs of a test. The random test makes thousands of runs and would otherwise reread the files
  // each time.
  Session& Opened(bool phrases) {
    Session& session = phrases ? with_phrases_ : words_only_;
    // No pairs means not opened yet; the dictionary written above has five.
    if (session.dictionary().PairCount() == 0) {
      Session::Files files;
      files.index = index_;
      if (phrases) files.phrases = FileChoice::Named(phrases_);
      EXPECT_TRUE(session.Open(files).ok());
    }
    return session;
  }

  Result Run(std::string_view text, Direction direction, std::size_t block, const Route& route, bool phrases = false,
             bool whole = false) {
    std::optional<PieceDecoder::Known> known;
    // Scanning the complete text first gives the run its encoding in advance. Without it the run
    // is a stream that has to settle the encoding from its blocks.
    if (whole) {
      TextScan scan;
      scan.Feed(text);
      known = KnownFrom(scan);
    }
    Translation run =
        Translation::OfBytes(Opened(phrases), {direction, false, true, route.jobs}, known, {block, route.part});
    Result result;
    const std::size_t piece = route.piece ? route.piece : std::max<std::size_t>(text.size(), 1);
    // Stops at the first fault, as later pieces would blur what was written before it. The last
    // piece may be short, since substr clips it.
    for (std::size_t at = 0; at < text.size() && result.error.empty(); at += piece)
      if (Status fed = run.Feed(text.substr(at, piece), result.bytes); !fed.ok()) result.error = fed.message();
    // Finish is only for a run without a fault. It may still report one, or write what was held
    // back, so its bytes join the same result.
    if (result.error.empty())
      if (Status finished = run.Finish(result.bytes); !finished.ok()) result.error = finished.message();
    return result;
  }

  // Declared before the two paths, which are built from it; members are initialised in the order
  // they are declared.
  test::TemporaryFolder folder_;
  const std::filesystem::path index_ = folder_ / "index";
  const std::filesystem::path phrases_ = folder_ / "phrases";
  Session with_phrases_, words_only_;
};

// The first is the plain case, one job and the whole text. The second feeds single bytes, so it
// cuts every multi-byte sequence and every CR LF; the others mix several jobs with parts and
// pieces that do not line up with the blocks.
const Route kRoutes[] = {{1, 0, 0}, {1, 0, 1}, {2, 0, 5}, {2, 4, 0}, {3, 3, 7}, {8, 2, 1}, {8, 0, 0}};

// A stream's encoding is chosen by its first block beyond ASCII, unless a
// translation needed UTF-8 more than a block before it; the same on every
// job count and cut.
TEST_F(ByteRunTest, AStreamChoosesItsEncodingByBlocksOfItsBytes) {
  const std::string kNoFault;
  // The byte in a message counts from 0. In the second row "song" is in the block 0 to 15 and
  // needs an ó, the block 16 to 31 is plain ASCII, and \xE9 comes at 38 in the third. By then
  // UTF-8 stands, so it is a fault, and the output stops after "casa " without the unfinished
  // "caf".
  const struct Row {
    const char* name;
    Direction direction;
    std::size_t block;
    std::string text;
    std::string bytes;
    std::string error;  // how the message begins
  } rows[] = {
      {"the block after the word decides", Direction::EnglishToSpanish, 16,
       "song hello worl"
       "d house caf\xE9 whit"
       "e\n",
       "canci\xF3n hola mundo casa caf\xE9 blanca\n", kNoFault},
      {"two blocks after the word UTF-8 stands", Direction::EnglishToSpanish, 16,
       "song hello worl"
       "d house white ho"
       "use caf\xE9\n",
       "canci\xC3\xB3n hola mundo casa blanca casa ", "the text is not UTF-8 at byte 38 "},
      {"a text that ends first is UTF-8", Direction::EnglishToSpanish, 16, "hello world song\n",
       "hola mundo canci\xC3\xB3n\n", kNoFault},
      {"ASCII blocks wait for the first beyond it", Direction::SpanishToEnglish, 16,
       "hola mundo casa "
       "hola mundo casa "
       "hola mundo casa "
       "caf\xE9 blanca\n",
       "hello world house hello world house hello world house caf\xE9 white\n", kNoFault},
      {"a fault after UTF-8 ends the words before it", Direction::SpanishToEnglish, 16,
       "casa \xC3\xA1 hola mundo blanca\xE9 casa\n", "house \xC3\xA1 hello world ",
       "the text is not UTF-8 at byte 25 "},
      {"a lead byte that ends the text is not UTF-8", Direction::SpanishToEnglish, 16, "hola est\xE1", "hello est\xE1",
       kNoFault},
      {"a sequence the block cuts is finished by the next", Direction::SpanishToEnglish, 8,
       "casa   \xC3"
       "\xA1 hola\n",
       "house   \xC3\xA1 hello\n", kNoFault},
      {"a lead byte the next block does not finish", Direction::SpanishToEnglish, 8,
       "casa   \xC3"
       "x hola\n",
       "house   \xC3x hello\n", kNoFault},
      {"a byte-order mark goes", Direction::SpanishToEnglish, 16, "\xEF\xBB\xBFhola\n", "hello\n", kNoFault},
      {"a lone CR before the fault ends a line", Direction::SpanishToEnglish, 8, "\xC3\xA1 hola\r\xFF casa\n",
       "\xC3\xA1 hello\r\n", "the text is not UTF-8 at byte 8 "},
  };
  // Every row must give its one answer on each route, so cuts and job counts cannot influence when
  // the encoding is settled.
  for (const Row& row : rows)
    for (const Route& route : kRoutes) {
      const Result result = Run(row.text, row.direction, row.block, route);
      EXPECT_EQ(result.bytes, row.bytes) << row.name << " on " << route.jobs << " jobs, pieces of " << route.piece;
      // Any message begins with an empty string, so the comparison of the two empty() calls is
      // what catches a fault where none is expected. The space closing the expected messages keeps
      // byte 38 from matching 380.
      EXPECT_TRUE(result.error.starts_with(row.error) && result.error.empty() == row.error.empty())
          << row.name << ": " << result.error;
    }
}

// What a Windows-1252 translation cannot hold is "?", counted with the line
// of the first, on every job count, part and piece, and where a stream held
// its translation while its encoding was open.
TEST_F(ByteRunTest, CountsWhatWindows1252CannotHold) {
  // This phrase file is UTF-8 and ends its value with an arrow, which Windows-1252 lacks. The
  // literal is cut after \xAD because a hex escape takes all hex digits that follow, and the "a"
  // of "as" is one.
  std::ofstream(folder_ / "arrows", std::ios::binary) << "good morning:buenos d\xC3\xAD"
                                                         "as \xE2\x86\x92\n";
  Session session;
  Session::Files files;
  files.index = index_;
  files.phrases = FileChoice::Named(folder_ / "arrows");
  ASSERT_TRUE(session.Open(files).ok());
  const struct {
    const char* name;
    bool whole;
    std::string text, bytes;
    std::uint64_t characters, first_line;
  } rows[] = {
      {"held while the stream's encoding is open", false,
       "hello world\r\nhel"
       "lo\r\nhello\r\nhello"
       "\r\ngood morning\r\n"
       "se\xF1or\r\n",
       "hola mundo\r\nhola\r\nhola\r\nhola\r\nbuenos d\xED"
       "as ?\r\nse\xF1or\r\n",
       1, 5},
      {"read whole", true, "good morning\r\n\r\nhello good morning se\xF1or\r\n",
       "buenos d\xED"
       "as ?\r\n\r\nhola buenos d\xED"
       "as ? se\xF1or\r\n",
       2, 1},
      {"lone LF lines after CR LF", true, "hello\ngood morning\n\xF1",
       "hola\nbuenos d\xED"
       "as ?\n\xF1",
       1, 2},
      {"none", true, "hello se\xF1or\r\n", "hola se\xF1or\r\n", 0, 0},
  };
  for (const auto& row : rows)
    for (const Route& route : kRoutes) {
      std::optional<PieceDecoder::Known> known;
      if (row.whole) {
        TextScan scan;
        scan.Feed(row.text);
        known = KnownFrom(scan);
      }
      Translation run = Translation::OfBytes(session, {Direction::EnglishToSpanish, false, true, route.jobs}, known,
                                             {16, route.part});
      std::string bytes;
      const std::size_t piece = route.piece ? route.piece : row.text.size();
      for (std::size_t at = 0; at < row.text.size(); at += piece)
        ASSERT_TRUE(run.Feed(std::string_view(row.text).substr(at, piece), bytes).ok());
      ASSERT_TRUE(run.Finish(bytes).ok());
      const std::string where = std::string(row.name) + " on " + std::to_string(route.jobs) + " jobs, parts of " +
                                std::to_string(route.part) + ", pieces of " + std::to_string(route.piece);
      // Compared in shown form, so a difference in line ends can be read in the message.
      EXPECT_EQ(Shown(bytes), Shown(row.bytes)) << where;
      EXPECT_EQ(run.unwritable().characters, row.characters) << where;
      EXPECT_EQ(run.unwritable().first_line, row.first_line) << where;
    }
}

// A text read whole first knows its encoding: its translation is written as
// it comes, and a fault (the file changed) ends the words before it.
TEST_F(ByteRunTest, AWholeTextIsWrittenAsItComes) {
  Result seen;
  // All ASCII, so the scan finds nothing that speaks against UTF-8. As a stream, the ó of the
  // first word would leave the encoding open.
  const std::string text = "song hello world\nhouse\n";
  TextScan scan;
  scan.Feed(text);
  Translation run =
      Translation::OfBytes(Opened(false), {Direction::EnglishToSpanish, false, true, 1}, KnownFrom(scan), {16, 0});
  // The first 17 bytes are the first line with its LF, one more than a block.
  ASSERT_TRUE(run.Feed(text.substr(0, 17), seen.bytes).ok());
  EXPECT_EQ(seen.bytes, "canci\xC3\xB3n hola mundo\n") << "nothing is held for the encoding";
  // Stands for a file that changed after the scan: "house" now has a stray \xE9. The feed fails
  // and adds nothing, not even the "hou" before it.
  EXPECT_FALSE(run.Feed("hou\xE9se\n", seen.bytes).ok());
  EXPECT_EQ(seen.bytes, "canci\xC3\xB3n hola mundo\n");
}

// Random texts of both encodings, every line end, faults late and phrases
// across the blocks: one result on every job count and cut, and the
// whole text's wherever the stream settles its encoding as the whole text does.
TEST_F(ByteRunTest, RandomTextsGiveOneResultOnEveryRoute) {
  const std::vector<std::string> ascii = {"hola", "mundo", "casa", "blanca", "song", "hello", "white", "house",
                                          "the",  "x",     "1.5",  "a-b",    "?",    ".",     ","};
  const std::vector<std::string> utf8 = {"caf\xC3\xA9", "\xC3\xA1", "ni\xC3\xB1o", "\xC2\xBFhola"};
  const std::vector<std::string> cp1252 = {"caf\xE9", "\xE1", "ni\xF1o", "\xBFhola"};
  const std::vector<std::string> separators = {" ", " ", " ", "\n", "\r\n", "\r", "  "};
  // The fixed seed makes a failing round repeatable with the same standard library; the
  // distributions may draw differently in another.
  std::mt19937 random(20261231);
  const auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
  for (int round = 0; round < 500; ++round) {
    // ASCII, UTF-8, Windows-1252, UTF-8 with a late stray byte, ASCII with one Windows-1252 word
    const int kind = round % 5;
    const std::size_t words = std::uniform_int_distribution<std::size_t>(1, 80)(random);
    // Drawn in every round but used only by kind 4, whose single accented word may thus come early
    // or late, before or after a translation has needed UTF-8.
    const std::size_t lone = std::uniform_int_distribution<std::size_t>(0, words - 1)(random);
    std::string text;
    for (std::size_t i = 0; i < words; ++i) {
      const bool beyond = kind == 4 ? i == lone : kind != 0 && chance(0.1);
      text += beyond ? pick(kind == 2 || kind == 4 ? cp1252 : utf8) : pick(ascii);
      // A separator always follows, and none can continue a sequence, so this lead byte makes the
      // text invalid at its very end.
      if (kind == 3 && i + 1 == words) text += "\xE9";
      text += pick(separators);
    }
    // Five kinds and three block sizes share no factor, so every pairing of them comes up within
    // 15 rounds.
    const std::size_t block = std::vector<std::size_t>{4, 16, 64}[round % 3];
    const Direction direction = chance(0.5) ? Direction::SpanishToEnglish : Direction::EnglishToSpanish;
    const bool phrases = chance(0.5);
    // Two references, since a stream and a text known in advance may rightly differ. The routes
    // are held to the one of their own sort, and the two are compared with each other only under
    // the conditions below.
    const Result reference = Run(text, direction, block, {1, 0, 0}, phrases);
    const Result whole = Run(text, direction, block, {1, 0, 0}, phrases, true);
    for (const Route& route : kRoutes) {
      ASSERT_EQ(Run(text, direction, block, route, phrases), reference)
          << "round " << round << " on " << route.jobs << " jobs, pieces of " << route.piece << ": " << Shown(text);
      ASSERT_EQ(Run(text, direction, block, route, phrases, true), whole)
          << "read whole, round " << round << " on " << route.jobs << " jobs: " << Shown(text);
    }

    // Settled as the whole text is: valid UTF-8 throughout, or a first block
    // beyond ASCII that is not UTF-8,
    bool invalid = false;
    const bool valid_utf8 = utf8::CompletePrefix(text, invalid) == text.size();
    // Without the cast, bytes above 127 would be negative where char is signed and none would be
    // found. In an ASCII text this is the end, but then valid_utf8 already holds.
    const auto high =
        std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    // The byte must lie in the first block, because after a later one a translated word may
    // already have fixed UTF-8. Three bytes beyond the block are enough to finish a sequence of
    // four that the block cuts after its lead byte. The min keeps substr from throwing on a text
    // shorter than a block.
    const bool first_block_windows =
        high - text.begin() < static_cast<std::ptrdiff_t>(block) &&
        PieceEncoding(std::string_view(text).substr(0, block),
                      std::string_view(text).substr(std::min(block, text.size()), 3)) == TextEncoding::Cp1252;
    // and with one kind of line end, as its first says
    const std::size_t first_break = text.find_first_of("\r\n");
    // "hola\r\ncasa\n" passes, as its first break has a CR. "hola\ncasa\r\n" does not: the stream
    // has met a lone LF before any CR, while the scan of the whole text has seen both.
    const bool lines_settled =
        text.find('\r') == std::string::npos || (first_break != text.npos && text[first_break] == '\r');
    if ((valid_utf8 || first_block_windows) && lines_settled) {
      EXPECT_EQ(reference, Run(text, direction, block, {1, 0, 0}, phrases, true))
          << "round " << round << ": " << Shown(text);
    }
  }
}

}  // namespace
}  // namespace parlavo
