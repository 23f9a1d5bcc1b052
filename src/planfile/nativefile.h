// What the plan files need of the system beyond Qt: one source file per system (nativefile_posix.cpp
// here; a system without these calls gets its own). Each reports failure with the errno it left.
// Qt's and the system's error texts are English and are never shown: fileErrorReason says it in
// the teacher's words.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Flushes an open file's data and size to the disk; false (errno set) when the disk refused.
bool syncFileToDisk(int handle);

// Flushes a folder's entries to the disk, so a file renamed into it keeps its new name after a power
// cut. True also where the file system offers no such flush; false (errno set) on a failed one.
bool syncFolderToDisk(const QString& folder);

// Opens `file` for reading by the bytes of its name as the system holds them, for a name no QString
// can hold (a name in CP932 bytes on a system that names files in UTF-8). Never waits on a named pipe
// or a device, and opens nothing but a regular file: `file` is open only when the result is File.
struct NativeOpen {
    enum class Kind { File, Folder, Other, Failed } kind = Kind::Failed;
    int error = 0; // errno of a failed open
};
NativeOpen openForReading(QFile& file, const QByteArray& nativeName);

// Why a file operation failed, for an errno value; 0 (none left) reads "原因はわかりません".
QString fileErrorReason(int error);
