/*
 * Lays out the About box at a fixed size, with positions in twips that are converted to pixels for
 * this dialog. The constructor does all the work: it creates the icon, labels, separator and
 * button as children, which Qt deletes along with the dialog, and then fills in the title and
 * version from the program's facts. Nothing is updated afterwards.
 */
#include "ui/secondary/about_box.h"

#include <QLabel>
#include <QPushButton>

#include "ui/app_facts.h"
#include "ui/main/twips.h"

namespace parlavo {
namespace {

constexpr const char* kDescription =
    "This is a fully functional translation program designed to translate documents from Spanish to English and "
    "back.";

QWidget* Line(QWidget* parent, const QString& name, const QColor& color, const QRect& rect) {
  auto* line = new QWidget(parent);
  line->setObjectName(name);
  // A child widget does not paint its own Window colour unless told to; without this the line
  // would be invisible.
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, color);
  line->setPalette(palette);
  line->setGeometry(rect);
  return line;
}

}  // namespace

// Each arg call fills the lowest marker left, so the order of the calls matters: 1, 2 and 3 give
// "Version 1.2.3".
QString VersionLine(int major, int minor, int revision) {
  return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("frmAbout"));
  // OK, Esc and the close button all end in deletion, so a pointer kept to the box must be able to
  // notice that, as a QPointer does.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(QIcon(QStringLiteral(":/icons/book.png")));
  const Twips twips = Twips::For(this);
  setFixedSize(twips.ToPixels(5775), twips.ToPixels(3555));
  // The last two numbers are a width and a height, not a right and bottom edge.
  auto place = [&](QWidget* w, const char* name, double left, double top, double width, double height) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(twips.ToPixels(left, top, width, height));
  };

  auto* picIcon = new QLabel(this);
  picIcon->setPixmap(QPixmap(QStringLiteral(":/icons/book.png")));
  picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(picIcon, "picIcon", 240, 120, 480, 480);

  lblTitle = new QLabel(this);
  place(lblTitle, "lblTitle", 1050, 240, 3885, 480);
  lblVersion = new QLabel(this);
  place(lblVersion, "lblVersion", 1050, 780, 3885, 225);
  lblDescription = new QLabel(QString::fromUtf8(kDescription) + QLatin1Char(' ') +
                                  QString::fromUtf8(app::kContactSentence),
                              this);
  place(lblDescription, "lblDescription", 1050, 1125, 3885, 1170);
  lblDisclaimer = new QLabel(QString::fromUtf8(app::kCopyright), this);
  place(lblDisclaimer, "lblDisclaimer", 255, 2625, 3870, 825);
  for (QLabel* label : {lblTitle, lblVersion, lblDescription, lblDisclaimer}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The labels have fixed widths, so longer text would be cut off at the right edge without
    // wrapping.
    label->setWordWrap(true);
  }
  for (QLabel* label : {lblDescription, lblDisclaimer}) {
    QPalette palette = label->palette();
    // These two stay black whatever the theme's text colour; the title and version lines follow
    // the theme.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
  }

  // An etched separator: a grey line over a white one.
  Line(this, QStringLiteral("Line1_0"), QColor(128, 128, 128), twips.ToPixels(90, 2445, 5654 - 90, 15));
  // Starts at 2460, where the grey line ends (2445 + 15). Subtracting the left edge from 5654
  // makes both lines stop at the same right edge: 90 + 5564 and 105 + 5549.
  Line(this, QStringLiteral("Line1_1"), Qt::white, twips.ToPixels(105, 2460, 5654 - 105, 30));

  cmdOK = new QPushButton(tr("OK"), this);
  place(cmdOK, "cmdOK", 4440, 3120, 1260, 345);
  cmdOK->setDefault(true);  // Enter; Esc closes a dialog the same way
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  // Set at every creation, from the program's facts.
  const QString title = QString::fromUtf8(app::kTitle);
  setWindowTitle(tr("About ") + title);
  lblVersion->setText(VersionLine(app::kVersionMajor, app::kVersionMinor, app::kVersionRevision));
  lblTitle->setText(title);
}

}  // namespace parlavo
