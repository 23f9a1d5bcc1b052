// The plan files' system calls on POSIX systems; the cause of a failure is the errno it left.
#include "planfile/nativefile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Callers clear errno before a call so that lastFileError afterwards reports that call's failure,
// or 0 when it set none.
void clearFileError()
{
    errno = 0;
}

int lastFileError()
{
    return errno;
}

// fileTroubleOf maps this value to DiskFull.
int diskFullFileError()
{
    return ENOSPC;
}

bool syncFileToDisk(int handle)
{
    return ::fsync(handle) == 0;
}

bool syncFolderToDisk(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES; // a folder that can be written but not listed cannot be flushed
    // Some file systems refuse fsync on a folder with EINVAL or ENOTSUP; those count as synced.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    // close may overwrite errno, so fsync's cause is saved and put back for lastFileError.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

NativeOpen openForReading(QFile& file, const QByteArray& nativeName)
{
    // O_NONBLOCK keeps the open of a named pipe from waiting for a writer; O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(nativeName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {NativeOpen::Kind::Failed, errno};
    struct stat info {};
    NativeOpen::Kind kind = NativeOpen::Kind::Other;
    // If fstat fails, info stays zeroed, so neither test matches and the kind stays Other.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        kind = NativeOpen::Kind::File;
    else if (S_ISDIR(info.st_mode))
        kind = NativeOpen::Kind::Folder;
    // On success QFile takes the descriptor and closes it itself.
    if (kind == NativeOpen::Kind::File && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {kind, 0};
    ::close(fd);
    // A regular file that QFile could not take reports Failed with error 0; a folder or other kind
    // keeps its kind.
    return {kind == NativeOpen::Kind::File ? NativeOpen::Kind::Failed : kind, 0};
}

FileTrouble fileTroubleOf(int error)
{
    // 0 maps to None and any code not listed to Unknown.
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileTrouble::DiskFull;
    case EACCES:
    case EPERM: return FileTrouble::Denied;
    case EROFS: return FileTrouble::ReadOnly;
    case ENOENT: return FileTrouble::NotFound;
    case ENOTDIR: return FileTrouble::FolderMissing;
    case EISDIR: return FileTrouble::IsFolder;
    case ENAMETOOLONG: return FileTrouble::NameTooLong;
    case ELOOP: return FileTrouble::LinkLoop;
    case EINVAL: return FileTrouble::BadName;
    case EIO: return FileTrouble::DiskFault;
    case ENXIO:
    case ENODEV: return FileTrouble::DeviceGone;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return FileTrouble::Busy;
    case EMFILE:
    case ENFILE: return FileTrouble::TooManyOpen;
    case ENOMEM: return FileTrouble::NoMemory;
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNABORTED:
    case ECONNRESET: return FileTrouble::Network;
    case EOVERFLOW: return FileTrouble::TooLarge;
    case 0: return FileTrouble::None;
    default: return FileTrouble::Unknown;
    }
}
