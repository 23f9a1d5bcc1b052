/*
 * Keeps the recent-plans list and the last-used folder in the per-user settings. Plans are stored
 * under numbered keys from 1 up to kRecentPlansAtMost. add and remove each reload the list, edit
 * it and rewrite every key through store, so the stored order is the list order.
 */
#include "platform/recentplans.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
// As the window placement: the process's default format, the system's own store in the program.
const QString kTitle = QStringLiteral("ミルテ");

// One-based: n = 3 gives "Settings/Recent3".
QString recentKey(int n)
{
    return QStringLiteral("Settings/Recent%1").arg(n);
}

// Paths are compared as the file system names them, so one plan is listed once.
QString sameFile(const QString& path)
{
    // A relative path or one with "dir/../" resolves to the same absolute text as the plain path.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

// Empty and repeated keys are skipped, so gaps close up and the first occurrence keeps its place.
QStringList RecentPlans::load()
{
    QSettings s(QSettings::defaultFormat(), QSettings::UserScope, kTitle, kTitle);
    QStringList paths;
    for (int n = 1; n <= kRecentPlansAtMost; ++n) {
        const QString path = s.value(recentKey(n)).toString();
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}

// The plan moves to the front and the list is cut to the limit: with a limit of three, adding C to
// A,B,C gives C,A,B, and adding D to A,B,C gives D,A,B.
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

// Both the given and the normalised form are removed, so an entry stored in either form goes.
void RecentPlans::remove(const QString& path)
{
    QStringList paths = load();
    paths.removeAll(path);
    paths.removeAll(sameFile(path));
    store(paths);
}

// Keys past the list's end are deleted, so a shorter list leaves no stale entries behind.
void RecentPlans::store(const QStringList& paths)
{
    QSettings s(QSettings::defaultFormat(), QSettings::UserScope, kTitle, kTitle);
    for (int n = 1; n <= kRecentPlansAtMost; ++n) {
        if (n <= paths.size())
            s.setValue(recentKey(n), paths[n - 1]);
        else
            s.remove(recentKey(n));
    }
}

// Returns true only when the file is gone, after warning and removing it; an existing file is left
// listed.
bool RecentPlans::dropIfMissing(Dialogs& dialogs, QWidget* parent, const QString& path)
{
    if (QFileInfo::exists(path))
        return false;
    dialogs.message(parent,
                    QStringLiteral("%1 が見つかりません。最近使ったファイルの一覧から外します。")
                        .arg(QDir::toNativeSeparators(path)),
                    Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    remove(path);
    return true;
}

// Falls back to Documents when nothing is stored or the stored folder no longer exists.
QString RecentPlans::lastFolder()
{
    QSettings s(QSettings::defaultFormat(), QSettings::UserScope, kTitle, kTitle);
    const QString folder = s.value(QStringLiteral("Settings/LastFolder")).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void RecentPlans::setLastFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    QSettings s(QSettings::defaultFormat(), QSettings::UserScope, kTitle, kTitle);
    s.setValue(QStringLiteral("Settings/LastFolder"), QDir::cleanPath(folder));
}
