#pragma once

class QCoreApplication;

namespace parlavo {

// Loads the program's own translation and Qt's for the system language;
// where we have none, the English one, which gives only plural forms.
// Returns whether ours for the system language was found (English's too).
bool InstallTranslations(QCoreApplication& app);

}  // namespace parlavo
