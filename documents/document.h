#pragma once

#include <functional>
#include <string>
#include <vector>

#include "documents/block_translator.h"
#include "documents/text_block.h"

namespace parlavo {

// A document as a reader found it: the bytes it keeps as they are, and
// between them the blocks it translates (kept[0], blocks[0], kept[1], ...,
// kept.back()), with how the document writes characters (its encoding and
// escapes).
struct Document {
  std::vector<std::string> kept{std::string()};
  std::vector<TextBlock> blocks;
  TextWriter write_text;
  // A reader that parses UTF-8 alone keeps a Windows-1252 document's bytes
  // in UTF-8; its writer writes only characters the code page has, and the
  // document goes back to it as it is written.
  bool back_to_windows_1252 = false;
  // What a format asks of a translated block before it is written (a run
  // of Office Open XML may hold no other run); none for most.
  std::function<void(TextBlock&)> settle;

  // Appends a block and the bytes after it.
  void Add(TextBlock block) {
    blocks.push_back(std::move(block));
    kept.emplace_back();
  }
};

// The document written back: each block through `translator`, or, without
// one, as it was read.
std::string WriteDocument(const Document& document, BlockTranslator* translator);

}  // namespace parlavo
