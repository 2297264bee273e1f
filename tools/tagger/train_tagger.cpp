// Learns the tagger's weights (core/tagging/word_tagger.h) from prose the
// Apertium pair's tagger tagged, an averaged perceptron in each language,
// writes the table, and measures it on held-out prose through the run's own
// tagger beside the word classes' most frequent class.
//
// Usage: parlavo-train-tagger --word-classes FILE --output FILE
//          --en-training FILE --en-held-out FILE --es-training FILE --es-held-out FILE
//          [--rounds 6] [--least 2]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/file_bytes.h"
#include "tagged_prose.h"
#include "tagging/tag_stream.h"
#include "tagging/word_tagger.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo::tagger_tool {
namespace {

// Also the width of a row: the weight of a tag in a row lies at row * K + tag, in weights_ and
// totals_ alike.
constexpr std::size_t K = kTagCount;
constexpr std::size_t kRoles = 3;  // the word tagged, the word before, the word after
constexpr const char* kRoleNames[kRoles] = {"c", "p", "n"};
// Indexed by the number of a WordClasses::Kind, which Features casts to choose a row, so the names
// must stand in that enum's order.
constexpr const char* kClassNames[4] = {"other", "n", "adj", "v"};

// Puts the length before the key's last bytes: "running" with length 3 gives "3ing". The key needs
// at least length bytes, or the subtraction wraps round and substr throws; both callers check this
// first. Write drops one character to get the ending back, so the lengths in kEndings must be
// single digits.
std::string EndingKey(const std::string& key, std::size_t length) {
  return std::to_string(length) + key.substr(key.size() - length);
}

// The weights as rows of K, each row one feature: the bias, a class in a
// role, a shape, the two tags before, an ending, a word in a role.
class Model {
 public:
  // Fixes the number of rows; no later method adds one. Words need at least "least" sightings, but
  // endings come from rare words too, so a word without rows of its own still gets weight from its
  // ending.
  Model(const std::vector<ProseLine>& lines, std::size_t least) {
    std::unordered_map<std::string, std::size_t> counts;
    for (const ProseLine& line : lines)
      for (const ProseWord& word : line) {
        ++counts[word.key];
        for (const std::size_t length : kEndings)
          if (word.key.size() >= length) endings_.emplace(EndingKey(word.key, length), endings_.size());
      }
    for (const auto& [key, count] : counts)
      if (count >= least) words_.emplace(key, 0);
    std::size_t next = 0;
    for (auto& [key, row] : words_) row = next++;  // in the keys' order, so that every build is alike
    next = 0;
    std::map<std::string, std::size_t> sorted(endings_.begin(), endings_.end());
    for (auto& [key, row] : sorted) endings_[key] = next++;
    // Shared rows first, then one per ending, then three per word. With 100 endings, word 2 in
    // role 1 has row kWordRows + 100 + 2 * 3 + 1, that is kWordRows + 107.
    const std::size_t rows = kWordRows + endings_.size() + words_.size() * kRoles;
    weights_.assign(rows * K, 0.0);
    totals_.assign(rows * K, 0.0);
  }

  // The rows that weigh on the tag of line[i], given the tags before it.
  void Features(const ProseLine& line, std::size_t i, std::size_t before, std::size_t two_before,
                std::vector<std::size_t>& rows) const {
    rows.clear();
    const ProseWord& word = line[i];
    rows.push_back(kBias);
    rows.push_back(kClasses + static_cast<std::size_t>(word.kind) * kRoles);
    rows.push_back(kShapes + ShapeOf(word.capital, word.digit, i == 0 ? Break::Line : word.before, word.after));
    rows.push_back(kAfter + before * WordTagger::kContexts + two_before);
    // The lookup with at throws for an ending the constructor did not see, so the line must come
    // from the prose the model was built from, as it does in Train.
    for (const std::size_t length : kEndings)
      if (word.key.size() >= length) rows.push_back(kWordRows + endings_.at(EndingKey(word.key, length)));
    Word(word, 0, rows);
    if (i > 0) Word(line[i - 1], 1, rows);
    if (i + 1 < line.size()) Word(line[i + 1], 2, rows);
  }

