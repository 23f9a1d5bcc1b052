// The plan file: what the writer puts on each line, what the reader makes of it, what a bad file
// and a text the code page cannot hold leave behind.
#include "planbuilder.h"
#include "planfiletesting.h"

#include "calendar/daysoff.h"
#include "calendar/schoolday.h"
#include "core/mirteerror.h"
#include "core/subjects.h"
#include "planfile/codepage.h"
#include "planfile/planfile.h"
#include "planfile/planformat.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"
#include "totals/tally.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray joinLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

QList<QByteArray> byteLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}

int lineCount(const QByteArray& bytes)
{
    return static_cast<int>(bytes.count("\r\n"));
}

// Line numbers of a plan with N holidays: the first line of each part.
struct Layout {
    int holidays;
    int firstPair() const { return 38; }
    int base() const { return 38 + 2 * (holidays + 1); }
    int timetable() const { return base() + 21; }
    int plan() const { return timetable() + 6; }
    int days() const { return plan() + 63; }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Writing and reading back

TEST(PlanFileRoundTrip, WrittenAndReadBackIsTheSamePlanAndTheSameBytes)
{
    const Plan plan = richPlan();
    const QByteArray bytes = serializePlan(plan);
    const Plan back = readPlan(bytes, u"rich.rv"_s);
    expectSamePlan(plan, back);
    EXPECT_EQ(serializePlan(back), bytes);
}

TEST(PlanFileRoundTrip, LineCountIsTheLayoutFormula)
{
    struct Case {
        int addedDaysOff;
        int days;
    };
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{3, 0}, Case{186, 40}}) {
        Plan plan = plainPlan(2004, 1);
        for (int i = 0; i < c.addedDaysOff; ++i)
            addDayOff(plan, QDate(2004, 6, 1).addDays(i));
        for (int i = 0; i < c.days; ++i)
            addDay(plan, QDate(2005, 1, 10).addDays(i), u"国国国国国国国"_s);
        const QByteArray bytes = serializePlan(plan);
        const int n = kFixedHolidayCount + c.addedDaysOff;
        EXPECT_EQ(lineCount(bytes), 37 + 2 * (n + 1) + 21 + 6 + 63 + 5 * c.days) << n << " " << c.days;
        EXPECT_EQ(lineCount(bytes), planFileLineCount(n, c.days));
        EXPECT_EQ(bytes.count('\n'), lineCount(bytes)) << "every line ends with CR LF";
        EXPECT_EQ(readPlan(bytes, u"x.rv"_s).intHolidayCount, n);
    }
}

TEST(PlanFileRoundTrip, ValueFormsOnTheirLines)
{
    const Plan plan = richPlan();
    const QStringList lines = linesOf(serializePlan(plan));
    const Layout at{plan.intHolidayCount};
    EXPECT_EQ(lines[0], u"1333320"_s);
    EXPECT_EQ(lines[3], QString()) << "unset period lengths stay an empty line";
    EXPECT_EQ(lines[6], u" 2001"_s);
    EXPECT_EQ(lines[7], u" 3"_s);
    EXPECT_EQ(lines[8], u"2"_s);
    EXPECT_EQ(lines[9], u"髙橋 美咲"_s);
    EXPECT_EQ(lines.mid(10, 4), (QStringList{u" 4"_s, u" 1"_s, u" 4"_s, u" 4"_s}))
        << "spring vacation 4/1–4/4";
    EXPECT_EQ(lines[34], u"False"_s);
    EXPECT_EQ(lines[36], u" 16"_s);
    // 29 April 2001 is a Sunday: the entry moved to Monday 30 April.
    EXPECT_EQ(lines.mid(37, 2), (QStringList{u" 4"_s, u" 30"_s}));
    // Field blocks are alphabetical: doutoku first, kokugo sixth.
    EXPECT_EQ(lines[at.base() - 1], u"-4 "_s);
    EXPECT_EQ(lines[at.base() - 1 + 5], u" 705 "_s);
    EXPECT_EQ(lines[at.timetable() - 1], u"学国算社体学　"_s);
    EXPECT_EQ(lines[at.plan() - 1 + 5], u" 247 "_s);
    EXPECT_EQ(lines[at.plan() - 1 + 21 + 19], u" 5 "_s) << "term 2 yobi";
    EXPECT_EQ(lines.mid(at.days() - 1, 5),
              (QStringList{u" 4"_s, u" 5"_s, u"　行学　　　　"_s, u"始業式"_s, u"False"_s}));
}

