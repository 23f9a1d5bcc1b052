// Windows keeps the cause of a failed file call in GetLastError, which Qt's file engine leaves as it is.
#include "planfile/fileerror.h"

#include <windows.h>

using namespace Qt::StringLiterals;

void clearFileError()
{
    // Without this, a call that succeeds without touching the last error would leave an older
    // cause for lastFileError to report.
    SetLastError(ERROR_SUCCESS);
}

int lastFileError()
{
    return static_cast<int>(GetLastError());
}

int diskFullFileError()
{
    // The code a short write is reported with, which fileErrorReason names as a full disk.
    return ERROR_DISK_FULL;
}

QString fileErrorReason(int error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    // A file over the system's size limit reads as lack of space, as EFBIG does in the POSIX
    // version.
    case ERROR_FILE_TOO_LARGE: return u"ディスクの空きが足りません"_s;
    case ERROR_ACCESS_DENIED: return u"権限がありません"_s;
    case ERROR_WRITE_PROTECT: return u"読み取り専用の場所です"_s;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return u"フォルダーかファイルが見つかりません"_s;
    case ERROR_DIRECTORY: return u"同じ名前のフォルダーがあります"_s;
    case ERROR_FILENAME_EXCED_RANGE: return u"ファイル名が長すぎます"_s;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_CRC: return u"ディスクの読み書きに失敗しました"_s;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return u"ファイルが使用中です"_s;
    default:
        // Any other code is shown by its number so it can still be told apart; 0 means no cause
        // was left.
        return error == 0 ? u"原因はわかりません"_s : u"原因はわかりません（エラー番号 %1）"_s.arg(error);
    }
}
