// Writing a file whole and onto the disk, for the plan file and the copies of unsaved work: a
// temporary file beside it takes every byte and is flushed to the disk, then renamed over the old
// one, and the rename is flushed too. A failure at any step before the rename leaves the old file
// as it was; after a power cut the name holds either the old content or the new, never a part.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

enum class WriteStep {
    Open,   // no temporary file: nothing was written
    Write,  // the bytes did not all reach the disk: the old file stays
    Commit, // the rename failed: the old file stays
    Sync,   // renamed, but the folder could not be flushed: the new name may not survive a power cut
};

struct WriteFailure {
    WriteStep step = WriteStep::Open;
    // The cause the step left (lastFileError); the disk-full one for a write that came back short.
    int error = 0;
};

std::optional<WriteFailure> writeWholeFile(const QString& path, const QByteArray& bytes);