  // Sums the rows' weights tag by tag and takes the highest. max_element gives the first of
  // equals, so a tie goes to the lowest tag number, as on the very first word, when all weights
  // are zero.
  std::size_t Best(const std::vector<std::size_t>& rows) const {
    double scores[K] = {};
    for (const std::size_t row : rows)
      for (std::size_t t = 0; t < K; ++t) scores[t] += weights_[row * K + t];
    return static_cast<std::size_t>(std::max_element(scores, scores + K) - scores);
  }

  // Moves one point from the wrong tag to the right one in each row that had a say. totals_ takes
  // the same change times the step number, which lets Train work out the average at the end
  // without adding up all the weights at every word.
  void Update(const std::vector<std::size_t>& rows, std::size_t right, std::size_t wrong) {
    for (const std::size_t row : rows) {
      weights_[row * K + right] += 1;
      weights_[row * K + wrong] -= 1;
      totals_[row * K + right] += steps_;
      totals_[row * K + wrong] -= steps_;
    }
  }
  void Step() { ++steps_; }

  // Each round tags every line greedily, as the run does, and mends the
  // weights where a tag was wrong.
  void Train(std::vector<ProseLine> lines, std::size_t rounds) {
    std::mt19937 order(51);
    std::vector<std::size_t> rows;
    for (std::size_t round = 0; round < rounds; ++round) {
      std::shuffle(lines.begin(), lines.end(), order);
      std::size_t right = 0, all = 0;
      for (const ProseLine& line : lines) {
        // kTagCount is one past the last tag and stands for "no word there"; the table calls it
        // "start".
        std::size_t before = kTagCount, two_before = kTagCount;
        for (std::size_t i = 0; i < line.size(); ++i) {
          Step();
          Features(line, i, before, two_before, rows);
          const std::size_t chosen = Best(rows), tag = static_cast<std::size_t>(line[i].tag);
          if (chosen != tag) Update(rows, tag, chosen);
          right += chosen == tag;
          ++all;
          // Must come before the next line, or both contexts would hold the tag just chosen.
          two_before = before;
          before = chosen;  // its own guess, as when it runs
        }
      }
      std::fprintf(stderr, "  round %zu: %.1f%% of the training words right\n", round + 1, 100.0 * right / all);
    }
    // Turns the final weights into averages: a point given at steps_ 2, when training ends at 5,
    // keeps 1 - 2/5 = 0.6, and one given at the last word keeps nothing. totals_ is left as it was
    // and no longer fits the weights, so a model is trained once.
    for (std::size_t i = 0; i < weights_.size(); ++i) weights_[i] -= totals_[i] / static_cast<double>(steps_);
  }

