/*
 * Reads the POSIX cause of a failed file call through errno and names it, with related codes
 * sharing one message.
 */
#include "planfile/fileerror.h"

#include <cerrno>

using namespace Qt::StringLiterals;

void clearFileError()
{
    // errno is kept per thread and a successful call need not reset it, so it is zeroed first to
    // keep an older cause from being read.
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

QString fileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    // Being over quota and a file too big both read as lack of space.
    case EDQUOT:
    case EFBIG: return u"ディスクの空きが足りません"_s;
    case EACCES:
    case EPERM: return u"権限がありません"_s;
    case EROFS: return u"読み取り専用の場所です"_s;
    case ENOENT:
    case ENOTDIR: return u"フォルダーかファイルが見つかりません"_s;
    case EISDIR: return u"同じ名前のフォルダーがあります"_s;
    case ENAMETOOLONG: return u"ファイル名が長すぎます"_s;
    case EIO: return u"ディスクの読み書きに失敗しました"_s;
    case EBUSY:
    case ETXTBSY: return u"ファイルが使用中です"_s;
    default:
        return error == 0 ? u"原因はわかりません"_s : u"原因はわかりません（エラー番号 %1）"_s.arg(error);
    }
}
