// What the teacher is told of a failed file operation, the same words on every system.
#include "planfile/nativefile.h"

using namespace Qt::StringLiterals;

QString fileErrorReason(int error)
{
    // fileTroubleOf, one per system, sorts the system's own cause into a kind, so the words here
    // are the same on every system.
    switch (fileTroubleOf(error)) {
    case FileTrouble::DiskFull: return u"ディスクの空きが足りません"_s;
    case FileTrouble::Denied: return u"権限がありません"_s;
    case FileTrouble::ReadOnly: return u"読み取り専用の場所です"_s;
    case FileTrouble::NotFound: return u"ファイルが見つかりません"_s;
    case FileTrouble::FolderMissing: return u"途中のフォルダーが見つかりません"_s;
    case FileTrouble::IsFolder: return u"同じ名前のフォルダーがあります"_s;
    case FileTrouble::NameTooLong: return u"ファイル名が長すぎます"_s;
    case FileTrouble::LinkLoop: return u"リンクが循環していて、ファイルにたどり着けません"_s;
    case FileTrouble::BadName: return u"ファイル名に使えない文字があるか、この場所では使えない操作です"_s;
    case FileTrouble::DiskFault: return u"ディスクの読み書きに失敗しました"_s;
    case FileTrouble::DeviceGone:
        return u"装置が見つかりません。USBメモリなどが外されていないか確かめてください"_s;
    case FileTrouble::Busy: return u"ファイルが使用中です"_s;
    case FileTrouble::TooManyOpen: return u"開いているファイルが多すぎます"_s;
    case FileTrouble::NoMemory: return u"メモリが足りません"_s;
    case FileTrouble::Network: return u"ネットワーク上のフォルダーにつながりません"_s;
    case FileTrouble::TooLarge: return u"ファイルが大きすぎます"_s;
    case FileTrouble::None: return u"原因はわかりません"_s;
    // Unknown falls through to the message that shows the number.
    case FileTrouble::Unknown: break;
    }
    // For example, an unsorted cause 123 reads 原因はわかりません（エラー番号 123）.
    return u"原因はわかりません（エラー番号 %1）"_s.arg(error);
}
