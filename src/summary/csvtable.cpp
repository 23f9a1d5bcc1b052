/*
 * Turns rows of cells into CSV bytes. Each cell is quoted only when needed, each row ends in CRLF,
 * and the text is encoded either as UTF-8 behind a byte order mark or as CP932. When CP932
 * encoding fails, the rows are scanned again to find the first cell that does not fit. The error
 * then names that cell's row, the heading its column has in the first row, and its first unfitting
 * character.
 */
#include "summary/csvtable.h"

#include "core/mirteerror.h"
#include "planfile/codepage.h"
#include "planfile/codepagetext.h"

using namespace Qt::StringLiterals;

namespace {

// Works on UCS-4, so a character outside the BMP is tested and shown as one. The code is in
// upper-case hex padded to at least four digits; the result is empty when every character fits.
QString firstMissing(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!fitsCodePage(one))
            return u"「%1」(U+%2)"_s.arg(
                one, QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
    }
    return {};
}

} // namespace

// Matching ignores case; any other name gives nullopt rather than a default.
std::optional<CsvEncoding> csvEncodingNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == u"utf-8"_s || n == u"utf8"_s)
        return CsvEncoding::Utf8WithBom;
    if (n == u"cp932"_s || n == u"shift_jis"_s || n == u"sjis"_s)
        return CsvEncoding::Cp932;
    return std::nullopt;
}

// Quotes a cell that holds a comma, quote or line break, or that starts or ends with a space, and
// doubles its quotes: a"b becomes "a""b".
QString csvField(const QString& text)
{
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QByteArray csvBytes(const QList<QStringList>& rows, CsvEncoding encoding)
{
    QString text;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i)
                text += u',';
            text += csvField(row[i]);
        }
        // Every row, the last too, ends with CRLF.
        text += u"\r\n"_s;
    }
    if (encoding == CsvEncoding::Utf8WithBom)
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();

    if (const std::optional<QByteArray> bytes = encodeCodePage(text))
        return *bytes;
    // Only now look for the cell, to name it.
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            if (!fitsCodePage(rows[r][c])) {
                // The first row is taken as the headings; a cell past its end gets an empty column
                // name. r + 1 counts that heading row as row 1.
                const QString column = rows.isEmpty() || c >= rows[0].size() ? QString() : rows[0][c];
                throw MirteError(u"%1行目の「%2」の欄に、シフトJIS（CP932）にない文字%3があります。"
                                 u"UTF-8 で保存してください。"_s.arg(QString::number(r + 1), column,
                                                                     firstMissing(rows[r][c])));
            }
    // Reached when the whole text fails to encode although no single cell fails on its own.
    throw MirteError(u"シフトJIS（CP932）に変換できませんでした。UTF-8 で保存してください。"_s);
}
