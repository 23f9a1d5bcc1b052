#include "platform/recentplans.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kTitle = QStringLiteral("ミルテ");

QString recentKey(int n)
{
    return QStringLiteral("Settings/Recent%1").arg(n);
}

// Paths are compared as the file system names them, so one plan is listed once.
QString sameFile(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

QStringList RecentPlans::load()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kTitle, kTitle);
    QStringList paths;
    for (int n = 1; n <= kRecentPlansAtMost; ++n) {
        const QString path = s.value(recentKey(n)).toString();
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

void RecentPlans::add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString file = sameFile(path);
    QStringList paths = load();
    paths.removeAll(file);
    paths.prepend(file);
    store(paths.mid(0, kRecentPlansAtMost));
}

void RecentPlans::remove(const QString& path)
{
    QStringList paths = load();
    paths.removeAll(path);
    paths.removeAll(sameFile(path));
    store(paths);
}

void RecentPlans::store(const QStringList& paths)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kTitle, kTitle);
    for (int n = 1; n <= kRecentPlansAtMost; ++n) {
        if (n <= paths.size())
            s.setValue(recentKey(n), paths[n - 1]);
        else
            s.remove(recentKey(n));
    }
}

QString RecentPlans::lastFolder()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kTitle, kTitle);
    const QString folder = s.value(QStringLiteral("Settings/LastFolder")).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void RecentPlans::setLastFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kTitle, kTitle);
    s.setValue(QStringLiteral("Settings/LastFolder"), QDir::cleanPath(folder));
}
