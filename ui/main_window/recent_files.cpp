/*
 * Keeps a short list of files, newest first, and the last one's folder, and shows the list as a
 * menu. The constructor loads both from an INI file; Remember updates them, writes them back and
 * rebuilds the menu. Choosing an entry only emits `chosen`. With an empty settings path the list
 * lives in memory alone.
 */
#include "ui/main_window/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace parlavo {
namespace {

const QString kRecentFilesKey = QStringLiteral("documents/recentFiles");
const QString kLastFolderKey = QStringLiteral("documents/lastFolder");

}  // namespace

QStringList WithRecentFile(QStringList files, const QString& path) {
  // Removing before prepending prevents duplicates: b added to a, b, c gives b, a, c.
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentFilesShown) files.removeLast();
  return files;
}

RecentFiles::RecentFiles(QMenu* menu, QString settings_file, QObject* parent)
    : QObject(parent), menu_(menu), settings_file_(std::move(settings_file)) {
  if (!settings_file_.isEmpty()) {
    const QSettings settings(settings_file_, QSettings::IniFormat);
    files_ = settings.value(kRecentFilesKey).toStringList();
    last_folder_ = settings.value(kLastFolderKey).toString();
  }
  // Needed before the first opening too: it sets whether the menu is enabled at all.
  ShowMenu();
  // Whether a file still exists is seen as the menu opens.
  connect(menu_, &QMenu::aboutToShow, this, &RecentFiles::ShowMenu);
}

void RecentFiles::Remember(const QString& path) {
  files_ = WithRecentFile(files_, path);
  last_folder_ = QFileInfo(path).absolutePath();
  if (!settings_file_.isEmpty()) {
    QSettings settings(settings_file_, QSettings::IniFormat);
    settings.setValue(kRecentFilesKey, files_);
    settings.setValue(kLastFolderKey, last_folder_);
  }
  ShowMenu();
}

void RecentFiles::ShowMenu() {
  menu_->clear();
  menu_->setEnabled(!files_.isEmpty());
  for (qsizetype i = 0; i < files_.size(); ++i) {
    const QString& path = files_[i];
    QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
    item->setToolTip(QDir::toNativeSeparators(path));
    item->setStatusTip(item->toolTip());
    item->setEnabled(QFileInfo(path).isFile());
    // The path is copied, since Remember may replace `files_` while the entry exists.
    connect(item, &QAction::triggered, this, [this, path] { emit chosen(path); });
  }
}

}  // namespace parlavo
