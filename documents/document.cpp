/*
 * Joins a document's kept bytes and its blocks in turn, beginning and ending with kept bytes, so
 * `kept` must hold one entry more than `blocks`, as Document::Add leaves it.
 */
#include "documents/document.h"

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

std::string WriteDocument(const Document& document, BlockTranslator* translator) {
  std::string bytes = document.kept.front();
  for (std::size_t i = 0; i < document.blocks.size(); ++i) {
    const TextBlock& block = document.blocks[i];
    if (translator) {
      TextBlock translated = translator->Translate(block);
      // Before WriteBlock, as it may change the block; blocks written without a translator skip
      // it.
      if (document.settle) document.settle(translated);
      WriteBlock(translated.text, translated.marks, document.write_text, bytes);
    } else {
      WriteBlock(block.text, block.marks, document.write_text, bytes);
    }
    bytes += document.kept[i + 1];
  }
  return document.back_to_windows_1252 ? cp1252::Encode(utf8::Decode(bytes)).bytes : bytes;
}

}  // namespace parlavo
