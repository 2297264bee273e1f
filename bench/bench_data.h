#pragma once

#include <cstddef>
#include <string>

namespace parlavo::bench {

// Deterministic test data: a dictionary file (Windows-1252, CR LF) of
// `lines` lines with about 5% repeated Spanish keys, and a Spanish-like text
// of `words` words, a third of them missing from the dictionary.
struct BenchData {
  std::string dictionary;
  std::string text;
};

BenchData MakeBenchData(std::size_t lines, std::size_t words, unsigned seed = 42);

}  // namespace parlavo::bench
