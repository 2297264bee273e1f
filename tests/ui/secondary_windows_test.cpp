/*
 * Builds the windows around the main one (About, Help, the start and exit screens, Egg) and checks
 * their texts, geometry, colours and ways of closing. Expected texts are written out here, so a
 * change of wording in the program needs the same change in these tables. A window made with new
 * and held by a QPointer is watched for its own destruction, while one on the stack ends with its
 * scope. Each slot builds the windows it needs; what passes from one slot to the next is
 * process-wide state such as the application palette and the clipboard.
 */
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "fake_platform.h"
#include "ui/about/about_box.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/help/help_texts.h"
#include "ui/help/help_window.h"
#include "ui/main_window/main_window.h"
#include "ui/screens/picture_windows.h"
#include "working_directory.h"

// The pictures live in the windows library's resources.

namespace parlavo {
namespace {

// The whole text of the disclaimer label when there is no note to add. The tests compare it
// exactly, and a kept-dictionary note follows it after a newline.
const QString kCopyright =
    QStringLiteral("Copyright \u00A9 2026 the Parlavo developers. Free software: GNU GPL 2 or later.");

// Ends each element with CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n". In the tables
// below a comma therefore marks a line end, while literals that follow each other without a comma
// are joined by the compiler into one line. Adding or dropping a comma changes the expected text.
QString CrLfLines(std::initializer_list<const char*> lines) {
  QString text;
  for (const char* line : lines) text += QString::fromUtf8(line) + QStringLiteral("\r\n");
  return text;
}

// The Help window's documentation, line by line as it must read.
const QString kExpectedTexts[] = {
    CrLfLines({"Using the Parlavo is fairly straightforward. Simply place text in the text box marked 'Original "
               "text,' (either English or Spanish) and press the 'Translate' button. If you try to translate to the "
               "same language, very little will happen, except you will waste a bit of time. Make sure you choose "
               "the correct type of translation from the bottom-left corner of the screen. Even large files "
               "translate in a few seconds, and Esc stops a translation and brings back the one shown before it. "
               "All clip-controls work, (ie: Ctrl+X) for Cut, (Ctrl+C) for Copy, and (Ctrl+V) for Paste. Numbers, "
               "addresses and words in brackets come through whole; Edit > Keep Punctuation also keeps question "
               "marks, commas and full stops, and Edit > Use Phrases translates common phrases whole (\"sin "
               "embargo\" gives \"however\"). A noun and its adjective take the other language's order (\"paquete "
               "nuevo\" gives \"new package\", and \"sistema de archivos\" \"file system\"); Edit > Word by Word "
               "Only keeps each word in its place. Ctrl+Shift+D "
               "swaps the two texts and the direction, and Ctrl+Shift+C copies "
               "the whole translation. Right-click a translated word, or press Ctrl+Shift+O on it, for its other "
               "translations."}),
    CrLfLines({"Only text files (txt), can be opened and saved. When ",
               "saving a file, Parlavo adds the extension \".txt\" ", "to a name typed without one, and Open adds it ",
               "too, so the file is found by the name you gave it. ",
               "All files saved will contain both the original text and the translated text and will be "
               "clearly marked ",
               "within the file. Text can be dragged into the left text box for translation. Dropping a file on the "
               "window opens it. A document Parlavo saved opens into both boxes, and Save then writes to it without "
               "asking; Save As (Ctrl+Shift+S) asks for a name, and File > Open Recent lists the last five files."}),
    CrLfLines({"The translation process is a comparative one. That is, ",
               "an english and spanish dictionary are loaded when ",
               "the program first starts. If an identical match cannot ", "be found, the Parlavo makes an educated ",
               "guess, but may not always guess correctly. Therefore, ",
               "it is in your best interest to add to the dictionary as ",
               "often as possible. Words that cannot be translated will ",
               "be left in their original form. All special charactes such ",
               "as the tilde and accent mark are easily dealt with. No ",
               "special editing is required. The 'Word Count' feature ",
               "also counts double-hard returns and may be slightly ",
               "off from time to time. Words the dictionary lacks are underlined in the translation, and words it "
               "only guessed in a second colour (Edit > Mark Unknown and Guessed Words): hover one to see why, or "
               "right-click it to add it to the dictionary. A translation older than its text is greyed, and Save "
               "asks first. Edit > Translate as You Type translates again after each pause in typing."}),
    CrLfLines({"The 'Book' button in the upper right-hand corner ",
               "activates the pop-up menu which allows you to add to ",
               "the dictionary. Definitions you provide override any ",
               "previously stored definitions, for example: If 'bonita' ",
               "translates as 'highly,' you can go to the dictionary and ",
               "change this by typing in, 'pretty' and 'bonita.' 'Bonita' ",
               "will now translate as 'pretty.' The latest definition of a ",
               "word always takes precedence over pre-defined ", "words. When you press, 'Save and Exit,' the ",
               "dictionary is updated immediately, but you must wait ",
               "until a box pops up and tells you that the update is ",
               "complete before continuing. Edit > Dictionary (Ctrl+Shift+F) searches the dictionary as you type, "
               "shows which line a word takes and why, and corrects or deletes a line."}),
    CrLfLines({"Please be advised that the 'Index' file that comes with ",
               "this program has no extension and MUST be in the ",
               "folder Parlavo starts in (your own Parlavo folder ",
               "when started from the menu), or the program will ", "not work."}),
};

// A string_view need not end in a zero byte, so its length is passed along instead of letting Qt
// search for the end.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself but fills the table for the slot of the same name. There is no init or
// cleanup slot, so each test sets up what it needs.
class SecondaryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The second case mixes numbers of two, one and three digits, so padding or a fixed field width
  // would show as well as a space.
  void versionLineHasNoSpacesAmongTheNumbers() {
    QCOMPARE(VersionLine(1, 0, 0), QStringLiteral("Version 1.0.0"));
    QCOMPARE(VersionLine(12, 3, 405), QStringLiteral("Version 12.3.405"));
  }

