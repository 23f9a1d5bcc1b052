// The plan file's code page on Windows, which has the CP932 table itself (Qt for Windows has none
// without ICU). The result is byte for byte that of the table the other systems use.
#include "planfile/codepage.h"

#include "core/mirteerror.h"

#include <climits>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

constexpr UINT kCp932 = 932;

// Lead bytes of the double-byte characters; any trail byte after one is left to Windows to judge.
bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Windows reads 0x80, 0xA0 and 0xFD–0xFF alone as characters of its own (U+0080, private-use code
// points); in a plan file they are no characters, as everywhere else the file is read.
bool isLoneByteWithoutCharacter(unsigned char b)
{
    return b == 0x80 || b == 0xA0 || b >= 0xFD;
}

bool hasLoneByteWithoutCharacter(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (isLeadByte(b))
            ++i;
        else if (isLoneByteWithoutCharacter(b))
            return true;
    }
    return false;
}

[[noreturn]] void tooLong()
{
    throw MirteError(u"文字コードを変換するには長すぎるテキストです。"_s);
}

} // namespace

std::optional<QString> decodeCodePage(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    if (bytes.size() > INT_MAX)
        tooLong();
    if (hasLoneByteWithoutCharacter(bytes))
        return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length == 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, bytes.data(), size,
                        reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

std::optional<QByteArray> encodeCodePage(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    if (text.size() > INT_MAX / 2)
        tooLong();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = static_cast<int>(text.size());
    // No best fit: a character the code page lacks must not turn into a look-alike on the way.
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, nullptr, &usedDefault);
    if (length == 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), length, nullptr,
                        &usedDefault);
    if (usedDefault)
        return std::nullopt;
    // Only what reads back as the same text is the character itself.
    const std::optional<QString> back = decodeCodePage(bytes);
    if (!back || *back != text)
        return std::nullopt;
    return bytes;
}
