#pragma once

// File > Open Recent: the last files opened or saved, newest first, and the
// folder of the last one, remembered in the settings file.
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace parlavo {

inline constexpr int kRecentFilesShown = 5;

// The recent files, newest first, with `path` put first once and the oldest
// dropped past the number shown.
QStringList WithRecentFile(QStringList files, const QString& path);

class RecentFiles : public QObject {
  Q_OBJECT

 public:
  // As the last window left them; `settings_file` empty: nowhere.
  RecentFiles(QMenu* menu, QString settings_file, QObject* parent);

  void Remember(const QString& path);
  // Names that no longer exist stay, greyed out: the file may come back (a
  // disk not mounted yet).
  void ShowMenu();
  const QStringList& files() const { return files_; }
  const QString& lastFolder() const { return last_folder_; }

 signals:
  void chosen(const QString& path);

 private:
  QMenu* menu_;
  QString settings_file_;
  QStringList files_;  // newest first
  QString last_folder_;
};

}  // namespace parlavo
