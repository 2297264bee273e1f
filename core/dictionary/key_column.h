#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "dictionary/word_columns.h"
#include "dictionary/word_key.h"

namespace parlavo {

// The column of `index` whose words an index looks up, the other column
// giving their values, and how a key is folded. The words stay the file's
// own bytes: a key is folded as it is compared, and no copy is kept.
struct KeyColumn {
  WordColumns columns;
  WordColumns::Side side = WordColumns::Side::English;
  const ByteFold* fold = nullptr;

  std::size_t Count() const { return columns.lines().size(); }
  std::string_view Bytes() const { return columns.bytes(); }
  // A key as the file writes it, and its value; empty past the pairs.
  std::string_view Key(std::uint32_t slot) const { return columns.Word(static_cast<int>(slot), side); }
  std::string_view Value(std::uint32_t slot) const {
    return columns.Word(static_cast<int>(slot), WordColumns::Other(side));
  }
  unsigned char Folded(char c) const { return (*fold)[static_cast<unsigned char>(c)]; }

  bool FoldsTo(std::string_view key, std::string_view folded) const {
    if (key.size() != folded.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
      if (Folded(key[i]) != static_cast<unsigned char>(folded[i])) return false;
    return true;
  }
  // A key against a folded word. Kept apart from CompareKeys so that a
  // lookup's comparison reads one table, not two.
  int CompareFolded(std::string_view key, std::string_view folded) const {
    const std::size_t n = std::min(key.size(), folded.size());
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char a = Folded(key[i]), b = static_cast<unsigned char>(folded[i]);
      if (a != b) return a < b ? -1 : 1;
    }
    return key.size() == folded.size() ? 0 : key.size() < folded.size() ? -1 : 1;
  }
  int CompareKeys(std::string_view a, std::string_view b) const {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char x = Folded(a[i]), y = Folded(b[i]);
      if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
  }
  // How many characters a key shares with the beginning of a folded word.
  std::size_t SharedFolded(std::string_view key, std::string_view folded) const {
    const std::size_t n = std::min(key.size(), folded.size());
    std::size_t i = 0;
    while (i < n && Folded(key[i]) == static_cast<unsigned char>(folded[i])) ++i;
    return i;
  }
};

}  // namespace parlavo
