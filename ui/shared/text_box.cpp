#include "ui/shared/text_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QWheelEvent>

namespace parlavo {

void TextBox::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return QPlainTextEdit::wheelEvent(event);
  if (const int turned = event->angleDelta().y(); turned != 0) emit zoomRequested(turned > 0 ? 1 : -1);
  event->accept();
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  if (handling_move_) return;  // a drag started by the move being handled is still running
  {
    const QScopedValueRollback guard(handling_move_, true);
    QPlainTextEdit::mouseMoveEvent(event);
  }
  // The event holds the buttons as they were when it was made, QGuiApplication as they are now;
  // the difference shows a missed release.
  if (event->buttons() & Qt::LeftButton && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    // The button went up during a drag, where the box never saw it.
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->scenePosition(), event->globalPosition(),
                        Qt::LeftButton, Qt::NoButton, event->modifiers());
    QPlainTextEdit::mouseReleaseEvent(&release);
  }
}

std::optional<QString> DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  // Web links are passed over: with a web address first and a file second, the file's path is
  // returned.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return std::nullopt;
}

// A file is taken whatever the box; text only where the box takes text.
bool TextBox::DragDecidedHere(QDragMoveEvent* event) const {
  if (DroppedFile(event->mimeData())) {
    event->acceptProposedAction();
    return true;
  }
  if (text_drops_) return false;
  // True is returned after a refusal too, or the base class would go on to accept the text.
  event->ignore();
  return true;
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
  if (!DragDecidedHere(event)) QPlainTextEdit::dragEnterEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!DragDecidedHere(event)) QPlainTextEdit::dragMoveEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
  if (const std::optional<QString> file = DroppedFile(event->mimeData())) {
    event->acceptProposedAction();
    emit fileDropped(*file);
  } else if (text_drops_) {
    QPlainTextEdit::dropEvent(event);
  } else {
    event->ignore();
  }
}

std::u32string BoxText(const QTextDocument* document) {
  QString text = document->toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text.toStdU32String();
}

void ReplaceUndoably(QPlainTextEdit* box, const QString& text) {
  if (box->document()->isEmpty() && text.isEmpty()) return;
  QTextCursor cursor(box->document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  box->setTextCursor(cursor);
}

QPlainTextEdit* FocusedTextBox() { return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()); }

namespace {

// The document shown, made the box's child: the box's inner control
// deletes the one it made itself as soon as another is shown, which would
// leave the caller a dangling pointer.
QTextDocument* TakeShown(QPlainTextEdit* box) {
  QTextDocument* shown = box->document();
  shown->setParent(box);
  return shown;
}

// A document made elsewhere, ready to be shown in the box, in its font.
QTextDocument* Adopted(QPlainTextEdit* box, QTextDocument* document) {
  document->setParent(box);
  document->setDocumentLayout(new QPlainTextDocumentLayout(document));
  document->setDefaultFont(box->document()->defaultFont());
  return document;
}

// The box's extra selections hold cursors into the document shown; they go
// with it, before it may be deleted (the next marks drawn would read them).
void Show(QPlainTextEdit* box, QTextDocument* document) {
  box->setExtraSelections({});
  box->setDocument(document);
}

}  // namespace

QTextDocument* SetDocumentAside(QPlainTextEdit* box) {
  QTextDocument* shown = TakeShown(box);
  Show(box, Adopted(box, new QTextDocument));
  return shown;
}

void ShowDocument(QPlainTextEdit* box, QTextDocument* document) {
  QTextDocument* shown = TakeShown(box);
  Show(box, Adopted(box, document));
  delete shown;
}

void PutBackDocument(QPlainTextEdit* box, QTextDocument* kept) {
  QTextDocument* shown = TakeShown(box);
  if (shown == kept) return;
  Show(box, kept);
  delete shown;
}

}  // namespace parlavo
