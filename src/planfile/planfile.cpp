#include "planfile/planfile.h"

#include "core/mirteerror.h"
#include "planfile/nativefile.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"
#include "planfile/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Far above any plan (3001 lines of a few dozen characters); keeps a wrong file from being read
// into memory whole.
constexpr qint64 kMaxPlanFileBytes = 16 * 1024 * 1024;

// What keeps a plan from being saved at `path` before anything is written, when it can be seen.
QString obstacleTo(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return u"同じ名前のフォルダーがあります"_s;
    if (!file.dir().exists())
        return u"保存先のフォルダーがありません"_s;
    if (file.exists() && !file.isFile())
        return u"通常のファイルではありません"_s;
    return {};
}

QString notRegularMessage(bool folder)
{
    return folder ? u"フォルダーです。計画ファイルではありません。"_s
                  : u"通常のファイルではありません。計画ファイルではありません。"_s;
}

// Reads an open file whole; `shown` names it in messages.
QByteArray readOpenFile(QFile& file, const QString& shown)
{
    clearFileError();
    const QByteArray bytes = file.read(kMaxPlanFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw PlanFileError(shown, 0,
                            u"ファイルを読めません（%1）。"_s.arg(fileErrorReason(lastFileError())));
    if (bytes.size() > kMaxPlanFileBytes)
        throw PlanFileError(shown, 0, u"ファイルが大きすぎます。計画ファイルではありません。"_s);
    return bytes;
}

QByteArray readPlanBytes(const QString& path)
{
    // A named pipe or a device would block or never end; a plan file is always a regular file.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw PlanFileError(path, 0, notRegularMessage(info.isDir()));
    QFile file(path);
    clearFileError();
    if (!file.open(QIODevice::ReadOnly))
        throw PlanFileError(path, 0, u"ファイルを開けません（%1）。"_s.arg(fileErrorReason(lastFileError())));
    return readOpenFile(file, path);
}

} // namespace

QByteArray readFileWhole(const QString& path)
{
    return readPlanBytes(path);
}

QString nothingToSaveMessage()
{
    return u"まだ保存するデータがありません。"_s;
}

Plan LoadPlanFile(const QString& path)
{
    return readPlan(readPlanBytes(path), path);
}

Plan LoadPlanFile(const QByteArray& nativeName, const QString& shownName)
{
    QFile file;
    const NativeOpen opened = openForReading(file, nativeName);
    switch (opened.kind) {
    case NativeOpen::Kind::File: break;
    case NativeOpen::Kind::Folder:
    case NativeOpen::Kind::Other:
        throw PlanFileError(shownName, 0, notRegularMessage(opened.kind == NativeOpen::Kind::Folder));
    case NativeOpen::Kind::Failed:
        throw PlanFileError(shownName, 0,
                            u"ファイルを開けません（%1）。"_s.arg(fileErrorReason(opened.error)));
    }
    return readPlan(readOpenFile(file, shownName), shownName);
}

SaveResult SavePlanFile(const Plan& plan, const QString& path)
{
    if (path.isEmpty() || plan.intYear == 0)
        return SaveResult::NothingToSave;

    // Everything is checked and encoded before the file is touched.
    const QByteArray bytes = serializePlan(plan, path);

    if (const QString obstacle = obstacleTo(path); !obstacle.isEmpty())
        throw PlanFileError(path, 0, u"ファイルに書き込めません（%1）。"_s.arg(obstacle));
    // Said only where there was a file to keep.
    const QString kept = QFileInfo::exists(path) ? u"前のファイルはそのまま残っています。"_s : QString();
    if (const std::optional<WriteFailure> failed = writeWholeFile(path, bytes)) {
        const QString reason = fileErrorReason(failed->error);
        switch (failed->step) {
        case WriteStep::Open: throw PlanFileError(path, 0, u"ファイルに書き込めません（%1）。"_s.arg(reason));
        case WriteStep::Write:
            throw PlanFileError(path, 0, u"ファイルに書き込めません（%1）。"_s.arg(reason) + kept);
        case WriteStep::Commit:
            throw PlanFileError(path, 0, u"ファイルを保存できません（%1）。"_s.arg(reason) + kept);
        case WriteStep::Sync:
            throw PlanFileError(
                path, 0,
                u"ファイルを保存しましたが、ディスクに書き込まれたことを確かめられません（%1）。"
                u"もう一度保存してください。"_s.arg(reason));
        }
    }
    return SaveResult::Saved;
}