  // The table's lines for one language, the weights scaled to whole numbers.
  void Write(std::string_view language, std::string& out) const {
    double largest = 0;
    for (const double w : weights_) largest = std::max(largest, std::abs(w));
    // The weight largest in size becomes kWeightLimit and the others keep their proportion to it.
    // If all weights are zero, the 1 avoids a division by zero.
    const double scale = largest > 0 ? WordTagger::kWeightLimit / largest : 1;
    const auto row_text = [&](std::size_t row, std::string& line) {
      bool any = false;
      for (std::size_t t = 0; t < K; ++t) {
        const long value = std::lround(weights_[row * K + t] * scale);
        any = any || value != 0;
        line += ' ';
        line += std::to_string(value);
      }
      return any;
    };
    const auto emit = [&](std::size_t row, const std::string& head) {
      std::string line(language);
      line += ' ';
      line += head;
      // A row rounded to zeros adds nothing to a score and stays out of the table; the bias line
      // is written even so.
      if (row_text(row, line) || head == "bias") out += line + "\n";
    };
    emit(kBias, "bias");
    for (std::size_t kind = 0; kind < 4; ++kind)
      for (std::size_t role = 0; role < kRoles; ++role)
        emit(kClasses + kind * kRoles + role, std::string("class ") + kClassNames[kind] + " " + kRoleNames[role]);
    for (std::size_t shape = 0; shape < kShapeCount; ++shape) emit(kShapes + shape, "shape " + std::to_string(shape));
    for (std::size_t before = 0; before < WordTagger::kContexts; ++before)
      for (std::size_t two = 0; two < WordTagger::kContexts; ++two)
        emit(kAfter + before * WordTagger::kContexts + two, "after " + ContextName(before) + " " + ContextName(two));
    // substr(1) takes off the length digit from EndingKey. An ending or word that TextOfKey
    // refuses gets no line, and its weights do not reach the table.
    for (const auto& [ending, row] : std::map<std::string, std::size_t>(endings_.begin(), endings_.end()))
      if (const std::optional<std::string> text = TextOfKey(ending.substr(1))) emit(kWordRows + row, "ending " + *text);
    for (const auto& [key, row] : words_)
      if (const std::optional<std::string> text = TextOfKey(key))
        for (std::size_t role = 0; role < kRoles; ++role)
          emit(kWordRows + endings_.size() + row * kRoles + role, "word " + *text + " " + kRoleNames[role]);
  }

 private:
  // Each block starts where the one before ends: bias at 0, classes at 1 to 12 (4 kinds in 3
  // roles), shapes from 13, then the pairs of earlier tags. Endings and words come last because
  // their number depends on the prose.
  static constexpr std::size_t kBias = 0, kClasses = 1, kShapes = kClasses + 4 * kRoles, kAfter = kShapes + kShapeCount,
                               kWordRows = kAfter + WordTagger::kContexts * WordTagger::kContexts;

  // Adds a neighbour's class row and, for a word frequent enough to have one, its row in this
  // role. Role 0 leaves out the class, which Features has already added and which would otherwise
  // count twice.
  void Word(const ProseWord& word, std::size_t role, std::vector<std::size_t>& rows) const {
    if (role > 0) rows.push_back(kClasses + static_cast<std::size_t>(word.kind) * kRoles + role);
    if (const auto found = words_.find(word.key); found != words_.end())
      rows.push_back(kWordRows + endings_.size() + found->second * kRoles + role);
  }

  static std::string ContextName(std::size_t context) {
    return context == kTagCount ? "start" : std::string(TagName(static_cast<Tag>(context)));
  }

  // A key as the table writes it: its bytes as the Windows-1252 characters
  // they are, where those give the same key again.
  static std::optional<std::string> TextOfKey(const std::string& key) {
    // Spaces part the fields of a table line and a newline ends it, so a key holding either cannot
    // be written. Without the cast, a byte such as 0xE9 would be negative where char is signed,
    // and pass for less than a space.
    if (std::any_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
      return std::nullopt;
    const std::u32string text = cp1252::Decode(key);
    std::string again;
    TaggerKeyOf(text, again);
    if (again != key) return std::nullopt;
    return utf8::Encode(text);
  }

  std::map<std::string, std::size_t> words_;
  std::unordered_map<std::string, std::size_t> endings_;
  std::vector<double> weights_, totals_;
  // Starts at 1, so that Train can divide by it even when there were no words.
  double steps_ = 1;
};

// How often the table's tagger, and the word classes, give the class the
// pair's tagger gave, over the words the pair knew.
void Measure(const WordTagger& tagger, Direction from, const std::vector<ProseLine>& lines) {
  std::size_t all = 0, tagger_right = 0, classes_right = 0, tags_right = 0;
  std::vector<Tag> chosen;
  for (const ProseLine& line : lines) {
    TagStream stream(tagger, from);
    chosen.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
      const ProseWord& word = line[i];
      TaggerWord input{word.key, SideKeyOf(word.key), word.kind, word.capital, word.digit, word.before};
      // Push may return no tag yet, so tags can trail the words until EndLine. By then chosen must
      // hold one for each word, in order, because the counts below match them by index.
      if (const std::optional<Tag> tag = stream.Push(input)) chosen.push_back(*tag);
    }
    if (const std::optional<Tag> tag = stream.EndLine(line.back().after)) chosen.push_back(*tag);
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i].tag == Tag::Unknown) continue;
      ++all;
      tagger_right += KindOf(chosen[i]) == KindOf(line[i].tag);
      classes_right += line[i].kind == KindOf(line[i].tag);
      tags_right += chosen[i] == line[i].tag;
    }
  }
  std::printf(
      "%s held out, %zu words the pair's tagger knew: the tagger agrees on %.1f%% of the classes "
      "(%.1f%% of its finer tags), the word classes' most frequent class on %.1f%%\n",
      from == Direction::EnglishToSpanish ? "English" : "Spanish", all, 100.0 * tagger_right / all,
      100.0 * tags_right / all, 100.0 * classes_right / all);
}

