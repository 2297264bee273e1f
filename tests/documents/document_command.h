#pragma once

// The batch command over a document of a small dictionary of its own, in a
// folder of the test's: what it wrote and what it said.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"
#include "test_support.h"

namespace parlavo::test {

class DocumentCommand : public ::testing::Test {
 protected:
  // The dictionary (english:spanish lines, UTF-8 here) and the word classes.
  void Use(const std::string& index, const std::string& classes) {
    dir_ = folder_.path();
    Write(dir_ / "index", Cp1252(index));
    Write(dir_ / "word-classes", classes);
  }

  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // The command on the document written as `name`, without phrases.
  int Run(const std::string& name, const std::string& document, std::vector<std::string> arguments) {
    Write(dir_ / name, document);
    arguments.insert(arguments.begin(), {"--index", (dir_ / "index").string(), "--no-phrases"});
    arguments.push_back((dir_ / name).string());
    std::istringstream in;
    out_.str("");
    err_.str("");
    return RunBatchCommand(arguments, in, out_, err_, {});
  }

  TemporaryFolder folder_;
  std::filesystem::path dir_;
  std::ostringstream out_, err_;
};

}  // namespace parlavo::test