TEST(PlanFileRoundTrip, NewPlanWritesFourteenHolidaysAndFifteenPairs)
{
    const Plan plan = plainPlan(2000, 2);
    const QStringList lines = linesOf(serializePlan(plan));
    EXPECT_EQ(lines[36], u" 14"_s);
    // Slot 14 was never used: the zero date, month 12 and day 30.
    EXPECT_EQ(lines.mid(37 + 28, 2), (QStringList{u" 12"_s, u" 30"_s}));
    EXPECT_EQ(lines[37 + 30], u" 0 "_s) << "the base block follows the fifteenth pair";

    const Plan back = readPlan(serializePlan(plan), u"new.rv"_s);
    EXPECT_EQ(back.intHolidayCount, 14);
    EXPECT_EQ(back.dateHoliday[14], QDate(2000, 12, 30));
    // Beyond the count it is no day off: a plan without a winter vacation still has lessons then.
    Plan open = readPlan(serializePlan(plan), u"new.rv"_s);
    open.dateWinterFrom = QDate(2000, 12, 31);
    open.dateWinterTo = zeroDate();
    EXPECT_TRUE(IsSchoolDay(open, QDate(2000, 12, 29)) && IsSchoolDay(open, QDate(2000, 12, 30)));
}

TEST(PlanFileRoundTrip, EmptyTextsAndWithdrawnDaysComeBack)
{
    Plan plan = plainPlan(2001, 3);
    for (auto& lengths : plan.strTimeCredit)
        lengths.clear();
    plan.strClass.clear();
    addDay(plan, QDate(2001, 10, 15), u"国国国国国国国"_s, {}, true);
    addDay(plan, QDate(2001, 10, 16), u"国国国国国国国"_s, {});
    const QByteArray bytes = serializePlan(plan);
    const QStringList lines = linesOf(bytes);
    EXPECT_EQ(lines.last(), u"False"_s);
    EXPECT_EQ(lines[lines.size() - 6], u"True"_s) << "the withdrawn day keeps its record";
    EXPECT_EQ(lines[lines.size() - 7], QString()) << "an empty event is an empty line";

    Plan back = readPlan(bytes, u"x.rv"_s);
    for (std::size_t d = 0; d < 6; ++d)
        EXPECT_TRUE(back.strTimeCredit[d].isEmpty());
    const RivoDayTime* withdrawn = back.objDayChain->objNextDay.get();
    ASSERT_NE(withdrawn, nullptr);
    EXPECT_TRUE(withdrawn->boolNowPlanning);
    EXPECT_TRUE(withdrawn->strComment.isEmpty());
    EXPECT_FALSE(back.objDayChain->searchDay(QDate(2001, 10, 15))) << "a withdrawn day is not registered";
    EXPECT_TRUE(back.objDayChain->searchDay(QDate(2001, 10, 16)));
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(PlanFileReader, RebuildsWhatTheFileDoesNotHold)
{
    const Plan back = readPlan(serializePlan(richPlan()), u"rich.rv"_s);
    // Days: weekday 0 = Sunday, day-of-year of the date's own calendar year, registered.
    const RivoDayTime* january = back.objDayChain->objNextDay->objNextDay->objNextDay->objNextDay.get();
    ASSERT_EQ(january->dateThisDay, QDate(2002, 1, 15));
    EXPECT_EQ(january->intWeekName, 2);
    EXPECT_EQ(january->intThisDay, 15);
    EXPECT_TRUE(january->boolWorkDay);
    EXPECT_EQ(back.dateHoliday[15], QDate(2002, 2, 12));
    // Timetable totals from the lengths: Monday 学(1) 国(3) 算(3) 社(3) 体(3) 学(2), Thursday none.
    const UnitCounts week = weekTimetableTotals(back);
    EXPECT_EQ(week.gakkyuukatsudou, 3);
    EXPECT_EQ(week.rika, 3) << "Tuesday's 理 only; Thursday has no lengths";
    // The plan year is summed; a term's stored subtotal is kept as it was.
    EXPECT_EQ(back.objYearPlan->kokugo, 705);
    EXPECT_EQ(back.objYearPlan->KyoukaSyoukei, 705);
    EXPECT_EQ(back.objYearPlan->terms()[2]->KyoukaSyoukei, 999);
    EXPECT_EQ(back.objYearPlan->SouJisuu, 710);
}

TEST(PlanFileReader, AcceptsLineFeedsLooseSpacesAndNoFinalLineEnd)
{
    const Plan plan = richPlan();
    const QByteArray crlf = serializePlan(plan);
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray spaced = crlf;
    spaced.replace("\r\n 2001\r\n", "\r\n  +2001\t \r\n").replace("\r\n 705 \r\n", "\r\n705\r\n");
    for (const QByteArray& bytes : {lf, crlf.chopped(2), lf.chopped(1), spaced}) {
        const Plan back = readPlan(bytes, u"x.rv"_s);
        expectSamePlan(plan, back);
        EXPECT_EQ(serializePlan(back), crlf) << "the writer always uses its own forms";
    }
}

TEST(PlanFileReader, BlocksOutOfOrderAndRepeatedDatesKeepTheListInOrder)
{
    Plan plan = plainPlan(2001, 3);
    addDay(plan, QDate(2001, 10, 15), u"算算算算算算算"_s, u"15"_s);
    addDay(plan, QDate(2001, 10, 16), u"国国国国国国国"_s, u"16"_s);
    QList<QByteArray> lines = byteLines(serializePlan(plan));
    // Then: 15 October again, 16 October (the last) again, 14 October, 17 October.
    auto block = [&](int day, const char* event) {
        lines << " 10" << QByteArray(" ") + QByteArray::number(day) << cp932(u"体体体体体体体"_s) << event
              << "False";
    };
    block(15, "15b");
    block(16, "16b");
    block(14, "14");
    block(17, "17");
    const Plan back = readPlan(joinLines(lines), u"x.rv"_s);
    QStringList order;
    for (const RivoDayTime* d = back.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        order << u"%1:%2"_s.arg(d->dateThisDay.day()).arg(d->strComment);
    EXPECT_EQ(order, (QStringList{u"14:14"_s, u"15:15b"_s, u"16:16b"_s, u"17:17"_s}));
}

TEST(PlanFileReader, HandWrittenFileReadsAsTheGrammarSays)
{
    QFile f(QStringLiteral(MIRTE_SOURCE_DIR "/tests/data/hand-2004.rv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Plan s = readPlan(f.readAll(), f.fileName());
    EXPECT_EQ(s.intYear, 2004);
    EXPECT_EQ(s.intGrade, 4);
    EXPECT_EQ(s.strClass, u"3"_s);
    EXPECT_EQ(s.strTeacher, u"佐藤 一郎"_s);
    EXPECT_EQ(s.dateWinterTo, QDate(2005, 1, 7));
    EXPECT_TRUE(s.boolSatAllOff);
    EXPECT_EQ(s.intHolidayCount, 15);
    EXPECT_EQ(s.dateHoliday[4], QDate(2004, 7, 19));
    EXPECT_EQ(s.dateHoliday[14], QDate(2004, 6, 18));
    EXPECT_EQ(s.objYearBase->kokugo, 705);
    EXPECT_EQ(s.objYearPlan->sannsuu, 450);
    EXPECT_EQ(weekTimetableTotals(s).kokugo, 6) << "Monday 1333330 with 国 in periods 1 and 3";
    ASSERT_EQ(countDays(*s.objDayChain), 2);
    const RivoDayTime* day = s.objDayChain->objNextDay.get();
    EXPECT_EQ(day->dateThisDay, QDate(2004, 4, 12));
    EXPECT_EQ(day->strComment, u"始業式"_s);
    EXPECT_EQ(day->objNextDay->dateThisDay, QDate(2005, 3, 1));
    EXPECT_TRUE(day->objNextDay->boolNowPlanning);
}

TEST(PlanFileReader, EveryKeptPlanResavesByteForByte)
{
    // The example was written by the program; the hand-written file, with LF line ends, comes back
    // with CR LF.
    const struct {
        const char* path;
        bool handWritten;
    } files[] = {{MIRTE_SOURCE_DIR "/examples/sample.rv", false},
                 {MIRTE_SOURCE_DIR "/tests/data/hand-2004.rv", true}};
    for (const auto& file : files) {
        QFile f(QString::fromUtf8(file.path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.path;
        const QByteArray bytes = f.readAll();
        QByteArray expected = bytes;
        if (file.handWritten)
            expected.replace("\n", "\r\n");
        EXPECT_EQ(serializePlan(readPlan(bytes, f.fileName())), expected) << file.path;
    }
}

TEST(PlanFileReader, AnOlderPlanGetsTheLawsRestDaysWithoutChangingItsFile)
{
    // A plan of 2009 as the program wrote it before: 3 May, a Sunday, moved onto 4 May only.
    Plan old = plainPlan(2009, 2);
    old.dateHoliday[1] = QDate(2009, 5, 4);
    const QByteArray bytes = serializePlan(old);

    const Plan read = readPlan(bytes, u"2009.rv"_s);
    EXPECT_EQ(read.dateHoliday[1], QDate(2009, 5, 4)) << "the entry stays as stored";
    EXPECT_FALSE(IsSchoolDay(read, QDate(2009, 5, 6))) << "振替休日 of 憲法記念日";
    EXPECT_FALSE(IsSchoolDay(read, QDate(2009, 9, 22))) << "国民の休日";
    EXPECT_TRUE(IsSchoolDay(read, QDate(2009, 9, 24)));
    EXPECT_EQ(serializePlan(read), bytes);
}

// Every field of every block holds a value of its own in this hand-written file: position k of the
// base block holds k, of the three plan blocks 100 + k, 200 + k and 300 + k. The order below is the
// one docs/plan-file.md gives; a field read from or written to another position shows at once.
TEST(PlanFileReader, EachOfTheTwentyOneFieldsHasItsOwnPosition)
{
    const Units UnitCounts::*const order[21] = {
        &UnitCounts::doutoku,  &UnitCounts::gakkougyouji,  &UnitCounts::gakkyuukatsudou,
        &UnitCounts::jidoukai, &UnitCounts::katei,         &UnitCounts::kokugo,
        &UnitCounts::kurabu,   &UnitCounts::KyoukaSyoukei, &UnitCounts::onngaku,
        &UnitCounts::rika,     &UnitCounts::sannsuu,       &UnitCounts::seikatsu,
        &UnitCounts::sougou,   &UnitCounts::SouJisuu,      &UnitCounts::SouJyugyouJisuu,
        &UnitCounts::syakai,   &UnitCounts::taiiku,        &UnitCounts::TokkatsuSyoukei,
        &UnitCounts::uchikiri, &UnitCounts::yobi,          &UnitCounts::zukou,
    };
    QFile f(QStringLiteral(MIRTE_SOURCE_DIR "/tests/data/fields-2004.rv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const Plan s = readPlan(bytes, f.fileName());
    const auto terms = s.objYearPlan->terms();
    const UnitCounts* blocks[4] = {s.objYearBase.get(), terms[0], terms[1], terms[2]};
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < 21; ++k)
            EXPECT_EQ(blocks[b]->*order[k], 100 * b + k + 1) << "block " << b << ", position " << k + 1;
    EXPECT_EQ(serializePlan(s), bytes) << "written back in the same order";
}

// Fixed bytes to fixed code points, both ways, from the Windows code page 932 table. A row's bytes
// stand for the teacher's name; what the writer gives back is the third column.
TEST(PlanFileCodePage, BytesReadAndWrittenAsTheCodePageTableSays)
{
    const struct {
        const char* name;
        QByteArray bytes;
        char32_t codePoint;
        QByteArray written;
    } table[] = {
        {"NEC special ①", "\x87\x40", U'\u2460', "\x87\x40"},
        {"NEC special ㈱", "\x87\x8A", U'\u3231', "\x87\x8A"},
        {"NEC special №", "\x87\x82", U'\u2116', "\x87\x82"},
        {"NEC special ≒, written as in JIS X 0208", "\x87\x90", U'\u2252', "\x81\xE0"},
        {"NEC-selected IBM 纊, written in the IBM form", "\xED\x40", U'\u7E8A', "\xFA\x5C"},
        {"NEC-selected IBM 褜", "\xED\x41", U'\u891C', "\xFA\x5D"},
        {"NEC-selected IBM ⅰ", "\xEE\xEF", U'\u2170', "\xFA\x40"},
        {"NEC-selected IBM ＂", "\xEE\xFC", U'\uFF02', "\xFA\x57"},
        {"NEC-selected IBM ￢, written as in JIS X 0208", "\xEE\xF9", U'\uFFE2', "\x81\xCA"},
        {"IBM ⅰ", "\xFA\x40", U'\u2170', "\xFA\x40"},
        {"IBM 纊", "\xFA\x5C", U'\u7E8A', "\xFA\x5C"},
        {"IBM ￤", "\xFA\x55", U'\uFFE4', "\xFA\x55"},
        {"IBM 黑, the last", "\xFC\x4B", U'\u9ED1', "\xFC\x4B"},
        {"IBM ㈱, written in the NEC form", "\xFA\x58", U'\u3231', "\x87\x8A"},
        {"IBM Ⅰ, written in the NEC form", "\xFA\x4A", U'\u2160', "\x87\x54"},
        {"IBM ∵, written as in JIS X 0208", "\xFA\x5B", U'\u2235', "\x81\xE6"},
        {"half-width ｡", "\xA1", U'\uFF61', "\xA1"},
        {"half-width ｱ", "\xB1", U'\uFF71', "\xB1"},
        {"half-width ﾟ", "\xDF", U'\uFF9F', "\xDF"},
        {"user-defined, first", "\xF0\x40", U'\uE000', "\xF0\x40"},
        {"user-defined, last", "\xF9\xFC", U'\uE757', "\xF9\xFC"},
        {"～", "\x81\x60", U'\uFF5E', "\x81\x60"},
        {"backslash", "\x5C", U'\\', "\x5C"},
        {"tilde", "\x7E", U'~', "\x7E"},
        {"control 0x1A", "\x1A", U'\x1A', "\x1A"},
        {"control 0x1C", "\x1C", U'\x1C', "\x1C"},
        {"control 0x7F", "\x7F", U'\x7F', "\x7F"},
    };
    QList<QByteArray> lines = byteLines(serializePlan(plainPlan(2001, 3)));
    for (const auto& row : table) {
        lines[9] = "a" + row.bytes + "b"; // the teacher, between two letters
        const Plan s = readPlan(joinLines(lines), u"x.rv"_s);
        const QList<uint> codePoints = s.strTeacher.toUcs4();
        EXPECT_EQ(codePoints, (QList<uint>{U'a', static_cast<uint>(row.codePoint), U'b'})) << row.name;
        EXPECT_EQ(byteLines(serializePlan(s))[9], "a" + row.written + "b") << row.name;
    }
}

// The reader keeps one decoder per thread: a refused byte sequence, or a lead byte cut off at the end
// of a line, leaves nothing behind for the next file.
TEST(PlanFileCodePage, NothingCarriesOverFromARefusedText)
{
    QList<QByteArray> lines = byteLines(serializePlan(plainPlan(2001, 3)));
    for (const QByteArray& bad : {QByteArray("\x81\x20"), QByteArray("a\x82")}) {
        lines[9] = bad;
        EXPECT_THROW(readPlan(joinLines(lines), u"bad.rv"_s), PlanFileError) << bad.toHex().constData();
        lines[9] = "\xFB\xFC\x8B\xB4"; // 髙橋
        EXPECT_EQ(readPlan(joinLines(lines), u"good.rv"_s).strTeacher, u"髙橋"_s) << bad.toHex().constData();
    }
}

// A grade the wizard does not offer is taken as not chosen, as the class page shows it; the rest of
// the plan is read as usual.
TEST(PlanFileReader, GradeOutsideOneToSixIsNotChosen)
{
    QList<QByteArray> lines = byteLines(serializePlan(richPlan()));
    for (const QByteArray grade : {QByteArray(" 7"), QByteArray("-1"), QByteArray(" 32767")}) {
        lines[7] = grade;
        const Plan back = readPlan(joinLines(lines), u"x.rv"_s);
        EXPECT_EQ(back.intGrade, 0) << grade.constData();
        EXPECT_EQ(back.strTeacher, u"髙橋 美咲"_s);
        EXPECT_EQ(byteLines(serializePlan(back))[7], QByteArray(" 0"));
    }
}

// One malformed file per row: the line the reader names, a word of its message.
TEST(PlanFileReader, MalformedFilesNameTheirLine)
{
    Plan plan = plainPlan(2001, 3);
    addDay(plan, QDate(2001, 10, 15), u"国国国国国国国"_s);
    addDay(plan, QDate(2001, 10, 16), u"国国国国国国国"_s);
    const QList<QByteArray> good = byteLines(serializePlan(plan));
    const Layout at{14};
    ASSERT_EQ(good.size(), at.days() + 9);

    using Edit = std::function<void(QList<QByteArray>&)>;
    auto set = [](int line, QByteArray text) -> Edit {
        return [=](QList<QByteArray>& l) { l[line - 1] = text; };
    };
    auto keep = [](int lines) -> Edit { return [=](QList<QByteArray>& l) { l = l.mid(0, lines); }; };
    struct Case {
        const char* name;
        Edit edit;
        int line;
        const char16_t* word;
    };
    const Case cases[] = {
        {"empty file", keep(0), 1, u"計画ファイルではありません。ファイルが空です。"},
        {"cut in the header", keep(36), 37, u"休日の数"},
        {"cut in the holiday pairs", keep(50), 51, u"休日"},
        {"cut in the plan", keep(at.plan() + 10), at.plan() + 11, u"1学期の計画"},
        {"year not a number", set(7, cp932(u"2001年"_s)), 7,
         u"計画ファイルではありません。年度「2001年」は数値として読めません。"},
        {"year out of range", set(7, " 99"), 7, u"年度"},
        {"full-width digits", set(8, cp932(u"３"_s)), 8, u"数値として読めません"},
        {"month 13", set(11, " 13"), 11, u"1～12"},
        {"31 April", set(14, " 31"), 14, u"日付になりません"},
        {"day not a number", set(14, ""), 14, u"数値として読めません"},
        {"holiday count above 200", set(37, " 201"), 37, u"0～200"},
        {"negative holiday count", set(37, "-1"), 37, u"0～200"},
        {"30 February as a day off",
         [](QList<QByteArray>& l) {
             l[37] = " 2";
             l[38] = " 30";
         },
         39, u"日付になりません"},
        {"unit count above 16 bits", set(at.base() + 3, " 32768 "), at.base() + 3, u"範囲"},
        {"unit count with a point", set(at.plan() + 5, " 32.1 "), at.plan() + 5, u"数値として読めません"},
        {"29 February 2002",
         [&](QList<QByteArray>& l) {
             l[at.days() + 4] = " 2";
             l[at.days() + 5] = " 29";
         },
         at.days() + 6, u"日付になりません"},
        // The first line that is missing is named, not the block's first.
        {"day block cut short", keep(at.days() + 7), at.days() + 8,
         u"5行のうち3行しかなく、日の記録の行事の行"},
        {"a line missing in the last block", [](QList<QByteArray>& l) { l.removeAt(l.size() - 2); },
         at.days() + 9, u"5行のうち4行しかなく、日の記録の取消の行"},
        {"more than 3001 lines",
         [](QList<QByteArray>& l) {
             while (l.size() < 3002)
                 l << " 10"
                   << " 17" << cp932(u"国"_s) << ""
                   << "False";
         },
         3002, u"3001"},
        {"byte that is no CP932", set(10, "\x81\x20"), 10, u"CP932"},
        {"lead byte without its trail", set(9, "\x82"), 9, u"CP932"},
        {"carriage return inside a line", set(10, "a\rb"), 10, u"CR"},
        // The value that takes the year's sum out of range: its line, term and subject.
        {"plan year beyond 16 bits",
         [&](QList<QByteArray>& l) {
             l[at.plan() - 1 + 5] = " 20000 ";
             l[at.plan() - 1 + 21 + 5] = " 20000 ";
         },
         at.plan() + 21 + 5, u"2学期の計画の国語「20000」で、年間計画の国語（3学期の合計）が範囲"},
        {"plan year subtotal beyond 16 bits",
         [&](QList<QByteArray>& l) {
             l[at.plan() - 1 + 5] = " 20000 ";       // term 1 kokugo
             l[at.plan() - 1 + 21 + 10] = " 20000 "; // term 2 sannsuu
         },
         at.plan() + 21 + 10, u"2学期の計画の算数「20000」で、年間計画の教科小計が範囲"},
        // Files that are no plan at all say so, with the line where that shows.
        {"binary file", set(40, QByteArray("\x89PNG\0\x1a", 6)), 40,
         u"計画ファイルではありません。文字ではないバイト（0x00）"},
        {"a list of another program",
         [](QList<QByteArray>& l) {
             l = {cp932(u"名前,学年,組"_s), cp932(u"山田,3,2"_s)};
         },
         1, u"計画ファイルではありません。月曜日の時限の長さ「名前,学年,組」は数字の並びではありません。"},
        {"text that is no CP932 at the start", set(2, "\x80"), 2, u"計画ファイルではありません。シフトJIS"},
        {"timetable beyond 16 bits",
         [&](QList<QByteArray>& l) {
             l[0] = QByteArray(4000, '9');
             l[at.timetable() - 1] = cp932(QString(4000, u'国'));
         },
         at.timetable(), u"週時間割"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        c.edit(lines);
        const QByteArray bytes = joinLines(lines);
        try {
            readPlan(bytes, u"bad.rv"_s);
            ADD_FAILURE() << c.name << ": read without complaint";
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name << ": " << e.description().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.word)))
                << c.name << ": " << e.message().toStdString();
            EXPECT_EQ(e.file(), u"bad.rv"_s);
            EXPECT_TRUE(e.description().startsWith(u"bad.rv:%1: "_s.arg(c.line))) << c.name;
        }

        // Opened from disk, the same file fails at the same line.
        const QString path = dir.filePath(u"bad.rv"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            LoadPlanFile(path);
            ADD_FAILURE() << c.name << ": opened without complaint";
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Inputs kept from fuzzing: whatever the bytes, either a PlanFileError inside the file, or a plan that
// writes back and reads to the same bytes again.

TEST(PlanFileFuzzRegressions, EveryKeptInputEndsCleanly)
{
    const QDir dir(QStringLiteral(MIRTE_SOURCE_DIR "/tests/data/fuzz"));
    const QStringList names = dir.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        try {
            const Plan plan = readPlan(bytes, name);
            const QByteArray written = serializePlan(plan);
            EXPECT_EQ(serializePlan(readPlan(written, name)), written) << name.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_GE(e.line(), 1) << name.toStdString();
            EXPECT_LE(e.line(), kMaxPlanFileLines + 1) << name.toStdString();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Texts the windows and sheets can show

// The class, the teacher and an event end where the sheets stop showing them; a longer one (a
// 10 MB teacher line that made every sheet and summary huge) is a bad file, named by its line.
TEST(PlanFileReader, TextsLongerThanTheWindowsShowAreRefusedWithTheirLine)
{
    Plan plan = plainPlan(2026, 4);
    plan.strClass = u"ひまわり"_s;
    plan.strTeacher = u"山田　太郎・佐藤　花子"_s; // two teachers, full names with spaces
    addDay(plan, QDate(2027, 3, 10), u"国算社理体音　"_s, u"６年生を送る会・卒業式予行"_s);
    const QByteArray good = serializePlan(plan);
    expectSamePlan(plan, readPlan(good, u"x.rv"_s));

    const QList<QByteArray> lines = byteLines(good);
    const int eventLine = static_cast<int>(lines.size()) - 1; // the last block's fourth line
    const struct {
        const char* what;
        int line;
        int longest;
        const char16_t* name;
    } cases[] = {
        {"class", 9, kMaxClassLength, u"学級"},
        {"teacher", 10, kMaxTeacherLength, u"担任"},
        {"event", eventLine, kMaxEventLength, u"日の記録の行事"},
    };
    for (const auto& c : cases) {
        QList<QByteArray> edited = lines;
        edited[c.line - 1] = cp932(QString(c.longest, u'あ'));
        EXPECT_NO_THROW(readPlan(joinLines(edited), u"x.rv"_s)) << c.what << " at its longest";
        edited[c.line - 1] = cp932(QString(c.longest + 1, u'あ'));
        try {
            readPlan(joinLines(edited), u"x.rv"_s);
            ADD_FAILURE() << c.what << ": read one character too long";
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.what;
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf16(c.name))) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(
                u"は長すぎます（%1文字。%2文字までです）。"_s.arg(c.longest + 1).arg(c.longest)))
                << e.message().toStdString();
        }
    }

    // The case that was seen: a teacher line of 10 MB.
    QList<QByteArray> huge = lines;
    huge[9] = QByteArray(10 * 1024 * 1024, 'a');
    try {
        readPlan(joinLines(huge), u"x.rv"_s);
        ADD_FAILURE() << "read a 10 MB teacher";
    } catch (const PlanFileError& e) {
        EXPECT_EQ(e.line(), 10);
    }

    // What could not be read again is not written either.
    plan.strTeacher = QString(kMaxTeacherLength + 1, u'山');
    try {
        serializePlan(plan);
        ADD_FAILURE() << "wrote a teacher the reader refuses";
    } catch (const PlanFileError& e) {
        EXPECT_TRUE(e.message().startsWith(u"担任が長すぎます"_s)) << e.message().toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// A plan saved again by a text editor in UTF-8

namespace {

QByteArray utf8Of(const QByteArray& codePageBytes)
{
    return decodeCodePage(codePageBytes).value().toUtf8();
}

// The teacher read from `bytes`, or the refusal: never another name.
QString teacherOrRefusal(const QByteArray& bytes)
{
    try {
        return readPlan(bytes, u"x.rv"_s).strTeacher;
    } catch (const PlanFileError& e) {
        return u"refused at %1: %2"_s.arg(e.line()).arg(e.message());
    }
}

} // namespace

// A UTF-8 file reads as its texts, and saves back in CP932; a CP932 file is never taken for UTF-8.
// Names whose UTF-8 bytes are CP932 as well (佐藤 reads 菴占陸 so) are told apart by the subject
// lines, which only a plan's own initials fill.
TEST(PlanFileReader, APlanSavedAsUtf8ReadsAsItsTextsNeverGarbled)
{
    const QString names[] = {u"佐藤"_s, u"髙橋"_s, u"渡邉"_s, u"①"_s, u"山田　太郎"_s, u"ﾔﾏﾀﾞ"_s};
    for (const QString& name : names) {
        Plan plan = plainPlan(2026, 4);
        plan.strTeacher = name;
        setTimetable(plan, {u"　国算社理体　"_s, {}, {}, {}, {}, {}});
        addDay(plan, QDate(2026, 4, 6), u"　国算社理体　"_s, u"始業式"_s);
        const QByteArray codePage = serializePlan(plan);
        EXPECT_EQ(readPlan(codePage, u"x.rv"_s).strTeacher, name);
        const QByteArray utf8 = utf8Of(codePage);
        ASSERT_NE(utf8, codePage);
        for (const QByteArray& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
            const Plan back = readPlan(bytes, u"x.rv"_s);
            EXPECT_EQ(back.strTeacher, name);
            EXPECT_EQ(back.objDayChain->objNextDay->strComment, u"始業式"_s);
            EXPECT_EQ(serializePlan(back), codePage) << "saved in CP932 again";
        }

        // Without a timetable or a day, nothing but the names tells the encodings apart: a CP932
        // file reads as CP932, a UTF-8 one reads right or is refused, never garbled.
        const Plan bare = plainPlan(2026, 4);
        Plan named = plainPlan(2026, 4);
        named.strTeacher = name;
        const QByteArray bareCodePage = serializePlan(named);
        ASSERT_NE(bareCodePage, serializePlan(bare));
        EXPECT_EQ(teacherOrRefusal(bareCodePage), name);
        const QString fromUtf8 = teacherOrRefusal(utf8Of(bareCodePage));
        if (fromUtf8 != name) {
            EXPECT_TRUE(
                fromUtf8.startsWith(u"refused at 10: この行はシフトJIS（CP932）なら"_s) &&
                fromUtf8.contains(
                    u"UTF-8 なら「%1」と読めて、どちらで書かれたファイルか決められません。"_s.arg(name)))
                << name.toStdString() << ": " << fromUtf8.toStdString();
        }
    }
    // The name of the report: its UTF-8 bytes are CP932 too, and refused rather than shown so.
    Plan sato = plainPlan(2026, 4);
    sato.strTeacher = u"佐藤"_s;
    EXPECT_TRUE(teacherOrRefusal(utf8Of(serializePlan(sato))).contains(u"「菴占陸」"_s));

    // The other way round: ﾃｽ in CP932 (C3 BD) is valid UTF-8 (ý). With subject lines it is CP932;
    // without, it is refused, never read as ý.
    Plan halfWidth = plainPlan(2026, 4);
    halfWidth.strTeacher = u"ﾃｽ"_s;
    ASSERT_TRUE(QUtf8StringView(cp932(halfWidth.strTeacher)).isValidUtf8());
    EXPECT_TRUE(teacherOrRefusal(serializePlan(halfWidth)).startsWith(u"refused at 10: "_s));
    setTimetable(halfWidth, {u"　国算社理体　"_s, {}, {}, {}, {}, {}});
    EXPECT_EQ(teacherOrRefusal(serializePlan(halfWidth)), u"ﾃｽ"_s);

    // A character CP932 does not have could never be saved again: refused with its line.
    Plan emoji = plainPlan(2026, 4);
    addDay(emoji, QDate(2026, 4, 6), u"　国算社理体　"_s, u"遠足"_s);
    QByteArray bytes = utf8Of(serializePlan(emoji));
    bytes.replace(u"遠足"_s.toUtf8(), u"遠足😀"_s.toUtf8());
    const int eventLine = lineCount(bytes) - 1;
    EXPECT_EQ(teacherOrRefusal(bytes),
              u"refused at %1: 「😀」（U+1F600）はシフトJIS（CP932）にない文字なので読み込めません。"_s.arg(
                  eventLine));
}
