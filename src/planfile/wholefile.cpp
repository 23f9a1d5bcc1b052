#include "planfile/wholefile.h"

#include "planfile/nativefile.h"

#include <QFileInfo>
#include <QSaveFile>

std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, so that a full disk fails the write itself: Qt 6.4's commit() reports success
    // after its own flush of a buffer failed, and would put a short file in the old one's place.
    QSaveFile file(path);
    clearFileError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteFailure{WriteStep::Open, lastFileError()};
    clearFileError();
    const qint64 written = file.write(bytes);
    const int writeError = lastFileError();
    if (written != bytes.size()) {
        file.cancelWriting();
        // Fewer bytes than asked for is what a full disk (or a quota) gives.
        return WriteFailure{WriteStep::Write, written >= 0 ? diskFullFileError() : writeError};
    }
    // commit() syncs too, but ignores a failure: a disk that could not take the data must stop the
    // rename.
    clearFileError();
    if (!syncFileToDisk(static_cast<int>(file.handle()))) {
        const int syncError = lastFileError();
        file.cancelWriting(); // the temporary file goes with `file`
        return WriteFailure{WriteStep::Write, syncError};
    }
    clearFileError();
    if (!file.commit())
        return WriteFailure{WriteStep::Commit, lastFileError()};
    // The folder the file really is in: QSaveFile writes through a symbolic link to its target.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(target.isEmpty() ? path : target).absolutePath();
    clearFileError();
    if (!syncFolderToDisk(folder))
        return WriteFailure{WriteStep::Sync, lastFileError()};
    return std::nullopt;
}
