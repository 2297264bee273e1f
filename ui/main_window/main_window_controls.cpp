/*
 * Creates the widgets of the main window's client area and places them by hand, in twips, without
 * a Qt layout. Create runs once and builds everything at the places of the layout it is given;
 * Apply can then be called again and again with a new layout to move, show or hide the same
 * widgets. Controls whose place never changes take it from fixed_place. Since Apply uses the
 * pointers that Create fills in, Create must come first.
 */
#include "ui/main_window/main_window_controls.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <tuple>

#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

// Names a control and places it, in twips.
template <typename W>
W* Placed(W* widget, const char* name, const TwipsRect& place) {
  // The geometry is relative to the widget's parent, so the widget must already have been given
  // the right one. Returning the same pointer with its own type lets creation, naming and placing
  // stand in one expression.
  widget->setObjectName(QString::fromUtf8(name));
  widget->setGeometry(Twips::For(widget).ToPixels(place));
  return widget;
}

}  // namespace

void MainWindowControls::Create(QMainWindow* window, const MainWindowLayout& l, const QList<QAction*>& toolbar_actions,
                                const QList<QAction*>& added_actions) {
  // The window owns the client once it is the central widget. It has to exist before anything else
  // here, since the controls and both toolbars are its children or lie within its frames.
  client = new QWidget(window);
  client->setObjectName(QStringLiteral("clientArea"));
  window->setCentralWidget(client);

  // Separator under the menu bar: one-pixel lines in system colours, drawn
  // far past the right edge of any window.
  const QPalette system = window->palette();
  // The first line covers 0 to 15 twips from the top and the second 15 to 30, so they touch
  // without overlapping. With 1440 twips to the inch, 15 of them make one pixel at 96 dpi.
  Placed(ColouredLine(client, system.color(QPalette::Inactive, QPalette::Mid)), "Line1_1", {-120, 0, 55564, 15});
  Placed(ColouredLine(client, system.color(QPalette::Active, QPalette::Midlight)), "Line1_0", {-120, 15, 55549, 15});

  sourceLabel = Placed(new QLabel(tr("&Original text:"), client), "Label1", fixed_place::kSourceLabel);
  translationLabel = Placed(new QLabel(tr("Translated text:"), client), "Label2", l.translationLabel);
  sourceBox = Placed(new TextBox(client), "sptext", l.sourceBox);
  translationBox = Placed(new TextBox(client), "entext", l.translationBox);
  for (QPlainTextEdit* box : {sourceBox, translationBox}) {
    box->setFont(SansSerif(9.75));
    // A scroll bar that is always there keeps the width for text constant, so lines do not wrap
    // anew when the text outgrows the box.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character, which the tab order set
    // at the end relies on.
    box->setTabChangesFocus(true);
  }
  translationBox->SetTextDropsAccepted(false);
  sourceLabel->setBuddy(sourceBox);  // Alt+O reaches the source box
  // This caption has no & letter, so unlike the source label it gives no Alt key; the buddy only
  // ties label and box together.
  translationLabel->setBuddy(translationBox);
  sourceBox->setAccessibleName(tr("Original text"));
  translationBox->setAccessibleName(tr("Translated text"));

  // The name is passed twice: CreateToolbar uses it as the prefix of the button names, while
  // Placed names the toolbar itself. The toolbar is a plain child of the client, not docked in the
  // window, so that it can be placed like any other control.
  toolbar = Placed(CreateToolbar("Toolbar1", toolbar_actions), "Toolbar1", l.toolbar);
  translationToolbar = Placed(CreateToolbar("Toolbar2", added_actions), "Toolbar2", fixed_place::kTranslationToolbar);

  improveButton = Placed(new QPushButton(client), "cmdImp", l.improveButton);
  improveButton->setIcon(QIcon(QStringLiteral(":/icons/book.png")));
  improveButton->setIconSize(QSize(32, 32));
  improveButton->setToolTip(tr("Improve Dictionary"));
  improveButton->setAccessibleName(tr("Improve Dictionary"));

  directionFrame = Placed(new QGroupBox(tr("Translation type:"), client), "Frame1", l.directionFrame);
  timeFrame = Placed(new QGroupBox(tr("Translation time:"), client), "Frame4", l.timeFrame);
  wordCountFrame = Placed(new QGroupBox(tr("Word count:"), client), "Frame2", l.wordCountFrame);
  accuracyFrame = Placed(new QGroupBox(tr("Accuracy:"), client), "Frame3", l.accuracyFrame);
  // Both radio buttons have the frame as parent, which makes them exclusive: checking one clears
  // the other. Their places count from the frame's corner, so they move with it.
  spanishToEnglish =
      Placed(new QRadioButton(tr("&Spanish to English"), directionFrame), "Option1", fixed_place::kSpanishToEnglish);
  spanishToEnglish->setChecked(true);
  englishToSpanish =
      Placed(new QRadioButton(tr("E&nglish to Spanish"), directionFrame), "Option2", fixed_place::kEnglishToSpanish);
  // The three figures can share one place because each is measured inside its own frame.
  timeLabel = Placed(new QLabel(timeFrame), "Label5", fixed_place::kFigure);
  wordCountLabel = Placed(new QLabel(wordCountFrame), "Label3", fixed_place::kFigure);
  accuracyLabel = Placed(new QLabel(accuracyFrame), "Label4", fixed_place::kFigure);

  progressBar = Placed(new QProgressBar(client), "ProgressBar1", l.progressBar);
  progressBar->setRange(0, 100);
  progressBar->setTextVisible(false);
  // Apply sets this bar's place but never its visibility, so a layout change during a run neither
  // hides nor shows it.
  progressBar->hide();

  translateButton = Placed(new QPushButton(tr("&Translate"), client), "cmdTranslate", l.translateButton);
  clearButton = Placed(new QPushButton(tr("Clea&r"), client), "cmdClear", l.clearButton);
  for (QPushButton* button : {translateButton, clearButton, improveButton}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }

  // An invisible strip along the left edge that only shows the contact address.
  auto* contact = Placed(new QWidget(client), "Image1", fixed_place::kContactStrip);
  contact->setToolTip(QString::fromUtf8(app::kContactEmail));
  // At the bottom of the stack the strip cannot cover a control or take its clicks; the tip
  // appears only where nothing else lies over it.
  contact->lower();

  // In the row between the boxes and the frames (Apply); the window's
  // frame resizes it, not a grip in its middle.
  statusBar = new QStatusBar(client);
  // As a child of the client, not the window's own status bar, it is placed by Apply instead of
  // along the bottom edge.
  statusBar->setObjectName(QStringLiteral("StatusBar1"));
  statusBar->setSizeGripEnabled(false);
  // Shown while the translation is older than the original text.
  staleNote = new QLabel(tr("The translation is older than the original text: translate again to bring it up to date."),
                         statusBar);
  staleNote->setObjectName(QStringLiteral("staleNote"));
  statusBar->addWidget(staleNote);
  staleNote->hide();

  for (QWidget* w : std::initializer_list<QWidget*>{sourceLabel, translationLabel, directionFrame, wordCountFrame,
                                                    accuracyFrame, timeFrame, wordCountLabel, accuracyLabel, timeLabel,
                                                    progressBar, toolbar, translationToolbar, statusBar})
    w->setFocusPolicy(Qt::NoFocus);
  KeyboardOnlyByTab(client);
  // Each call puts its second widget right after its first, so the pairs form a chain and must
  // stay in this order: Translate, Clear, the two directions, Improve Dictionary, source box,
  // translation box.
  QWidget::setTabOrder(translateButton, clearButton);
  QWidget::setTabOrder(clearButton, spanishToEnglish);
  QWidget::setTabOrder(spanishToEnglish, englishToSpanish);
  QWidget::setTabOrder(englishToSpanish, improveButton);
  QWidget::setTabOrder(improveButton, sourceBox);
  QWidget::setTabOrder(sourceBox, translationBox);
}