  // The box is never shown here, so the texts, the size and the button's place must all be settled
  // by the constructor. The version is spelled out and has to be raised here together with the
  // program's.
  void aboutBoxShowsTheProgramsFacts() {
    AboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Parlavo"));
    QCOMPARE(about.titleLabel->text(), QStringLiteral("Parlavo"));
    QCOMPARE(about.versionLabel->text(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(about.descriptionLabel->text(),
             QStringLiteral("This is a fully functional translation program designed to translate documents from "
                            "Spanish to English and back. For more of our software, write to us at "
                            "parlavo@example.org."));
    QCOMPARE(about.disclaimerLabel->text(), kCopyright);
    QCOMPARE(about.size(), QSize(385, 237));
    // The button ends at x = 296 + 84 = 380 and y = 208 + 23 = 231, which leaves 5 pixels at the
    // right and 6 at the bottom of the 385 x 237 box.
    QCOMPARE(about.okButton->geometry(), QRect(296, 208, 84, 23));
    QVERIFY(about.okButton->isDefault());
  }

  // The launcher's note about a kept dictionary is shown once, under the copyright.
  void aboutBoxSaysOnceThatTheUsersDictionaryWasKept() {
    // The note's name is relative, so it is created in the process's current directory. This
    // object is made first and lives to the end of the test, so both boxes are built under the
    // same conditions.
    const test::WorkingDirectory dir("mine:mio\r\n");
    QFile note(QStringLiteral(".index-kept"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("A newer default dictionary is installed; yours was kept.\n");
    // Closing flushes the buffered text to disk, so the box built next can read the whole note.
    note.close();
    {
      AboutBox about;
      // The note was written with a newline at its end, and the label must show it without one.
      QCOMPARE(about.disclaimerLabel->text(),
               kCopyright + QStringLiteral("\nA newer default dictionary is installed; yours was kept."));
    }
    QVERIFY(!QFile::exists(QStringLiteral(".index-kept")));
    AboutBox again;
    QCOMPARE(again.disclaimerLabel->text(), kCopyright);
  }

  // Each row runs the test below once. The key is stored as an int, a type Qt Test can keep in a
  // column without further registration, and is cast back when used.
  void enterAndEscapeBothCloseTheAboutBox_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }
  void enterAndEscapeBothCloseTheAboutBox() {
    QFETCH(int, key);
    // Made with new because the box has to destroy itself on closing. The QPointer turns null at
    // that moment, where a plain pointer would be left dangling.
    QPointer<AboutBox> about = new AboutBox;
    about->show();
    // Waits until the window is active and not merely visible, since keyboard input belongs to the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key(key));
    // Runs the event loop while it polls, because a deferred deletion is carried out only there. A
    // box that is hidden but still alive fails when the time is up.
    QTRY_VERIFY(!about);  // closed and destroyed
  }

  // Under a dark theme every text keeps a readable contrast with what lies
  // behind it (WCAG's ratio, 4.5 or more for ordinary text).
  void textsStayReadableUnderADarkPalette() {
    // The palette belongs to the whole application. It is kept here and set again in the last
    // line, or the windows of later tests would be built with dark colours.
    const QPalette before = QApplication::palette();
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) dark.setColor(role, QColor(32, 32, 36));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      dark.setColor(role, QColor(235, 235, 235));
    dark.setColor(QPalette::Light, QColor(80, 80, 86));
    dark.setColor(QPalette::Dark, QColor(10, 10, 12));
    // Set before any of the windows below exists, so that colours chosen during construction are
    // chosen from the dark palette too.
    QApplication::setPalette(dark);
    // Relative luminance as WCAG defines it: each channel is made linear first and then weighted.
    // The weights add up to 1, so black gives 0 and white gives 1, with green counting most.
    const auto luminance = [](QColor c) {
      const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // Puts the lighter colour on top, so the order of the arguments does not matter and the result
    // is at least 1. Black and white give 1.05 / 0.05 = 21; the palette's own text (235, 235, 235)
    // on its window colour (32, 32, 36) gives about 13.6.
    const auto contrast = [&](QColor a, QColor b) {
      const double la = luminance(a), lb = luminance(b);
      return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    {
      AboutBox about;
      // Compares palette colours, not drawn pixels: the window's own colour is taken as what lies
      // behind these labels.
      for (QLabel* label : {about.titleLabel, about.versionLabel, about.descriptionLabel, about.disclaimerLabel})
        QVERIFY2(contrast(label->palette().color(QPalette::WindowText), about.palette().color(QPalette::Window)) >= 4.5,
                 qPrintable(label->objectName()));
    }
    {
      HelpWindow help;
      help.show();
      QVERIFY(QTest::qWaitForWindowExposed(&help));
      QWidget* picture = help.findChild<QWidget*>(QStringLiteral("Picture1"));
      QLabel* image = help.findChild<QLabel*>(QStringLiteral("Image1"));
      // The labels over the picture have no plain colour behind them, so the picture is drawn
      // alone and its pixels are measured. Grabbing the whole area would mix the letters into
      // their own background.
      const QImage behind = image->grab().toImage();
      int checked = 0;
      for (QLabel* label : picture->findChildren<QLabel*>()) {
        if (label == image) continue;
        // Moves the label's rectangle into the picture's coordinates: with the picture at y = -16,
        // a label at y = 100 is read from row 116. The intersection keeps the pixel reads below
        // inside the image.
        const QRect area = label->geometry().translated(-image->pos()).intersected(behind.rect());
        double r = 0, g = 0, b = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
          for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = behind.pixelColor(x, y);
            r += c.redF(), g += c.greenF(), b += c.blueF();
          }
        // At least 1, so that an empty area does not divide by zero. A label wholly off the
        // picture keeps sums of 0 and is then compared with black.
        const double n = std::max(1, area.width() * area.height());
        const QColor average = QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
        // The average stands for the whole background, so a few bright or dark pixels under a
        // label do not fail it by themselves.
        QVERIFY2(contrast(label->palette().color(QPalette::WindowText), average) >= 4.5,
                 qPrintable(label->objectName()));
        ++checked;
      }
      // Without this the test would pass when the search finds no label but the picture itself.
      QVERIFY(checked > 0);
    }
    {
      // The toolbar images: what the eye meets first, their outer edge, stands
      // out from the window (3 or more, WCAG's ratio for graphics).
      test::FakePlatform fake;
      // The fake is declared before the window and so destroyed after it, which keeps the platform
      // alive for as long as the window can use it.
      MainWindow window(fake.platform());
      const QColor background = dark.color(QPalette::Window);
      int buttons = 0;
      for (QToolButton* button : window.findChildren<QToolButton*>()) {
        // The search goes through all levels of children, so tool buttons that are not part of the
        // toolbar have to be left out by name.
        if (!button->objectName().startsWith(QStringLiteral("Toolbar1_"))) continue;
        ++buttons;
        // In this format the colour channels are not already multiplied by alpha, so the blending
        // below applies the transparency just once.
        const QImage icon = button->icon().pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32);
        // A pixel counts as drawn when it is more than about half opaque. Positions outside the
        // image count as not drawn, and the bounds are tested first so that the pixel is never
        // read there.
        const auto shown = [&](int x, int y) { return icon.rect().contains(x, y) && qAlpha(icon.pixel(x, y)) > 128; };
        int edge = 0, readable = 0;
        for (int y = 0; y < icon.height(); ++y)
          for (int x = 0; x < icon.width(); ++x) {
            // Keeps only drawn pixels with at least one undrawn neighbour left, right, above or
            // below. Of a solid 3 x 3 block surrounded by nothing, the 8 outer pixels are measured
            // and the middle one is skipped.
            if (!shown(x, y) || (shown(x - 1, y) && shown(x + 1, y) && shown(x, y - 1) && shown(x, y + 1))) continue;
            const QColor c = icon.pixelColor(x, y);
            const double a = c.alphaF();
            // The colour the eye sees is the icon laid over the window: at alpha 0.8, four fifths
            // come from the icon and one fifth from the background.
            const QColor seen = QColor::fromRgbF(float(c.redF() * a + background.redF() * (1 - a)),
                                                 float(c.greenF() * a + background.greenF() * (1 - a)),
                                                 float(c.blueF() * a + background.blueF() * (1 - a)));
            ++edge;
            if (contrast(seen, background) >= 3) ++readable;
          }
        // At least 80 per cent of the edge must stand out, reckoned in whole numbers: 40 edge
        // pixels need 32 readable ones. An icon with nothing drawn has no edge and fails too.
        QVERIFY2(edge > 0 && readable * 10 >= edge * 8, qPrintable(button->objectName()));
      }
      // The exact count catches a button that was renamed or lost, which the name test above would
      // otherwise skip in silence.
      QCOMPARE(buttons, 6);
    }
    QApplication::setPalette(before);
  }

  // A hand-broken line ends only where a paragraph ends, so wrapping never
  // leaves a word alone before a forced break.
  void helpParagraphsAreWrappedByTheBoxOnly() {
    HelpWindow help;
    for (int i = 1; i <= 5; ++i) {
      const QString shown = help.findChild<QPlainTextEdit*>(QStringLiteral("Text%1").arg(i))->toPlainText();
      // Looks for a lone newline with text on both sides. "a\n\nb" passes as two paragraphs,
      // "a\nb" fails as a broken line, and a newline at the very end passes because nothing
      // follows it.
      QVERIFY2(!QRegularExpression(QStringLiteral("[^\n]\n[^\n]")).match(shown).hasMatch(), qPrintable(shown));
    }
  }

  // On any screen the whole window is on the screen, and what does not fit
  // in it scrolls into view, downwards only where the screen is wide enough
  // for the texts under the picture (run scaled twice on a 1280 x 1024
  // screen as well).
  void helpFitsTheScreen() {
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QRect available = help.screen()->availableGeometry();
    QVERIFY(help.width() <= available.width() && help.height() <= available.height());
    // The full size is demanded only where the available area is at least 733 x 634. A 1280 x 1024
    // screen scaled twice offers at most 640 x 512, so there the size is left open and only the
    // fitting and scrolling checks apply.
    const bool fits = available.width() >= 717 + 16 && available.height() >= 574 + 60;
    if (fits) QCOMPARE(help.size(), QSize(717, 574));
    // Nothing scrolls sideways: the picture and every text box are whole
    // across the window, not cut at its right edge.
    QVERIFY(!help.scrollArea->horizontalScrollBar()->isVisible());
    const QWidget* view = help.scrollArea->viewport();
    QList<QWidget*> across = {help.pictureArea};
    for (int i = 1; i <= 5; ++i) across << help.findChild<QPlainTextEdit*>(QStringLiteral("Text%1").arg(i));
    // Positions are taken relative to the viewport, the part of the scroll area that is really
    // seen. In a view 717 wide, a box 273 wide may start at x = 444 at the latest.
    for (const QWidget* part : across) {
      const int left = part->mapTo(view, QPoint(0, 0)).x();
      QVERIFY2(left >= 0 && left + part->width() <= view->width(), qPrintable(part->objectName()));
    }
    // Scrolls first, because the button's position worked out in the next line depends on how far
    // the area is scrolled.
    help.scrollArea->ensureWidgetVisible(help.closeButton);
    const QRect button(help.closeButton->mapTo(&help, QPoint(0, 0)), help.closeButton->size());
    QVERIFY(help.rect().contains(button));
    // A window manager that makes it full screen (jwm, scaled) hides its
    // title bar: it goes back to a window.
    help.setWindowState(Qt::WindowFullScreen);
    // The change back may arrive only after some events have been handled, so the state is polled
    // and not read once.
    QTRY_VERIFY(!(help.windowState() & Qt::WindowFullScreen));
    help.closeButton->click();
    QTRY_VERIFY(!help.isVisible());
  }

  // Every fixed-size window of ours goes back to a window when a window
  // manager makes it full screen (jwm does at scale 2, hiding the title bar).
  void fixedWindowsStayWindows() {
    QPointer<AboutBox> about = new AboutBox;
    QPointer<DictionaryEditorWindow> editor = new DictionaryEditorWindow;
    // The list holds plain pointers taken before the first window is closed. Closing is the last
    // thing done to each, so nothing here touches a window that may be gone by then.
    for (QWidget* window : std::initializer_list<QWidget*>{about, editor}) {
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window));
      window->setWindowState(Qt::WindowFullScreen);
      QTRY_VERIFY2(!(window->windowState() & Qt::WindowFullScreen), qPrintable(window->objectName()));
      window->close();
    }
  }

