// Every label and button of every window shows its whole text at its
// place: nothing cut at the right or at the bottom.
#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "main_window_fixture.h"
#include "ui/about/about_box.h"
#include "ui/dictionary_editor/dictionary_editor.h"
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
      if (needed.width() > room.width() || needed.height() > room.height())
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
    return cut;
  }

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }  // as the program does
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
};

}  // namespace parlavo

QTEST_MAIN(parlavo::TextFitTest)
#include "text_fit_test.moc"
