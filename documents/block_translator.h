#pragma once

#include <string>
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

 private:
  const Session& session_;
  RunChoices choices_;
  RunFigures figures_;
};

}  // namespace parlavo
