// Inputs built to hurt: huge lines and words, NUL bytes, broken encodings,
// files that cannot be read. Nothing may crash, hang or go quadratic (the
// test timeout stands guard over the long word).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "another_user.h"
#include "base/file_bytes.h"
#include "batch/batch_command.h"
#include "engine/words/lookup.h"
#include "reference/translation_run.h"
#include "test_support.h"

namespace parlavo {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

std::u32string Translate(const Dictionary& dictionary, std::u32string_view text, Direction direction) {
  TranslationRun run;
  run.Start(text, direction);
  run.TranslateAll(dictionary);
  return run.Output();
}

TEST(HostileInputs, ADictionaryLineOfOneMegabyte) {
  const std::string english(1 << 20, 'e');
  const std::string spanish(1 << 20, 'n');
  Dictionary d;
  ASSERT_TRUE(d.LoadBytes(english + ":" + spanish + "\r\nhello:hola\r\n").ok());
  ASSERT_EQ(d.LineCount(), 2);
  EXPECT_EQ(d.EnglishWord(0).size(), english.size());
  EXPECT_EQ(Translate(d, U"hola", Direction::SpanishToEnglish), U"hello   ");
  const Lookup found = LookupWord(d, std::u32string(english.begin(), english.end()), Direction::EnglishToSpanish);
  EXPECT_FALSE(found.unknown);
  EXPECT_EQ(found.text.size(), 99u);  // Spanish words are cut there
}

TEST(HostileInputs, AWordOfAHundredThousandLetters) {
  const Dictionary d = test::DictionaryOf("house:casa\r\nhouses:casas\r\nhello:hola\r\n");
  const std::u32string shortened = U"casa" + std::u32string(100000, U'x');  // found by its beginning
  const std::u32string unknown(100000, U'q');
  EXPECT_EQ(Translate(d, shortened, Direction::SpanishToEnglish), U"house   ");
  EXPECT_EQ(Translate(d, unknown, Direction::SpanishToEnglish), unknown + U"   ");
  EXPECT_EQ(Translate(d, U"hous" + std::u32string(100000, U'e'), Direction::EnglishToSpanish), U"casa   ");
}

TEST(HostileInputs, NulBytesAndBrokenUtf8AmongWindows1252) {
  const test::TemporaryFolder folder;
  const std::string index = (folder / "index").string();
  std::ofstream(index, std::ios::binary) << "hello:hola\r\n";
  const std::string input("hola\0hola \xC3( caf\xE9 \xFF hola", 25);
  std::istringstream in(input);
  std::ostringstream out, err;
  ASSERT_EQ(RunBatchCommand({"--index", index}, in, out, err), 0) << err.str();
  // Read as Windows-1252: the NUL stays inside its word (found by its
  // beginning), and the rest comes back as it was, accents included.
  EXPECT_EQ(out.str(), "hello \xC3( caf\xE9 \xFF hello");
}

TEST(HostileInputs, AHundredMegabyteTextThroughTheBatchCommand) {
  if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
  const test::TemporaryFolder folder;
  const std::string index = (folder / "index").string();
  std::ofstream(index, std::ios::binary) << "hello:hola\r\nworld:mundo\r\n";
  std::string text;
  text.reserve(100 << 20);
  while (text.size() < (100u << 20)) text += "hola mundo\r\n";
  std::istringstream in(std::move(text));
  std::ostringstream out, err;
  ASSERT_EQ(RunBatchCommand({"--index", index, "--stats"}, in, out, err), 0) << err.str();
  EXPECT_EQ(out.str().substr(0, 24), "hello world\r\nhello world");
  EXPECT_NE(err.str().find("Accuracy: 100%"), std::string::npos) << err.str();
}

// Inputs that never end, or are mostly holes, are refused once they pass
// their limit, before they take the memory; a file of no pairs is named so.
TEST(HostileInputs, EndlessAndEmptyInputsAreRefusedWithAReason) {
  std::string bytes;
  const Status endless = ReadFileBytes("/dev/zero", bytes, 1 << 20);
  ASSERT_FALSE(endless.ok());
  EXPECT_NE(endless.message().find("larger than 1 MB"), std::string::npos) << endless.message();
  EXPECT_TRUE(bytes.empty());

  const test::TemporaryFolder folder;
  const std::filesystem::path sparse = folder / "sparse";
  std::ofstream(sparse, std::ios::binary).close();
  std::filesystem::resize_file(sparse, Dictionary::kFileSizeLimit + 1);  // holes: no disk space used
  Dictionary d;
  const Status huge = d.LoadIndex(sparse);
  ASSERT_FALSE(huge.ok());
  EXPECT_NE(huge.message().find("larger than 256 MB"), std::string::npos) << huge.message();

  const std::string text = (folder / "text").string();
  std::ofstream(text, std::ios::binary) << "hola";
  for (const char* index : {"", "no colon anywhere"}) {
    const std::string file = (folder / "index").string();
    std::ofstream(file, std::ios::binary) << index;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunBatchCommand({"--index", file, text}, in, out, err), 1) << index;
    EXPECT_NE(err.str().find("no word pairs found"), std::string::npos) << err.str();
  }
}

TEST(HostileInputs, AnEndlessStandardInputIsRefused) {
  const test::TemporaryFolder folder;
  const std::string index = (folder / "index").string();
  std::ofstream(index, std::ios::binary) << "hello:hola\r\n";
  std::ifstream zeros("/dev/zero", std::ios::binary);
  std::ostringstream out, err;
  EXPECT_EQ(RunBatchCommand({"--index", index}, zeros, out, err), 1);
  EXPECT_NE(err.str().find("more than 1 MB without a space or a line break"), std::string::npos) << err.str();
  EXPECT_TRUE(out.str().empty());
}

// A lone CR breaks a line for the run, and so for the check of a word's length:
// a text over 1 MB of such lines is translated, by both routes.
TEST(HostileInputs, ALongTextOfLoneCrLinesIsNoLongWord) {
  const test::TemporaryFolder folder;
  const std::string index = (folder / "index").string();
  std::ofstream(index, std::ios::binary) << "hello:hola\r\n";
  std::string text;
  while (text.size() <= (std::size_t{1} << 21)) text += "hola\r";
  std::string expected;
  for (std::size_t i = 0; i < text.size() / 5; ++i) expected += "hello\r\n";
  const std::string file = (folder / "text").string();
  std::ofstream(file, std::ios::binary) << text;
  for (const bool named : {true, false}) {
    std::istringstream in(text);
    std::ostringstream out, err;
    EXPECT_EQ(RunBatchCommand(
                  named ? std::vector<std::string>{"--index", index, file} : std::vector<std::string>{"--index", index},
                  in, out, err),
              0)
        << err.str();
    EXPECT_TRUE(out.str() == expected) << (named ? "named file" : "stream") << ": " << out.str().size() << " bytes";
  }
}

TEST(HostileInputs, ADictionaryWithoutReadPermission) {
  const test::TemporaryFolder folder;
  // Anyone may pass through the folder: the file is what refuses.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
  const std::filesystem::path file = folder / "index";
  std::ofstream(file, std::ios::binary) << "hello:hola\r\n";
  std::filesystem::permissions(file, std::filesystem::perms::none);
  Dictionary d;
  Status status = Status::Ok();
  {
    const test::AnotherUsersFileAccess not_root;
    status = d.LoadIndex(file);
  }
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find("Permission denied"), std::string::npos) << status.message();
}

}  // namespace
}  // namespace parlavo
