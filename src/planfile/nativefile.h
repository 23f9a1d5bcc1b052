// What the plan files need of the system beyond Qt: one source file per system (nativefile_posix.cpp,
// nativefile_windows.cpp), chosen by the build. The system keeps the cause of a thread's last failed
// call (errno, or GetLastError on Windows); these functions report failure through it. Qt's and the
// system's error texts are English and are never shown: fileErrorReason says it in the teacher's words.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Forgets the cause of any earlier failure, before the call whose cause is wanted.
void clearFileError();
// The cause the last failed call left; 0 when it left none.
int lastFileError();
// The cause a full disk gives, for a write that came back short.
int diskFullFileError();

// Flushes an open file's data and size to the disk (`handle` as QFileDevice::handle() gives it);
// false when the disk refused.
bool syncFileToDisk(int handle);

// Flushes a folder's entries to the disk, so a file renamed into it keeps its new name after a power
// cut. True also where the system offers no such flush; false on a failed one.
bool syncFolderToDisk(const QString& folder);

// Opens `file` for reading by the bytes of its name as the system holds them, for a name no QString
// can hold (a name in CP932 bytes on a system that names files in UTF-8). Never waits on a named pipe
// or a device, and opens nothing but a regular file: `file` is open only when the result is File.
struct NativeOpen {
    enum class Kind { File, Folder, Other, Failed } kind = Kind::Failed;
    int error = 0; // the cause of a failed open
};
NativeOpen openForReading(QFile& file, const QByteArray& nativeName);

// The kinds of failure a teacher is told apart; each system sorts its own causes into them.
enum class FileTrouble {
    DiskFull,
    Denied,
    ReadOnly,
    NotFound,
    FolderMissing,
    IsFolder,
    NameTooLong,
    LinkLoop,
    BadName,
    DiskFault,
    DeviceGone,
    Busy,
    TooManyOpen,
    NoMemory,
    Network,
    TooLarge,
    None,    // the call left no cause
    Unknown, // a cause of no kind above
};
// The kind of a cause lastFileError gave (one source file per system).
FileTrouble fileTroubleOf(int error);

// Why a file operation failed, for a cause lastFileError gave; 0 (none left) reads "原因はわかりません".
QString fileErrorReason(int error);
