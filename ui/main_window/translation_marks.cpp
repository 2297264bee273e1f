/*
 * Keeps a list of marks in step with the box's document and draws those in view as extra
 * selections. Set, SetAside and PutBack replace the list and call Follow, which listens to the
 * document the box has at that moment, so they belong after the box's document is swapped. Edits,
 * scrolling, resizing and SetShown lead to Draw.
 */
#include "ui/main_window/translation_marks.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace parlavo {

TranslationMarks::TranslationMarks(QPlainTextEdit* box) : QObject(box), box_(box), viewport_(box->viewport()) {
  connect(box_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TranslationMarks::Draw);
  connect(box_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TranslationMarks::Draw);
  viewport_->installEventFilter(this);
  Follow();
}

void TranslationMarks::Follow() {
  if (followed_ == box_->document()) return;
  // A document set aside lives on, and its changes must no longer shift these marks. If it was
  // deleted, the QPointer is null and there is nothing to disconnect.
  if (followed_) disconnect(followed_, nullptr, this, nullptr);
  followed_ = box_->document();
  connect(followed_, &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
    if (marks_.empty()) return;
    ShiftMarks(marks_, static_cast<std::size_t>(position), static_cast<std::size_t>(removed),
               static_cast<std::size_t>(added));
    Draw();
  });
}

void TranslationMarks::Set(std::vector<TextMark> marks) {
  Follow();
  marks_ = std::move(marks);
  aside_.clear();
  Draw();
}

void TranslationMarks::SetAside() {
  aside_ = std::move(marks_);
  // A moved-from vector has no promised contents, so it is emptied before Draw reads it.
  marks_.clear();
  Follow();
  Draw();
}

void TranslationMarks::PutBack() {
  marks_ = std::move(aside_);
  aside_.clear();
  Follow();
  Draw();
}

void TranslationMarks::SetShown(bool shown) {
  shown_ = shown;
  Draw();
}

const TextMark* TranslationMarks::At(int position) const {
  // The sign is checked before the cast, which would turn -1 into a huge position.
  return shown_ && position >= 0 ? MarkAt(marks_, static_cast<std::size_t>(position)) : nullptr;
}

bool TranslationMarks::eventFilter(QObject* watched, QEvent* event) {
  // Not asked of the box: the viewport's last events come while the box is destroyed.
  if (watched == viewport_ && event->type() == QEvent::Resize) Draw();
  return QObject::eventFilter(watched, event);
}

// Only what is in view: a long translation has a great many marks.
void TranslationMarks::Draw() {
  QList<QTextEdit::ExtraSelection> drawn;
  if (shown_ && !marks_.empty()) {
    const QRect view = box_->viewport()->rect();
    const int from = box_->cursorForPosition(view.topLeft()).block().position();
    const QTextBlock last = box_->cursorForPosition(view.bottomRight()).block();
    // The range covers whole blocks, and length() counts the block's separator: a last block at
    // 120 with length 40 gives 160.
    const int to = last.position() + last.length();
    const QColor unknown = box_->palette().color(QPalette::Link);
    const QColor guessed = box_->palette().color(QPalette::LinkVisited);
    for (const TextMark& mark : MarksIn(marks_, static_cast<std::size_t>(from), static_cast<std::size_t>(to))) {
      QTextEdit::ExtraSelection selection;
      selection.cursor = QTextCursor(box_->document());
      selection.cursor.setPosition(static_cast<int>(mark.begin));
      selection.cursor.setPosition(static_cast<int>(mark.end()), QTextCursor::KeepAnchor);
      selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
      selection.format.setUnderlineColor(mark.kind == TextMark::Kind::Unknown ? unknown : guessed);
      drawn.push_back(selection);
    }
  }
  // Reached with an empty list too, which removes the old underlines when marks are hidden or
  // gone.
  box_->setExtraSelections(drawn);
}

}  // namespace parlavo
