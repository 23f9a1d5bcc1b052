// The CSV reader: quoted fields as spreadsheets write them, the three encodings a teacher's file
// comes in, headings found by name, and the line each record and each fault is named by.
#include "planfile/csvreader.h"

#include "core/mirteerror.h"
#include "planfile/codepage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CsvReader, QuotedFieldsLineEndsAndLineNumbers)
{
    // A quoted field with a comma, a doubled quote and a line break; CR LF and LF; a blank line and a
    // row of empty fields left out; the last line without its end.
    const QByteArray bytes = "日付,区分,内容\r\n"
                             "2026/10/2,行事,\"運動会,雨天は5日\"\r\n"
                             "\r\n"
                             ",,\n"
                             "2026/11/4,行事,\"「\"\"秋\"\"の\n遠足」\"\n"
                             "2026/12/1,休業日,開校記念日";
    const CsvTable table = readCsv(bytes, u"a.csv"_s);
    EXPECT_EQ(table.headings, (QStringList{u"日付"_s, u"区分"_s, u"内容"_s}));
    EXPECT_EQ(table.headingLine, 1);
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[0].line, 2);
    EXPECT_EQ(table.records[0].fields[2], u"運動会,雨天は5日"_s);
    EXPECT_EQ(table.records[1].line, 5);
    EXPECT_EQ(table.records[1].fields[2], u"「\"秋\"の\n遠足」"_s);
    EXPECT_EQ(table.records[2].line, 7) << "the line after a quoted line break counts";
    EXPECT_EQ(table.column(u"内容"_s), 2);
    EXPECT_EQ(table.column(u"時限"_s), -1);
    EXPECT_EQ(CsvTable::field(table.records[2], 3), QString()) << "a short record reads empty";
}

TEST(CsvReader, Utf8WithAndWithoutMarkAndCodePage)
{
    const QString text = u"日付,区分,内容\r\n2026/4/30,休業日,髙﨑先生の①～\r\n"_s;
    const QByteArray utf8 = text.toUtf8();
    const QByteArray cp932 = *encodeCodePage(text);
    for (const QByteArray& bytes : {utf8, "\xEF\xBB\xBF" + utf8, cp932}) {
        const CsvTable table = readCsv(bytes, u"a.csv"_s);
        EXPECT_EQ(table.headings.value(0), u"日付"_s) << "the mark is no part of the first heading";
        ASSERT_EQ(table.records.size(), 1u);
        EXPECT_EQ(table.records[0].fields[2], u"髙﨑先生の①～"_s);
    }
}

TEST(CsvReader, FaultsNameTheirLine)
{
    const struct {
        QByteArray bytes;
        int line;
    } cases[] = {
        {"a,b\n1,x\"y\"\n", 2},        // a quote inside an unquoted field
        {"a,b\n1,\"x\"y\n", 2},        // text after the closing quote
        {"a,b\n1,2\n3,\"open\n\n", 3}, // a quoted field that never ends
        {"a,b\n1,2\nx\xFF\n", 3},      // neither UTF-8 nor the code page
        {"\xEF\xBB\xBF"
         "a,b\n1,\x82\xA0\n",
         2},     // a mark, then code-page bytes
        {"", 1}, // no heading
    };
    for (const auto& c : cases) {
        try {
            readCsv(c.bytes, u"a.csv"_s);
            ADD_FAILURE() << "read: " << c.bytes.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.bytes.toStdString() << ": " << e.description().toStdString();
            EXPECT_EQ(e.file(), u"a.csv"_s);
        }
    }
}
