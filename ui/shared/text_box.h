#pragma once

#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <string_view>

class QMimeData;

namespace parlavo {

// A multi-line text box whose drags cannot pile up. A press on selected text
// that first moves outside the box starts the box's auto-scroll timer as well
// as a drag; the timer then replays mouse moves, which start a second drag
// inside the first, and after the drop in another window the box still
// thinks the button is down and keeps starting drags: the window freezes.
// Here no move is handled while one is (a drag runs inside it), and a drag
// that ended with the button released ends the press as a release would.
// A dropped file is not inserted as its address: the box hands it on.
class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
  // Whether dropped text goes into the box; dropped files are handed on either way.
  void SetTextDropsAccepted(bool accepted) { text_drops_ = accepted; }

 signals:
  void fileDropped(const QString& path);
  // Ctrl+wheel: the text larger (steps above 0) or smaller.
  void zoomRequested(int steps);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool DragDecidedHere(QDragMoveEvent* event) const;

  bool handling_move_ = false;
  bool text_drops_ = true;
};

// The local file a drag carries (its first), if any.
std::optional<QString> DroppedFile(const QMimeData* data);

// The text of a box's document as the engine sees it (CR LF line breaks).
std::u32string BoxText(const QTextDocument* document);
// The engine's text as the windows show it.
inline QString ShownText(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}
// What a shown translation ends with after the text's own end: three
// spaces, as the window has always shown them.
inline QString ShownPadding() { return QStringLiteral("   "); }
// A shown translation as the run gave it: the padding cut while the box
// still ends with it, so the user's own edits stay.
inline QString WithoutShownPadding(QString shown) {
  if (shown.endsWith(ShownPadding())) shown.chop(ShownPadding().size());
  return shown;
}
// One undoable edit, where setPlainText and clear would drop the history.
void ReplaceUndoably(QPlainTextEdit* box, const QString& text);
// A box's documents, one rule: the one the box shows and the one set aside
// are children of the box, deleted only here or by whoever set one aside.
// Showing another deletes the one shown (ShowDocument, PutBackDocument),
// unless SetDocumentAside kept it: its caller then owns it until it puts it
// back or deletes it. A document made elsewhere (without a layout yet)
// belongs to its maker until ShowDocument takes it. Nothing of the box
// refers to a document once it is no longer shown.
//
// SetDocumentAside shows an empty document and keeps the one shown as it
// was (text, undo history, scroll place).
QTextDocument* SetDocumentAside(QPlainTextEdit* box);
void PutBackDocument(QPlainTextEdit* box, QTextDocument* kept);
// Shows `document` in the box's font.
void ShowDocument(QPlainTextEdit* box, QTextDocument* document);
// The text box that has the focus, if any: the edit and clipboard commands
// act on it, since menu items and toolbar buttons never take the focus.
QPlainTextEdit* FocusedTextBox();

}  // namespace parlavo