// Image-only buttons sharing the menu items' actions; a click leaves the
// focus in the box the user was in, which the edit commands act on.
QToolBar* MainWindowControls::CreateToolbar(const char* name, const QList<QAction*>& actions) {
  // This local variable hides the member of the same name. The method serves both toolbars, and
  // the caller stores the result in the right member.
  auto* toolbar = new QToolBar(client);
  toolbar->setIconSize(QSize(16, 15));
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; spacing: 0px; padding: 0px; }"));
  for (QAction* action : actions) {
    toolbar->addAction(action);
    // The toolbar makes the button while adding the action, so it can be fetched only afterwards.
    QWidget* button = toolbar->widgetForAction(action);
    const QString command = action->objectName();  // "new" is the button "Toolbar1_New"
    // Only the first letter changes: "copyTranslation" in Toolbar2 gives
    // "Toolbar2_CopyTranslation".
    button->setObjectName(QString::fromUtf8(name) + QLatin1Char('_') + command.left(1).toUpper() + command.mid(1));
    button->setFocusPolicy(Qt::NoFocus);
  }
  return toolbar;
}

// Moves the existing widgets to the places of l; nothing is created, so it can run at every change
// of layout. The source label is absent from the list because its place is fixed and it is never
// hidden here. Radio buttons and figures are absent too, since they follow their frames.
void MainWindowControls::Apply(const MainWindowLayout& l) const {
  const Twips twips = Twips::For(client);
  for (auto [widget, place, visible] : std::initializer_list<std::tuple<QWidget*, TwipsRect, bool>>{
           {sourceBox, l.sourceBox, true},
           {translationBox, l.translationBox, true},
           {toolbar, l.toolbar, l.toolbarVisible},
           {translationToolbar, fixed_place::kTranslationToolbar, l.translationToolbarVisible},
           {translationLabel, l.translationLabel, l.translationLabelVisible},
           {clearButton, l.clearButton, l.clearButtonVisible},
           {translateButton, l.translateButton, l.translateButtonVisible},
           {improveButton, l.improveButton, l.improveButtonVisible},
           {directionFrame, l.directionFrame, l.directionFrameVisible},
           {wordCountFrame, l.wordCountFrame, l.wordCountFrameVisible},
           {accuracyFrame, l.accuracyFrame, l.accuracyFrameVisible},
           {timeFrame, l.timeFrame, l.timeFrameVisible}}) {
    widget->setGeometry(twips.ToPixels(place));
    widget->setVisible(visible);
  }
  // The status line takes the row between the boxes and the frames, where
  // the progress bar stands during a run (over it).
  const QRect row = twips.ToPixels(l.progressBar);
  progressBar->setGeometry(row);
  // The row may be lower than the status bar needs for its text, so the larger height wins: a row
  // of 12 pixels and a hint of 20 give 20.
  statusBar->setGeometry(row.x(), row.y(), row.width(), std::max(row.height(), statusBar->sizeHint().height()));
  // The status bar was created later and would otherwise lie on top, hiding the progress bar that
  // shares its row.
  progressBar->raise();
}

}  // namespace parlavo