  void escapeClosesTheHelpWindow() {
    QPointer<HelpWindow> help = new HelpWindow;
    help->show();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help);
  }

  void helpTextsAreExactlyTheDocumentation() {
    // The comparison is exact, CR LF line ends included. The two tables are walked in step, so
    // they must keep the same order, and kExpectedTexts needs an entry for every section.
    for (std::size_t i = 0; i < kHelpSections.size(); ++i) QCOMPARE(FromView(kHelpSections[i].text), kExpectedTexts[i]);
  }

  void helpWindowShowsEachSection() {
    HelpWindow help;
    QCOMPARE(help.windowTitle(), QStringLiteral("Parlavo Help"));
    QCOMPARE(help.size(), QSize(717, 574));
    // Label names and headings in the order of kExpectedTexts. The label numbers do not follow
    // that order (Label20 is third, Label18 fourth), so the pairing has to be written out.
    const char* headings[][2] = {{"Label14", "General Usage:"},
                                 {"Label16", "Opening and Saving:"},
                                 {"Label20", "Translating:"},
                                 {"Label18", "Adding to the dictionary:"},
                                 {"Label22", "Technical note:"}};
    for (int i = 0; i < 5; ++i) {
      auto* heading = help.findChild<QLabel*>(QString::fromUtf8(headings[i][0]));
      QVERIFY(heading);
      QCOMPARE(heading->text(), QString::fromUtf8(headings[i][1]));
      QVERIFY(heading->font().bold() && heading->font().underline());
      // The loop counts from 0 but the boxes are named from 1: i = 0 pairs Label14 and the first
      // text with Text1.
      auto* box = help.findChild<QPlainTextEdit*>(QStringLiteral("Text%1").arg(i + 1));
      QVERIFY(box);
      // The same words, each paragraph one line that the box wraps.
      QCOMPARE(box->toPlainText().simplified(), kExpectedTexts[i].simplified());
      // The first four boxes keep a scroll bar at all times, while the fifth, with the shortest
      // text, must never show one.
      QCOMPARE(box->verticalScrollBarPolicy(), i < 4 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      QCOMPARE(box->size(), QSize(273, 89));
    }
    QCOMPARE(help.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Opens dictionary pop-up"));
    // The negative y puts the top 16 rows of the label above its parent's edge, where they are
    // clipped; its bottom is at -16 + 573 = 557.
    QCOMPARE(help.picture->geometry(), QRect(0, -16, 424, 573));
    QVERIFY(!help.picture->pixmap().isNull());
    // This is the size of the loaded picture, which differs from the label's 424 x 573, so the
    // geometry check alone would not notice another picture.
    QCOMPARE(help.picture->pixmap().size(), QSize(540, 716));
  }

  void helpTextCanBeCopiedButNotChanged() {
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto* box = help.findChild<QPlainTextEdit*>(QStringLiteral("Text5"));
    const QString before = box->toPlainText();
    box->setFocus();
    // Typing, Delete and Backspace are each tried, since all of them would change an editable box.
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), before);
    box->selectAll();
    box->copy();
    // The system clipboard is used for real, so whatever it held before is replaced.
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
  }

