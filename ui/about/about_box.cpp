#include "ui/about/about_box.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "session/default_files.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

// Only marked for translation here; tr in the constructor translates it, once the translators are
// installed. The context must stay the class's full name, under which tr looks the text up.
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "parlavo::AboutBox",
    "This is a fully functional translation program designed to translate documents from Spanish to English and "
    "back.");

}  // namespace

QString VersionLine(int major, int minor, int revision) {
  return AboutBox::tr("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

// What parlavo-launcher left to say about the user's dictionary, said once.
QString AboutBox::KeptDictionaryNote() {
  QFile note(QString::fromUtf8(kLauncherNoteFileName));
  if (!note.open(QIODevice::ReadOnly)) return {};
  // Reads at most 1000 bytes, so a long file cannot flood the label.
  const QString text = QString::fromUtf8(note.read(1000)).trimmed();
  note.remove();
  return text.isEmpty() ? QString() : QLatin1Char('\n') + text;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  SetUpFixedDialog(this, "frmAbout", 5775, 3555, QIcon(QStringLiteral(":/icons/book.png")));
  const Twips twips = Twips::For(this);

  auto* picIcon = new QLabel(this);
  picIcon->setPixmap(QPixmap(QStringLiteral(":/icons/book.png")));
  picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  twips.Place(picIcon, "picIcon", 240, 120, 480, 480);

  titleLabel = new QLabel(this);
  twips.Place(titleLabel, "lblTitle", 1050, 240, 3885, 480);
  versionLabel = new QLabel(this);
  twips.Place(versionLabel, "lblVersion", 1050, 780, 3885, 225);
  descriptionLabel = new QLabel(tr(kDescription) + QLatin1Char(' ') + tr(app::kContactSentence), this);
  twips.Place(descriptionLabel, "lblDescription", 1050, 1125, 3885, 1170);
  disclaimerLabel = new QLabel(tr(app::kCopyright) + KeptDictionaryNote(), this);
  twips.Place(disclaimerLabel, "lblDisclaimer", 255, 2625, 3870, 825);
  for (QLabel* label : {titleLabel, versionLabel, descriptionLabel, disclaimerLabel}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
  }
  // Texts in the theme's own colours, readable on a dark theme too. An
  // etched separator: a shadow line over a light one.
  twips.Place(ColouredLine(this, palette().color(QPalette::Dark)), "Line1_0", 90, 2445, 5654 - 90, 15);
  // Set off from the dark line by that line's height, 2445 + 15 = 2460 and 90 + 15 = 105, with the
  // same right end at 5654.
  twips.Place(ColouredLine(this, palette().color(QPalette::Light)), "Line1_1", 105, 2460, 5654 - 105, 30);

  okButton = new QPushButton(tr("OK"), this);
  twips.Place(okButton, "cmdOK", 4440, 3120, 1260, 345);
  okButton->setDefault(true);  // Enter; Esc closes a dialog the same way
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  KeyboardOnlyByTab(this);

  // Set at every creation, from the program's facts.
  const QString title = QString::fromUtf8(app::kTitle);
  setWindowTitle(tr("About ") + title);
  versionLabel->setText(VersionLine(app::kVersionMajor, app::kVersionMinor, app::kVersionRevision));
  titleLabel->setText(title);
}

}  // namespace parlavo
