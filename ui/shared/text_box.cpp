#include "ui/shared/text_box.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace parlavo {

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  if (handling_move_) return;  // a drag started by the move being handled is still running
  {
    const QScopedValueRollback guard(handling_move_, true);
    QPlainTextEdit::mouseMoveEvent(event);
  }
  if (event->buttons() & Qt::LeftButton && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
    // The button went up during a drag, where the box never saw it.
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->scenePosition(),
                        event->globalPosition(), Qt::LeftButton, Qt::NoButton, event->modifiers());
    QPlainTextEdit::mouseReleaseEvent(&release);
  }
}

}  // namespace parlavo
