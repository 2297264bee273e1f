/*
 * Keeps, for a text document, the ranges where the user picked another translation and the run's
 * original wording for each. The record is a child of the document, found by type: Of creates it
 * when absent, In only looks. Each edit shifts the ranges through contentsChange, so a caller must
 * ask MadeAt before its edit and call Add after it.
 */
#include "ui/main_window/picked_words.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "text/text_marks.h"

namespace parlavo {

PickedWords::PickedWords(QTextDocument* document) : QObject(document), document_(document) {
  connect(document, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
    ShiftMarks(picked_, static_cast<std::size_t>(position), static_cast<std::size_t>(removed),
               static_cast<std::size_t>(added));
  });
}

PickedWords* PickedWords::Of(QTextDocument* document) {
  if (auto* picked = document->findChild<PickedWords*>(QString(), Qt::FindDirectChildrenOnly)) return picked;
  return new PickedWords(document);
}

const std::vector<PickedWord>& PickedWords::In(const QTextDocument* document) {
  static const std::vector<PickedWord> none;
  const auto* picked = document->findChild<const PickedWords*>(QString(), Qt::FindDirectChildrenOnly);
  return picked ? picked->picked_ : none;
}

std::u32string PickedWords::MadeAt(std::size_t begin, std::size_t end) const {
  // Only a pick with exactly these ends counts. If "house" became "home", picking again there
  // still gives "house".
  for (const PickedWord& pick : picked_)
    if (pick.begin == begin && pick.end() == end) return pick.made;
  QTextCursor cursor(document_);
  cursor.setPosition(static_cast<int>(begin));
  cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
  return cursor.selectedText().toStdU32String();
}

void PickedWords::Add(std::size_t begin, std::size_t length, std::u32string made) {
  // Inserting at the first pick not before `begin` keeps the list sorted.
  const auto at = std::lower_bound(picked_.begin(), picked_.end(), begin,
                                   [](const PickedWord& pick, std::size_t from) { return pick.begin < from; });
  picked_.insert(at, {begin, length, std::move(made)});
}

}  // namespace parlavo