int Main(int argc, char** argv) {
  std::map<std::string, std::string> options = {{"--rounds", "6"}, {"--least", "2"}};
  // Reads names and values two by two; a later value replaces an earlier one or the default, and a
  // last name without a value is passed over.
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  for (const char* needed :
       {"--word-classes", "--output", "--en-training", "--en-held-out", "--es-training", "--es-held-out"})
    if (!options.count(needed)) {
      std::fprintf(stderr, "parlavo-train-tagger: %s is missing (see tools/tagger/train_tagger.cpp)\n", needed);
      return 2;
    }
  std::string bytes;
  if (Status status = ReadFileBytes(options["--word-classes"], bytes, WordClasses::kFileSizeLimit); !status.ok()) {
    std::fprintf(stderr, "parlavo-train-tagger: %s\n", status.message().c_str());
    return 1;
  }
  const WordClasses classes = WordClasses::FromBytes(bytes);
  // The tag names stand in the order of the K numbers on each row's line; this head comes once,
  // before the lines of both languages.
  std::string table = "parlavo word tagger 1\ntags";
  for (std::size_t t = 0; t < K; ++t) table += " " + std::string(TagName(static_cast<Tag>(t)));
  table += "\n";
  std::vector<ProseLine> held_out[2];
  for (const Direction from : {Direction::EnglishToSpanish, Direction::SpanishToEnglish}) {
    const std::string language = from == Direction::EnglishToSpanish ? "en" : "es";
    std::vector<ProseLine> training;
    const std::size_t side = from == Direction::EnglishToSpanish ? 0 : 1;
    for (const auto& [part, into] : {std::pair{"training", &training}, std::pair{"held-out", &held_out[side]}})
      if (Status status = ReadTaggedProse(options["--" + language + "-" + part], classes, from, *into); !status.ok()) {
        std::fprintf(stderr, "parlavo-train-tagger: %s\n", status.message().c_str());
        return 1;
      }
    std::fprintf(stderr, "Training the %s tagger on %zu lines...\n", language.c_str(), training.size());
    Model model(training, std::stoul(options["--least"]));
    model.Train(training, std::stoul(options["--rounds"]));
    model.Write(language, table);
  }
  WordTagger tagger;
  // Loaded back from memory before the output file is opened, so a table that does not load leaves
  // an earlier output as it was. Measure then judges these rounded weights, not the model's own.
  if (Status status = WordTagger::FromBytes(table, tagger); !status.ok()) {
    std::fprintf(stderr, "parlavo-train-tagger: the table written does not load: %s\n", status.message().c_str());
    return 1;
  }
  std::ofstream(options["--output"], std::ios::binary) << table;
  std::printf("%s: %zu words with weights of their own, %s\n", options["--output"].c_str(), tagger.words(),
              MegabytesText(table.size()).c_str());
  Measure(tagger, Direction::EnglishToSpanish, held_out[0]);
  Measure(tagger, Direction::SpanishToEnglish, held_out[1]);
  return 0;
}

}  // namespace
}  // namespace parlavo::tagger_tool

int main(int argc, char** argv) { return parlavo::tagger_tool::Main(argc, argv); }
