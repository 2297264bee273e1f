#pragma once

// The program's facts and the maker's settings, kept in one place.
#include <QCoreApplication>
#include <QString>

namespace parlavo::app {

inline constexpr const char* kTitle = "Parlavo";
// The Improve Dictionary messages' title, with its full stop.
inline constexpr const char* kUpdateTitle = "Parlavo.";
inline QString Title() { return QString::fromUtf8(kTitle); }
inline QString UpdateTitle() { return QString::fromUtf8(kUpdateTitle); }
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// The maker's name, the title of the empty-text message.
inline constexpr const char* kMakerName = "Ostrel Software";
inline constexpr const char* kContactEmail = "parlavo@example.org";
// Marked here for translation, in the About box's context.
inline constexpr const char* kContactSentence =
    QT_TRANSLATE_NOOP("parlavo::AboutBox", "For more of our software, write to us at parlavo@example.org.");
inline constexpr const char* kCopyright = QT_TRANSLATE_NOOP(
    "parlavo::AboutBox", "Copyright \u00A9 2026 the Parlavo developers. Free software: GNU GPL 2 or later.");

}  // namespace parlavo::app
