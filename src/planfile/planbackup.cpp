/*
 * Derives a plan file's backup path beside it and copies the plan there. copyToBackup takes its
 * target from backupFileName, refuses when that path is the plan itself, and removes an older
 * backup first.
 */
#include "planfile/planbackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString backupFileName(const QString& planPath)
{
    const QFileInfo info(planPath);
    const QString name = info.fileName();
    // The first dot counts: "plan.v2.rv" gives "plan.bak", and ".rv" (dot at 0) gives ".bak".
    const qsizetype dot = name.indexOf(u'.');
    const QString backup =
        dot < 0 ? name + QStringLiteral(".bak") : name.left(dot + 1) + QStringLiteral("bak");
    return info.dir().filePath(backup);
}

bool copyToBackup(const QString& planPath)
{
    const QFileInfo plan(planPath);
    if (!plan.isFile())
        return false;
    const QString backup = backupFileName(planPath);
    // "x.bak" is its own backup: removing the old backup would remove the plan.
    if (QFileInfo(backup).absoluteFilePath() == plan.absoluteFilePath())
        return false;
    // QFile::copy never overwrites.
    if (QFileInfo::exists(backup) && !QFile::remove(backup))
        return false;
    // When the copy fails here, the older backup has already been removed.
    return QFile::copy(planPath, backup);
}
