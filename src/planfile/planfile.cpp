#include "planfile/planfile.h"

#include "core/mirteerror.h"
#include "planfile/fileerror.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

QByteArray readPlanBytes(const QString& path)
{
    // A named pipe or a device would block or never end; a plan file is always a regular file.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw PlanFileError(path, 0,
                            info.isDir() ? u"フォルダーです。計画ファイルではありません。"_s
                                         : u"通常のファイルではありません。計画ファイルではありません。"_s);
    QFile file(path);
    clearFileError();
    if (!file.open(QIODevice::ReadOnly))
        throw PlanFileError(path, 0, u"ファイルを開けません（%1）。"_s.arg(fileErrorReason(lastFileError())));
    clearFileError();
    const QByteArray bytes = file.read(kMaxPlanFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw PlanFileError(path, 0, u"ファイルを読めません（%1）。"_s.arg(fileErrorReason(lastFileError())));
    if (bytes.size() > kMaxPlanFileBytes)
        throw PlanFileError(path, 0, u"ファイルが大きすぎます。計画ファイルではありません。"_s);
    return bytes;
}

} // namespace

QString nothingToSaveMessage()
{
    return u"まだ保存するデータがありません。"_s;
}

void LoadPlanFile(AppState& state)
{
    const QString path = state.strFileName; // a copy: reading replaces the state it came from
    LoadPlanFile(state, path);
}

void LoadPlanFile(AppState& state, const QString& path)
{
    AppState plan = readPlan(readPlanBytes(path), path);
    replacePlan(state, std::move(plan));
    state.strFileName = path;
}

SaveResult SavePlanFile(const AppState& state)
{
    if (state.strFileName.isEmpty() || state.intYear == 0)
        return SaveResult::NothingToSave;

    // Everything is checked and encoded before the file is touched.
    const QByteArray bytes = serializePlan(state);

    // Unbuffered, so that a full disk fails the write itself: Qt 6.4's commit() can report success
    // after its own flush failed, which would leave an empty plan file behind.
    const QString& path = state.strFileName;
    if (const QString obstacle = obstacleTo(path); !obstacle.isEmpty())
        throw PlanFileError(path, 0, u"ファイルに書き込めません（%1）。"_s.arg(obstacle));
    QSaveFile file(path);
    clearFileError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw PlanFileError(path, 0,
                            u"ファイルに書き込めません（%1）。"_s.arg(fileErrorReason(lastFileError())));
    clearFileError();
    const qint64 written = file.write(bytes);
    const int writeError = lastFileError();
    if (written != bytes.size() || !file.flush()) {
        file.cancelWriting();
        // Fewer bytes than asked for is what a full disk (or a quota) gives.
        const QString reason = written >= 0 && written < bytes.size() ? fileErrorReason(diskFullFileError())
                                                                      : fileErrorReason(writeError);
        throw PlanFileError(
            path, 0, u"ファイルに書き込めません（%1）。前のファイルはそのまま残っています。"_s.arg(reason));
    }
    clearFileError();
    if (!file.commit())
        throw PlanFileError(path, 0,
                            u"ファイルを保存できません（%1）。前のファイルはそのまま残っています。"_s.arg(
                                fileErrorReason(lastFileError())));
    return SaveResult::Saved;
}
