#include "ui/help/help_window.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/help/help_texts.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

// Labels over the picture; a zero width means sized to its text.
struct Annotation {
  const char* name;
  const char* text;
  float left, top, width, height;
};

constexpr Annotation kAnnotations[] = {
    {"Label1", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Toolbar menu"), 120, 120, 0, 0},
    {"Label2", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Menu"), 1680, 0, 0, 0},
    {"Label3", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Translated text"), 3000, 240, 0, 0},
    {"Label4", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Opens dictionary pop-up"), 4320, 120, 2640, 315},
    {"Label5",
     QT_TRANSLATE_NOOP(
         "parlavo::HelpWindow",
         "Text Box where original text is placed in order for a translation to occur. This text can be either opened "
         "from the toolbar, menu bar, typed in or pasted in"),
     645, 7680, 3855, 855},
    {"Label6", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Select here to choose translation type"), 360, 6960, 1335,
     435},
    {"Label7", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Displays the length of time for the translation"), 1440, 6480,
     1215, 615},
    {"Label8", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Displays word count"), 3000, 6480, 1575, 375},
    {"Label9", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Displays percentage of translated words"), 2280, 7080, 1575,
     495},
    {"Label10", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Begins the translation program"), 3840, 7080, 2295, 255},
    {"Label11", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Clears all fields"), 5040, 6480, 1095, 255},
    {"Label12", QT_TRANSLATE_NOOP("parlavo::HelpWindow", "Displays the current progress of the translation"), 4800,
     7560, 1455, 975},
};

QFont HeadingFont() {
  QFont font = SansSerif(8.25);
  font.setBold(true);
  font.setUnderline(true);
  return font;
}

// A text of the table in the user's language, with the box's line breaks.
QString Shown(const char* text) {
  QString shown = HelpWindow::tr(text);
  return shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The texts break their lines by hand at a width other than the box's, so
// wrapping left a word alone on many lines: a paragraph is shown as one line
// that the box wraps, and an empty line still separates paragraphs.
QString Reflowed(QString text) {
  static const QRegularExpression kInsideParagraph(QStringLiteral("([^\n]) *\n(?=[^\n])"));
  return text.replace(kInsideParagraph, QStringLiteral("\\1 "));
}

// The texts' column: beside the picture as designed, or under it and as
// wide as it (twips).
struct Column {
  float left, top, width;
};
constexpr Column kBeside{6600, 0, 4095}, kUnder{80, 8655, 6375};
constexpr float kDesignedHeight = 8610;

}  // namespace

HelpWindowFit FitHelpWindow(QSize designed, QSize stacked, QSize available, QSize frame, int scroll_bar) {
  const QSize room = (available - frame).expandedTo(QSize(1, 1));
  const auto fitted = [&](QSize content, bool is_stacked) {
    // A scroll bar downwards takes room across.
    const int across = content.width() + (content.height() > room.height() ? scroll_bar : 0);
    return HelpWindowFit{QSize(across, content.height()).boundedTo(room), is_stacked};
  };
  const HelpWindowFit beside = fitted(designed, false);
  if (beside.size.width() >= designed.width() + (designed.height() > room.height() ? scroll_bar : 0)) return beside;
  return fitted(stacked, true);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, kFixedDialogFlags) {
  auto* close_on_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_on_escape, &QShortcut::activated, this, &QWidget::close);
  setWindowTitle(tr("Parlavo Help"));
  QIcon icon;
  for (const char* colours : {"16", "256"})
    for (int size : {16, 32, 48})
      icon.addFile(QStringLiteral(":/icons/help-%1-%2.png").arg(size).arg(QLatin1String(colours)));
  SetUpFixedDialog(this, "Form3", 10755, 8610, icon);
  setFont(SansSerif(8.25));
  const Twips twips = Twips::For(this);
  // The designed layout lives in a content widget of the designed size; on
  // a small or highly scaled screen the window shrinks and it scrolls, with
  // the texts under the picture where the two do not fit side by side.
  designed_ = size();
  stacked_ = QSize(twips.ToPixels(kUnder.left * 2 + kUnder.width), twips.ToPixels(kUnder.top + kDesignedHeight));
  auto* content = content_ = new QWidget;
  content->setObjectName(QStringLiteral("helpContent"));
  content->setFixedSize(designed_);
  scrollArea = new QScrollArea(this);
  scrollArea->setObjectName(QStringLiteral("helpScroll"));
  scrollArea->setFrameShape(QFrame::NoFrame);
  scrollArea->setWidget(content);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea);

  pictureArea = new QWidget(content);
  twips.Place(pictureArea, "Picture1", 80, 120, 6375, 8415);
  picture = new QLabel(pictureArea);
  picture->setFrameStyle(QFrame::Box | QFrame::Plain);
  picture->setLineWidth(1);
  picture->setScaledContents(true);
  //: The picture of the windows in the interface's language: the name of a picture among the program's own.
  picture->setPixmap(QPixmap(tr(":/pictures/help.jpg")));
  // The top of the stretched picture lies hidden above the box's edge.
  twips.Place(picture, "Image1", 0, -240, 6360, 8595);
  // The labels lie on the picture, which is light whatever the theme: their
  // text is the picture's dark ink, not the theme's text colour.
  QPalette on_picture = pictureArea->palette();
  on_picture.setColor(QPalette::WindowText, QColor(0, 0, 0));
  for (const Annotation& a : kAnnotations) {
    auto* label = new QLabel(tr(a.text), pictureArea);
    label->setPalette(on_picture);
    twips.Place(label, a.name, a.left, a.top, a.width, a.height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (a.width == 0) {
      label->adjustSize();
    } else {
      label->setWordWrap(true);
      ShrinkFontToFit(label);
    }
  }

  const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
  for (const HelpSection& section : kHelpSections) {
    auto* heading = new QLabel(Shown(section.heading), content);
    heading->setObjectName(QString::fromUtf8(section.heading_name));
    heading->setFont(HeadingFont());
    heading->adjustSize();

    auto* box = new QPlainTextEdit(content);
    box->setObjectName(QString::fromUtf8(section.box_name));
    sections_.push_back({heading, box, section.top_twips});
    box->setReadOnly(true);  // the text can still be selected and copied
    box->setPlainText(Reflowed(Shown(section.text)));
    box->setVerticalScrollBarPolicy(section.vertical_scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, menu);
    box->setPalette(palette);
  }

  closeButton = new QPushButton(tr("&Close"), content);
  closeButton->setObjectName(QStringLiteral("Command1"));
  Arrange(false);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  KeyboardOnlyByTab(this);
  FitToScreen();
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitToScreen();
}

// A window manager tells the frame only once the window is up: the size
// and place are fitted again then.
bool HelpWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() && !frame_known_ &&
      !(frameGeometry().size() - size()).isNull()) {
    frame_known_ = true;
    FitToScreen();
  }
  return handled;
}

void HelpWindow::Arrange(bool stacked) {
  const Twips twips = Twips::For(this);
  const Column column = stacked ? kUnder : kBeside;
  for (const Section& section : sections_) {
    section.heading->move(twips.ToPixels(column.left), twips.ToPixels(column.top + section.top_twips));
    section.box->setGeometry(twips.ToPixels(column.left, column.top + section.top_twips + 240, column.width, 1335));
  }
  // At the column's right edge, under its last box.
  closeButton->setGeometry(twips.ToPixels(column.left + column.width - 1215, column.top + 8160, 1215, 375));
  content_->setFixedSize(stacked ? stacked_ : designed_);
}

// Before the window is up its frame is not known: a title bar's height is
// allowed for; once shown, the real frame.
void HelpWindow::FitToScreen() {
  const QScreen* where = screen();
  if (!where) return;
  QSize frame = frameGeometry().size() - size();
  if (!isVisible() || frame.isNull())
    frame = QSize(16, 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 16);
  const HelpWindowFit fit = FitHelpWindow(designed_, stacked_, where->availableGeometry().size(), frame,
                                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea));
  Arrange(fit.stacked);
  if (fit.size != size()) setFixedSize(fit.size);
  const bool scrolls = fit.size != content_->size();
  scrollArea->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  scrollArea->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // A window that was placed before it shrank keeps its title bar on the screen.
  if (isVisible() && !where->availableGeometry().contains(frameGeometry())) move(where->availableGeometry().topLeft());
}

}  // namespace parlavo
