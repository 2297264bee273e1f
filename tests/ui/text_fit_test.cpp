// Every label and button of every window shows its whole text at its
// place: nothing cut at the right or at the bottom; no window gives one
// Alt key to two of them.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMultiMap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "main_window_fixture.h"
#include "ui/about/about_box.h"
#include "ui/app/translations.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/dictionary_window/dictionary_window.h"
#include "ui/help/help_window.h"
#include "ui/main_window/main_window.h"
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
      if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
      const QRect room = label->contentsRect();
      const QFontMetrics metrics(label->font());
      QString text = label->text();
      text.remove(QLatin1Char('&'));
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
      const QRect room = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
      if (room.right() > frame->width()) cut << frame->objectName() + QStringLiteral(": ") + frame->title();
    }
    return cut;
  }

  // The Alt keys that `window`'s labels, buttons and frames give more than
  // one of them, as "key: texts".
  static QStringList RepeatedMnemonics(QWidget* window) {
    QMultiMap<QChar, QString> keys;
    const auto Take = [&](const QString& text) {
      for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
           at = text.indexOf(QLatin1Char('&'), at + 2))
        if (text[at + 1] != QLatin1Char('&')) keys.insert(text[at + 1].toLower(), text);
    };
    // Only its own: a window it owns has keys of its own.
    for (QLabel* label : window->findChildren<QLabel*>())
      if (label->window() == window && label->buddy()) Take(label->text());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
      if (button->window() == window) Take(button->text());
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
      if (frame->window() == window) Take(frame->title());
    QStringList repeated;
    for (const QChar key : keys.uniqueKeys())
      if (keys.count(key) > 1)
        repeated << QString(key) + QStringLiteral(": ") + keys.values(key).join(QStringLiteral(", "));
    return repeated;
  }

 private slots:
  // As the program does; in Spanish where the test runs with LANG=es_ES.UTF-8.
  void initTestCase() {
    InstallFontSubstitutes();
    InstallTranslations(*QCoreApplication::instance());
  }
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
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
  }

  void noWindowRepeatsAnAltKey() {
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
    form_->dictionaryEditor()->Show();
    form_->ShowDictionaryWindow();
    AboutBox about;
    HelpWindow help;
    for (QWidget* window : std::initializer_list<QWidget*>{form_.get(), form_->dictionaryEditor()->window(),
                                                           form_->dictionaryWindow(), &about, &help}) {
      const QStringList repeated = RepeatedMnemonics(window);
      QVERIFY2(repeated.isEmpty(),
               qPrintable(window->objectName() + QStringLiteral(": ") + repeated.join(QStringLiteral("; "))));
    }
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::TextFitTest)
#include "text_fit_test.moc"
