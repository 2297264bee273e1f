// -o FILE: the translation replaces the file whole, or the file stays as it
// was and nothing is left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "batch/text_input.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = folder_.path();
    Write(dir_ / "index", test::Cp1252("house:casa\r\nthe:la\r\nhello:hola\r\nworld:mundo\r\n"));
  }

  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // Every name in the folder, under it too.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
      names.insert(entry.path().lexically_relative(dir_).string());
    return names;
  }

  int Run(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), {"--index", (dir_ / "index").string(), "--no-phrases"});
    std::istringstream in(input);
    out_.str("");
    err_.str("");
    return RunBatchCommand(arguments, in, out_, err_, {});
  }

  test::TemporaryFolder folder_;
  std::filesystem::path dir_;
  std::ostringstream out_, err_;
};

struct WrittenRow {
  const char* name;
  std::string file, text;  // the text's file name ("-": standard input)
  std::string translation;
};

const WrittenRow kWrittenRows[] = {
    {"a text file", "texto.txt", "la casa\nhola mundo\n", "the house\nhello world\n"},
    {"standard input", "-", "hola mundo", "hello world"},
    {"a subtitle file", "pelicula.srt", "1\n00:00:01,000 --> 00:00:02,000\n<i>hola</i> mundo\n",
     "1\n00:00:01,000 --> 00:00:02,000\n<i>hello</i> world\n"},
    {"a web page", "pagina.html", "<p>la <b>casa</b></p>\n", "<p>the <b>house</b></p>\n"},
};

class WrittenTest : public OutputFileTest, public ::testing::WithParamInterface<WrittenRow> {};

// The whole translation is in the file, none on standard output; a file
// that was there is replaced and keeps its mode.
TEST_P(WrittenTest, TheFileHoldsTheWholeTranslation) {
  const WrittenRow& row = GetParam();
  std::string text_file = row.file;
  if (row.file != "-") Write(text_file = (dir_ / row.file).string(), row.text);
  const std::filesystem::path output = dir_ / "translation";
  Write(output, "an older translation, longer than the new one\n");
  ASSERT_EQ(::chmod(output.c_str(), 0640), 0);
  const std::set<std::string> before = Names();
  ASSERT_EQ(Run({"-o", output.string(), text_file}, row.text), 0) << err_.str();
  EXPECT_EQ(Read(output), row.translation);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(Names(), before);
  struct stat status {};
  ASSERT_EQ(::stat(output.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(Output, WrittenTest, ::testing::ValuesIn(kWrittenRows), test::ByName());

struct UnwrittenRow {
  const char* name;
  std::string output;  // under the folder; "regular" is a regular file there
  std::string file, text;
  std::string message;  // {out}: the output's name, in quotes
};

const UnwrittenRow kUnwrittenRows[] = {
    {"a missing folder", "missing/out.txt", "texto.txt", "hola", "to \"{out}\": No such file or directory"},
    {"a path under a regular file", "regular/out.txt", "texto.txt", "hola", "to \"{out}\": Not a directory"},
    {"a folder in the place of the output", "folder", "texto.txt", "hola", "to \"{out}\": Is a directory"},
    {"a document that cannot be read", "old.html", "bad.html", std::string(500, '\0'), "more than 400 deep"},
    {"a text that fails after some of its translation", "old.txt", "-",
     "hola mundo\n" + std::string(TextInput::kLongestWord + 1, 'a'), "without a space or a line break"},
};

class UnwrittenTest : public OutputFileTest, public ::testing::WithParamInterface<UnwrittenRow> {};

// A run that fails exits 1 with the reason, leaves the file that was there
// as it was and no new file beside it.
TEST_P(UnwrittenTest, LeavesNothingBehind) {
  const UnwrittenRow& row = GetParam();
  Write(dir_ / "regular", "a regular file\n");
  std::filesystem::create_directory(dir_ / "folder");
  Write(dir_ / "old.html", "the old page\n");
  Write(dir_ / "old.txt", "the old text\n");
  std::string text = row.text;
  if (text.front() == '\0') {  // a nest of five hundred tags
    text.clear();
    for (int i = 0; i < 500; ++i) text += "<span>";
    text += "hola";
  }
  std::string text_file = row.file;
  if (row.file != "-") Write(text_file = (dir_ / row.file).string(), text);
  const std::set<std::string> before = Names();
  const std::string output = (dir_ / row.output).string();
  EXPECT_EQ(Run({"--output=" + output, text_file}, text), 1);
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Read(dir_ / "old.html"), "the old page\n");
  EXPECT_EQ(Read(dir_ / "old.txt"), "the old text\n");
  EXPECT_EQ(out_.str(), "");
  std::string message = row.message;
  if (const std::size_t at = message.find("{out}"); at != std::string::npos) message.replace(at, 5, output);
  EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
}

INSTANTIATE_TEST_SUITE_P(Output, UnwrittenTest, ::testing::ValuesIn(kUnwrittenRows), test::ByName());

// -o naming the text's own file, by its name or by another link to it, is
// refused before anything is written: the text stays.
TEST_F(OutputFileTest, RefusesTheTextsOwnFile) {
  const std::filesystem::path text = dir_ / "texto.html";
  Write(text, "<p>hola</p>\n");
  std::filesystem::create_hard_link(text, dir_ / "link.html");
  std::filesystem::create_symlink(text, dir_ / "symlink.html");
  for (const char* name : {"texto.html", "link.html", "symlink.html"}) {
    EXPECT_EQ(Run({"-o", (dir_ / name).string(), text.string()}), 1) << name;
    EXPECT_NE(err_.str().find("would be written into the text it translates"), std::string::npos) << err_.str();
    EXPECT_EQ(Read(text), "<p>hola</p>\n");
  }
  EXPECT_EQ(Run({"-o", "-", text.string()}), 0) << "- is standard output";
  EXPECT_EQ(out_.str(), "<p>hello</p>\n");
}

}  // namespace
}  // namespace parlavo
