// The sheets' font names on Windows. The IPA fonts come with the program (in "fonts" beside it), so a
// sheet prints as it does everywhere else whatever fonts the PC has; should they fail to load, the
// names are left to the Japanese fonts of Windows itself.
#include "platform/japanese.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {

struct SheetFont {
    const char16_t* named;   // as the sheets name it
    const char16_t* shipped; // the IPA font's family
    const char* file;        // its file in the program's "fonts" folder
    const char16_t* windows; // Windows's own font of that name, for when the shipped one is missing
};

constexpr SheetFont kSheetFonts[] = {
    {u"ＭＳ 明朝", u"IPAMincho", "ipam.ttf", u"MS Mincho"},
    {u"ＭＳ ゴシック", u"IPAGothic", "ipag.ttf", u"MS Gothic"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic", "ipagp.ttf", u"MS PGothic"},
};

// Whether the shipped font is there under its family name, loading it the first time.
bool loadShipped(const SheetFont& font, const QDir& folder)
{
    const QString family = QString::fromUtf16(font.shipped);
    if (QFontDatabase::families().contains(family))
        return true;
    const int id = QFontDatabase::addApplicationFont(folder.filePath(QString::fromLatin1(font.file)));
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

} // namespace

void installFontSubstitutions()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const SheetFont& font : kSheetFonts) {
        const QString named = QString::fromUtf16(font.named);
        const QString shipped = QString::fromUtf16(font.shipped);
        if (loadShipped(font, folder)) {
            QFont::insertSubstitution(named, shipped);
        } else {
            // A Japanese Windows has the named fonts under their Japanese and English names; the
            // pictures ask for the IPA family by name and get the same stand-in.
            QFont::insertSubstitution(named, QString::fromUtf16(font.windows));
            QFont::insertSubstitution(shipped, QString::fromUtf16(font.windows));
        }
    }
}
