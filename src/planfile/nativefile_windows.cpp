// The plan files' system calls on Windows; the cause of a failure is the GetLastError value it left,
// which Qt's file engine leaves as the failed call set it.
#include "planfile/nativefile.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

void clearFileError()
{
    SetLastError(ERROR_SUCCESS);
}

int lastFileError()
{
    return static_cast<int>(GetLastError());
}

int diskFullFileError()
{
    return ERROR_DISK_FULL;
}

bool syncFileToDisk(int handle)
{
    // Qt hands out a C runtime descriptor for the file's own handle.
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    if (file == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return FlushFileBuffers(file) != 0;
}

bool syncFolderToDisk(const QString&)
{
    // Windows gives programs no flush of a folder's entries (FlushFileBuffers is for files, and for
    // whole volumes with administrator rights); NTFS keeps the rename in its own journal. The file's
    // data was flushed before the rename, which is what a power cut could otherwise cost.
    return true;
}

NativeOpen openForReading(QFile& file, const QByteArray& nativeName)
{
    // The bytes of a name on Windows are its ANSI code page, which QFile::decodeName reads.
    const std::wstring name = QDir::toNativeSeparators(QFile::decodeName(nativeName)).toStdWString();
    // Opening never waits, not even on a pipe or a device; a folder opens too, to be told apart.
    const HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {NativeOpen::Kind::Failed, lastFileError()};
    NativeOpen::Kind kind = NativeOpen::Kind::Other;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info))
        kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? NativeOpen::Kind::Folder
                                                                       : NativeOpen::Kind::File;
    if (kind == NativeOpen::Kind::File) {
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY);
        if (descriptor != -1) {
            if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                return {kind, 0};
            _close(descriptor); // the handle goes with it
            return {NativeOpen::Kind::Failed, 0};
        }
    }
    CloseHandle(handle);
    return {kind == NativeOpen::Kind::File ? NativeOpen::Kind::Failed : kind, 0};
}

FileTrouble fileTroubleOf(int error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE: return FileTrouble::DiskFull;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_NETWORK_ACCESS_DENIED: return FileTrouble::Denied;
    case ERROR_WRITE_PROTECT: return FileTrouble::ReadOnly;
    // Windows says "path not found" where a folder on the way is missing; Linux says "no such file".
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileTrouble::NotFound;
    case ERROR_DIRECTORY: return FileTrouble::FolderMissing;
    case ERROR_FILENAME_EXCED_RANGE: return FileTrouble::NameTooLong;
    case ERROR_CANT_RESOLVE_FILENAME: return FileTrouble::LinkLoop;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER: return FileTrouble::BadName;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return FileTrouble::DiskFault;
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY: return FileTrouble::DeviceGone;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return FileTrouble::Busy;
    case ERROR_TOO_MANY_OPEN_FILES: return FileTrouble::TooManyOpen;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return FileTrouble::NoMemory;
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_REM_NOT_LIST:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_CONNECTION_ABORTED: return FileTrouble::Network;
    case ERROR_SUCCESS: return FileTrouble::None;
    default: return FileTrouble::Unknown;
    }
}
