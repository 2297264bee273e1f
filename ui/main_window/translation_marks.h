#pragma once

// The marks in the translation box: a wavy underline under each word the
// run could not find and, in a second colour, under each word found only
// by a guess; both colours follow the theme. The marks are kept as a sorted
// list that follows the box's edits, and only those in view are drawn.
#include <QObject>
#include <QPointer>
#include <QTextDocument>
#include <vector>

#include "text/text_marks.h"

class QPlainTextEdit;

namespace parlavo {

class TranslationMarks : public QObject {
  Q_OBJECT

 public:
  explicit TranslationMarks(QPlainTextEdit* box);

  // The marks of the translation the box shows now.
  void Set(std::vector<TextMark> marks);
  // A run sets the box's document aside and may put it back: its marks go
  // with it.
  void SetAside();
  void PutBack();
  void SetShown(bool shown);
  const std::vector<TextMark>& marks() const { return marks_; }
  // The mark under a position of the box's text, if any.
  const TextMark* At(int position) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();  // the box's document as it is now
  void Draw();

  QPlainTextEdit* box_;
  QObject* viewport_;  // the box's, watched for its size
  QPointer<QTextDocument> followed_;
  std::vector<TextMark> marks_, aside_;
  bool shown_ = true;
};

}  // namespace parlavo
