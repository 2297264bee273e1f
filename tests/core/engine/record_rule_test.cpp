// A rule of one's own over records, added without touching the run: it
// holds in the reference run, the streamed run at every cut and the
// threaded run alike.
#include "engine/rules/record_rule.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/engine/every_run.h"
#include "engine/parallel_run.h"
#include "engine/streamed_run.h"
#include "reference/translation_run.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::U32;
using test::U8;

// A toy rule: a word said twice in a row is said once ("very very big" is
// "muy grande"). It drops the unit's first record and the separator of the
// record before, never across a line end.
class SaidOnce : public RecordRule {
 public:
  void Apply(RecordBatch& batch, std::size_t first) const override {
    if (first == 0 || first >= batch.records.size()) return;
    RunRecord& before = batch.records[first - 1];
    RunRecord& word = batch.records[first];
    if (before.line_end || before.separator != Separator::Space || !word.before.empty() || !before.after.empty() ||
        word.word.typed.empty() || word.word.typed != before.word.typed)
      return;
    before.separator = Separator::None;
    batch.SetValue(word, U"");
  }
};

struct RuleRow {
  const char* name;
  const char* text;
  const char* expected;
};

const RuleRow kRows[] = {
    {"twice", "very very big house", "muy grande casa"},
    {"three times", "very very very big", "muy grande"},
    {"once stays", "very big", "muy grande"},
    {"its mark stays", "very very, big", "muy, grande"},
    {"never across a line end", "very\nvery big", "muy\r\nmuy grande"},
    {"at the text's end", "big very very", "grande muy"},
};

class RecordRuleTest : public ::testing::TestWithParam<RuleRow> {};

TEST_P(RecordRuleTest, HoldsInEveryRun) {
  const RuleRow& row = GetParam();
  const Dictionary dictionary = test::DictionaryOf("very:muy\r\nbig:grande\r\nhouse:casa\r\n");
  RunOptions options;
  options.keep_punctuation = true;
  options.rules.push_back(std::make_shared<const SaidOnce>());

  test::ExpectEveryRunGives(dictionary, Direction::EnglishToSpanish, options, U32(row.text), row.expected, row.name);
}

INSTANTIATE_TEST_SUITE_P(RecordRule, RecordRuleTest, ::testing::ValuesIn(kRows), test::ByName());

}  // namespace
}  // namespace parlavo
