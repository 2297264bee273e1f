#pragma once

class QCoreApplication;

namespace parlavo {

// Loads the program's own translation and Qt's for the system language
// (English, the source, needs none). Returns whether ours was found.
bool InstallTranslations(QCoreApplication& app);

}  // namespace parlavo
