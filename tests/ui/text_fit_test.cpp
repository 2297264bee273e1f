// Every label and button of every window shows its whole text at its
// place: nothing cut at the right or at the bottom; every command has an
// Alt key, and no menu or window gives one key to two of them.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMultiMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "main_window_fixture.h"
#include "ui/about/about_box.h"
#include "ui/app/translations.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/dictionary_window/dictionary_window.h"
#include "ui/help/help_window.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/message_boxes.h"
#include "ui/shared/window_helpers.h"
#include "working_directory.h"

namespace parlavo {

class TextFitTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // The texts of `window` that do not fit, as "name: text".
  static QStringList Cut(QWidget* window) {
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
      // isVisibleTo asks whether the label would show if the window did, so the answer does not
      // depend on the window being on the screen yet. Labels that hold a picture have no text to
      // measure.
      if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
      const QRect room = label->contentsRect();
      const QFontMetrics metrics(label->font());
      QString text = label->text();
      // The ampersand marks the shortcut letter and takes no room itself: "&Archivo" is measured
      // as "Archivo".
      text.remove(QLatin1Char('&'));
      // A wrapped text keeps to the room's width and grows downwards, so its height betrays it; an
      // unwrapped one grows sideways. That is why both are compared.
      const QRect needed =
          metrics.boundingRect(room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), text);
      // Also cut where the text runs past the edge of the label's parent.
      const int right = label->x() + room.x() + std::min(needed.width(), room.width());
      if (needed.width() > room.width() || needed.height() > room.height() || right > label->parentWidget()->width())
        cut << label->objectName() + QStringLiteral(": ") + text;
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(window) || button->text().isEmpty() || qobject_cast<QToolButton*>(button)) continue;
      QString text = button->text();
      text.remove(QLatin1Char('&'));
      const QStyle* style = button->style();
      const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
      // What the style takes from the width: the round indicator and its gap for a radio button, a
      // margin on both sides for the others. With a margin of 4, a button 84 wide has 76 pixels
      // for its text.
      const int frame = radio ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button)
                              : 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      if (QFontMetrics(button->font()).horizontalAdvance(text) + frame > button->width())
        cut << button->objectName() + QStringLiteral(": ") + text;
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
      if (!frame->isVisibleTo(window) || frame->title().isEmpty()) continue;
      QStyleOptionGroupBox option;
      option.initFrom(frame);
      option.text = frame->title();
      option.subControls = QStyle::SC_GroupBoxLabel;
      // The style decides where a frame's title goes, so it is asked with an option filled in by
      // hand.
      const QRect room = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
      if (room.right() > frame->width()) cut << frame->objectName() + QStringLiteral(": ") + frame->title();
    }
    return cut;
  }

  // The Alt key a caption gives: the letter after its first single "&"
  // (as Qt takes it); none where it has none.
  static QChar AccessKey(const QString& text) {
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2))
      if (text[at + 1] != QLatin1Char('&')) return text[at + 1].toLower();
    return {};
  }

  // What is wrong with the Alt keys of one menu or window: a key given to
  // more than one caption, as "key: captions", and a command without one.
  // `keyed` must each have a key; `others` (frames, labels) may.
  static QStringList KeyFaults(const QStringList& keyed, const QStringList& others) {
    QMultiMap<QChar, QString> keys;
    QStringList faults;
    for (const QString& text : keyed + others) {
      const QChar key = AccessKey(text);
      if (!key.isNull())
        keys.insert(key, text);
      else if (keyed.contains(text))
        faults << QStringLiteral("no key: ") + text;
    }
    for (const QChar key : keys.uniqueKeys())
      if (keys.count(key) > 1)
        faults << QString(key) + QStringLiteral(": ") + keys.values(key).join(QStringLiteral(", "));
    return faults;
  }

  // A menu's and its submenus', each on its own. The items Qt puts in a
  // text box's menu ("edit-copy", "select-all") are Qt's to key.
  static QStringList MenuKeyFaults(const QMenu* menu) {
    QStringList items, qts_own, faults;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator() || action->text().isEmpty()) continue;
      const QString name = action->objectName();
      (name.startsWith(QStringLiteral("edit-")) || name == QStringLiteral("select-all") ? qts_own : items)
          << action->text();
      if (action->menu())
        for (const QString& fault : MenuKeyFaults(action->menu()))
          faults << action->text() + QStringLiteral(" > ") + fault;
    }
    return KeyFaults(items, qts_own) + faults;
  }

  // A window's own keys (a window it owns has keys of its own): its
  // buttons' (but a dialog's default button, which Enter presses), its
  // menu bar's, its frames' and its labels' that lead to a control.
  static QStringList WindowKeyFaults(QWidget* window) {
    QStringList keyed, others;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (button->window() != window || button->text().isEmpty() || qobject_cast<QToolButton*>(button)) continue;
      const auto* push = qobject_cast<QPushButton*>(button);
      (push && push->isDefault() ? others : keyed) << button->text();
    }
    if (auto* main = qobject_cast<QMainWindow*>(window))
      for (const QAction* menu : main->menuBar()->actions()) keyed << menu->text();
    for (QLabel* label : window->findChildren<QLabel*>())
      if (label->window() == window && label->buddy()) others << label->text();
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
      if (frame->window() == window) others << frame->title();
    return KeyFaults(keyed, others);
  }

 private slots:
  // As the program does; in Spanish where the test runs with LANG=es_ES.UTF-8.
  void initTestCase() {
    // Both calls come before the first window, because the fonts and texts measured are those the
    // widgets are built with.
    InstallFontSubstitutes();
    InstallTranslations(*QCoreApplication::instance());
  }
  // Runs after each test slot, even a failed one.
  void cleanup() { CloseMainWindow(); }

  void everyTextFitsItsPlace() {
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QStringList cut = Cut(form_.get());
    form_->dictionaryEditor()->Show();
    cut += Cut(form_->dictionaryEditor()->window());
    AboutBox about;
    about.show();
    cut += Cut(&about);
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    cut += Cut(&help);
    // One check at the end covers the four windows, and its message lists each cut text with its
    // widget's name.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
  }

  // Each menu and each window gives every command an Alt key of its own,
  // in the language the test runs in.
  void everyCommandHasAnAltKeyOfItsOwn() {
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
    QStringList faults;
    const auto Check = [&faults](const QString& where, const QStringList& found) {
      for (const QString& fault : found) faults << where + QStringLiteral(": ") + fault;
    };
    for (QAction* menu : form_->menuBar()->actions()) Check(menu->text(), MenuKeyFaults(menu->menu()));

    // The translation box's own menu, on a word the dictionary lacks.
    QVERIFY(TranslateByClick(QStringLiteral("hola xyz")));
    QPlainTextEdit* box = Box("entext");
    QTextCursor on_unknown(box->document());
    on_unknown.setPosition(7);
    emit box->customContextMenuRequested(box->cursorRect(on_unknown).center());
    auto* context_menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(context_menu);
    const QList<QAction*> items = context_menu->actions();
    QVERIFY(std::any_of(items.begin(), items.end(),
                        [](const QAction* a) { return a->objectName() == QStringLiteral("addToDictionary"); }));
    Check(QStringLiteral("translation box menu"), MenuKeyFaults(context_menu));
    context_menu->close();

    form_->dictionaryEditor()->Show();
    form_->ShowDictionaryWindow();
    AboutBox about;
    HelpWindow help;
    for (QWidget* window : std::initializer_list<QWidget*>{form_.get(), form_->dictionaryEditor()->window(),
                                                           form_->dictionaryWindow(), &about, &help})
      Check(window->objectName(), WindowKeyFaults(window));

    // The message boxes' buttons, ours and Qt's, read while each box is up.
    for (const MessageKind kind : {MessageKind::SaveDiscardCancel(), MessageKind::WriteKeepWaitingDiscard(),
                                   MessageKind::TranslateSaveAsItIsCancel(), MessageKind::Question()}) {
      QStringList buttons;
      QTimer::singleShot(0, form_.get(), [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (const QAbstractButton* button : box->buttons()) buttons << button->text();
        box->reject();
      });
      QtMessageBoxes().Show(form_.get(), QStringLiteral("?"), QStringLiteral("Parlavo"), kind);
      QVERIFY(!buttons.isEmpty());
      Check(QStringLiteral("message box"), KeyFaults({}, buttons));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::TextFitTest)
#include "text_fit_test.moc"
