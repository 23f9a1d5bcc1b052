// The plan files' system calls on POSIX systems; the cause of a failure is the errno it left.
#include "planfile/nativefile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

void clearFileError()
{
    errno = 0;
}

int lastFileError()
{
    return errno;
}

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
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

NativeOpen openForReading(QFile& file, const QByteArray& nativeName)
{
    const int fd = ::open(nativeName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {NativeOpen::Kind::Failed, errno};
    struct stat info {};
    NativeOpen::Kind kind = NativeOpen::Kind::Other;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        kind = NativeOpen::Kind::File;
    else if (S_ISDIR(info.st_mode))
        kind = NativeOpen::Kind::Folder;
    if (kind == NativeOpen::Kind::File && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {kind, 0};
    ::close(fd);
    return {kind == NativeOpen::Kind::File ? NativeOpen::Kind::Failed : kind, 0};
}

QString fileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return u"ディスクの空きが足りません"_s;
    case EACCES:
    case EPERM: return u"権限がありません"_s;
    case EROFS: return u"読み取り専用の場所です"_s;
    case ENOENT: return u"ファイルが見つかりません"_s;
    case ENOTDIR: return u"途中のフォルダーが見つかりません"_s;
    case EISDIR: return u"同じ名前のフォルダーがあります"_s;
    case ENAMETOOLONG: return u"ファイル名が長すぎます"_s;
    case ELOOP: return u"リンクが循環していて、ファイルにたどり着けません"_s;
    case EINVAL: return u"ファイル名に使えない文字があるか、この場所では使えない操作です"_s;
    case EIO: return u"ディスクの読み書きに失敗しました"_s;
    case ENXIO:
    case ENODEV: return u"装置が見つかりません。USBメモリなどが外されていないか確かめてください"_s;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return u"ファイルが使用中です"_s;
    case EMFILE:
    case ENFILE: return u"開いているファイルが多すぎます"_s;
    case ENOMEM: return u"メモリが足りません"_s;
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNABORTED:
    case ECONNRESET: return u"ネットワーク上のフォルダーにつながりません"_s;
    case EOVERFLOW: return u"ファイルが大きすぎます"_s;
    case 0: return u"原因はわかりません"_s;
    default: return u"原因はわかりません（エラー番号 %1）"_s.arg(error);
    }
}