  void helpCloseButtonDestroysTheWindow() {
    QPointer<HelpWindow> help = new HelpWindow;
    help->show();
    // The click goes straight to the button, so there is no wait for the window to become active
    // as in the Esc test.
    QTest::mouseClick(help->closeButton, Qt::LeftButton);
    QTRY_VERIFY(!help);
  }

  void pictureWindowsHaveTheirSizesAndPictures() {
    StartScreen start;
    QCOMPARE(start.size(), QSize(495, 280));
    // The picture is 2 pixels wider and 1 pixel lower in height than the 495 x 280 window, so its
    // right edge is cut off by the window.
    QCOMPARE(start.picture->geometry(), QRect(0, 0, 497, 279));
    QCOMPARE(start.picture->pixmap().size(), QSize(429, 263));
    QVERIFY(start.windowFlags() & Qt::FramelessWindowHint);
    ExitScreen exit;
    QCOMPARE(exit.size(), QSize(369, 380));
    Egg egg;
    QCOMPARE(egg.size(), QSize(400, 384));
    // The hidden picture leaves a black strip at the right.
    const QImage shown = egg.grab().toImage();
    // Column 396 is near the right edge of a window 400 wide. The check in the middle that follows
    // makes sure the window is not simply black all over, which would pass this one.
    QCOMPARE(shown.pixelColor(396, 100), QColor(Qt::black));
    QVERIFY(shown.pixelColor(200, 200) != QColor(Qt::black));
  }
};

}  // namespace parlavo

// Creates the QApplication and runs the slots. The moc output is included after it because a
// Q_OBJECT class defined in a .cpp file has no header for moc to work from.
QTEST_MAIN(parlavo::SecondaryWindowsTest)
#include "secondary_windows_test.moc"
