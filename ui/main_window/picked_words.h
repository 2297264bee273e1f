#pragma once

// The words of a translation the user replaced by another of their
// translations (Other Translations), with what the run had written there,
// so that a word can be picked again and again. They belong to the
// translation box's document they were picked in, as one of its children,
// and go wherever it goes (set aside by a run, put back, deleted); they
// follow its edits as the marks do, in its UTF-16 places.
#include <QObject>
#include <vector>

#include "session/translation_facts.h"

class QTextDocument;

namespace parlavo {

class PickedWords : public QObject {
  Q_OBJECT

 public:
  // The document's, made when first asked for.
  static PickedWords* Of(QTextDocument* document);
  // None picked yet: empty.
  static const std::vector<PickedWord>& In(const QTextDocument* document);

  // What the run wrote where [begin, end) of the document stands now: the
  // text of a pick there, or the document's own.
  std::u32string MadeAt(std::size_t begin, std::size_t end) const;
  // [begin, begin + length) of the document was just picked, in place of `made`.
  void Add(std::size_t begin, std::size_t length, std::u32string made);

 private:
  explicit PickedWords(QTextDocument* document);

  QTextDocument* document_;
  std::vector<PickedWord> picked_;  // sorted, apart
};

}  // namespace parlavo
