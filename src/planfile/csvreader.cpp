/*
 * Decodes a CSV's bytes as UTF-8 or as the code page, then splits the text in one pass into
 * records of fields. Two flags track the state: inside quotes, and after a closing quote. A line
 * counter runs throughout, so every record and every error can name a file line. The first record
 * with any text becomes the headings, and CsvTable finds columns by trimmed heading and reads
 * trimmed fields.
 */
#include "planfile/csvreader.h"

#include "core/mirteerror.h"
#include "planfile/codepage.h"
#include "planfile/planfile.h"

#include <QStringDecoder>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    // Stateless and strict: any invalid sequence sets hasError, and the whole text is then
    // refused.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// UTF-8 with a byte order mark is UTF-8; otherwise bytes that are valid UTF-8 are taken as UTF-8
// (spreadsheets write either a mark or the code page, and Japanese code-page text is hardly ever
// valid UTF-8); the rest must be the code page.
QString decodeCsv(const QByteArray& bytes, const QString& fileName)
{
    // After a mark only UTF-8 is tried; when it fails, the code page is not tried and the line
    // search follows.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        if (std::optional<QString> text = strictUtf8(QByteArrayView(bytes).sliced(3)))
            return *text;
    } else if (std::optional<QString> text = strictUtf8(bytes)) {
        return *text;
    } else if (std::optional<QString> cp932 = decodeCodePage(bytes)) {
        return *cp932;
    }
    // Named at the first line that neither reading takes.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView line = lines[i];
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        if (!strictUtf8(line) && (bytes.startsWith("\xEF\xBB\xBF") || !decodeCodePage(line)))
            throw PlanFileError(fileName, static_cast<int>(i + 1),
                                u"文字コードが UTF-8 でもシフトJIS（CP932）でもありません。"_s);
    }
    throw PlanFileError(fileName, 1, u"文字コードが UTF-8 でもシフトJIS（CP932）でもありません。"_s);
}

} // namespace

int CsvTable::column(const QString& heading) const
{
    // The first matching heading wins when two headings are the same.
    for (qsizetype i = 0; i < headings.size(); ++i)
        if (headings[i].trimmed() == heading)
            return static_cast<int>(i);
    return -1;
}

QString CsvTable::field(const CsvRecord& record, int column)
{
    // A negative column, as column() gives for a missing heading, also reads as empty.
    return column >= 0 && column < record.fields.size() ? record.fields[column].trimmed() : QString();
}

CsvTable readCsv(const QByteArray& bytes, const QString& fileName)
{
    const QString text = decodeCsv(bytes, fileName);
    std::vector<CsvRecord> records;
    CsvRecord record;
    QString field;
    // line counts the LFs read so far, starting from 1, and record.line is taken from it at each
    // record's start.
    int line = 1;
    record.line = 1;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the field was quoted and its closing quote read
    int quoteLine = 0;
    const auto endField = [&] {
        record.fields.append(field);
        field.clear();
        // wasQuoted is reset for each field, so a closing quote only guards the field it closed.
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endField();
        // A record whose fields are all blank, such as an empty line or a line of commas, is
        // dropped; its LF has already advanced line.
        const bool hasText = std::any_of(record.fields.begin(), record.fields.end(),
                                         [](const QString& f) { return !f.trimmed().isEmpty(); });
        if (hasText)
            records.push_back(std::move(record));
        record = CsvRecord{};
        // The next record starts on the line after the LF just counted.
        record.line = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // Two quotes inside a quoted field are one literal quote: "a""b" reads a"b.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                // An LF inside quotes stays in the field but is still counted, so later records
                // name their true line.
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u',') {
            endField();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue; // the LF ends the record
        } else if (c == u'\n') {
            ++line;
            endRecord();
        } else if (c == u'"') {
            // A quote may only open a field at its very start, so ab"c is refused.
            if (!field.isEmpty() || wasQuoted)
                throw PlanFileError(
                    fileName, line,
                    u"引用符（\"）の位置が正しくありません。引用符を含む欄は全体を引用符で囲み、"
                    u"中の引用符は二つ重ねます。"_s);
            quoted = true;
            quoteLine = line;
        } else {
            if (wasQuoted)
                throw PlanFileError(fileName, line, u"閉じる引用符（\"）のあとに文字があります。"_s);
            field += c;
        }
    }
    // The error names the line where the unclosed quote opened, not the end of the file.
    if (quoted)
        throw PlanFileError(fileName, quoteLine, u"引用符（\"）で始まる欄が閉じられていません。"_s);
    // This is the last record when the text does not end in an LF. After a final LF all three
    // tests are false, so no blank record is added; a lone "" still counts through wasQuoted.
    if (!field.isEmpty() || wasQuoted || !record.fields.isEmpty())
        endRecord();

    CsvTable table;
    // Blank lines before the headings are dropped, so headingLine may be greater than 1.
    if (records.empty())
        throw PlanFileError(fileName, 1, u"見出しの行がありません。"_s);
    table.headings = records.front().fields;
    table.headingLine = records.front().line;
    table.records.assign(std::make_move_iterator(records.begin() + 1),
                         std::make_move_iterator(records.end()));
    return table;
}

CsvTable loadCsvFile(const QString& path)
{
    return readCsv(readFileWhole(path), path);
}
