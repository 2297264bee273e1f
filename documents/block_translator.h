#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "documents/text_block.h"
#include "session/session.h"
#include "session/translation.h"

namespace parlavo {

// Translates a document's blocks one by one through the session's door,
// each as one sentence, and places each block's marks by the words' records.
// The figures count the blocks' text alone.
class BlockTranslator {
 public:
  BlockTranslator(const Session& session, const RunChoices& choices) : session_(session), choices_(choices) {}

  // The block's translation with its marks placed in it.
  TextBlock Translate(const TextBlock& block);
  const RunFigures& figures() const { return figures_; }
  // Asked before each block, with the blocks translated so far: false stops
  // the translation, and the blocks left stay as they were.
  void SetGoOn(std::function<bool(std::size_t blocks_done)> go_on) { go_on_ = std::move(go_on); }
  bool stopped() const { return stopped_; }

 private:
  const Session& session_;
  RunChoices choices_;
  RunFigures figures_;
  std::function<bool(std::size_t)> go_on_;
  std::size_t blocks_done_ = 0;
  bool stopped_ = false;
};

}  // namespace parlavo
