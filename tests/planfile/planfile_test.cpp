// The plan file: what the writer puts on each line, what the reader makes of it, and what a bad
// file, a text the code page cannot hold or a failed save leave behind.
#include "planbuilder.h"

#include "calendar/schoolday.h"
#include "core/mirteerror.h"
#include "core/subjects.h"
#include "planfile/codepage.h"
#include "planfile/planfile.h"
#include "planfile/planformat.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"
#include "totals/tally.h"
#include "totals/yeartotals.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A plan with something in every part of the file: Thursday's lengths left unset, days off added
// in two terms, base and plan hours, a withdrawn day, an empty event and characters only the
// Windows code page has.
AppState richPlan()
{
    AppState s = makePlan(2001, 3);
    s.strClass = u"2"_s;
    s.strTeacher = u"髙橋 美咲"_s;
    s.strTimeCredit[3].clear();
    setTimetable(s, {u"学国算社体学　"_s, u"国国算理音図　"_s, u"算国社算体道　"_s, u"　国算理図総　"_s,
                     u"国国社算音総　"_s, u"　国体　　　　"_s});
    addDayOff(s, QDate(2001, 5, 21));
    addDayOff(s, QDate(2002, 2, 12));
    s.objYearBase->kokugo = 705;
    s.objYearBase->doutoku = -4; // typed as minus 1.1
    s.objYearBase->recomputeSubtotals();
    auto terms = s.objYearPlan->terms();
    terms[0]->kokugo = 247;
    terms[1]->kokugo = 282;
    terms[2]->kokugo = 176;
    terms[1]->yobi = 5;
    terms[2]->KyoukaSyoukei = 999; // stored as typed, never recomputed by the reader
    calculate(*s.objYearPlan);
    addDay(s, QDate(2001, 4, 5), u"　行学　　　　"_s, u"始業式"_s);
    addDay(s, QDate(2001, 4, 23), u"学国算社切切　"_s, u"家庭訪問"_s);
    addDay(s, QDate(2001, 7, 18), u"国国算理音図　"_s, {}, true);
    addDay(s, QDate(2002, 1, 15), u"国国算理音図　"_s, u"①～Ⅰ﨑"_s);
    addDay(s, QDate(2002, 3, 18), u"算国社算体道　"_s);
    return s;
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = decodeCodePage(bytes).value().split(u"\r\n"_s);
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends with CR LF";
    lines.removeLast();
    return lines;
}

void expectSameCounts(const UnitCounts& a, const UnitCounts& b, const char* what)
{
    for (Field f : kAllFields)
        EXPECT_EQ(a[f], b[f]) << what << " " << fieldName(f).toStdString();
}

// Everything the file stores, and what the reader rebuilds from it.
void expectSamePlan(const AppState& a, const AppState& b)
{
    for (std::size_t d = 0; d < 6; ++d)
        EXPECT_EQ(a.strTimeCredit[d], b.strTimeCredit[d]) << "strTimeCredit " << d;
    EXPECT_EQ(a.intYear, b.intYear);
    EXPECT_EQ(a.intGrade, b.intGrade);
    EXPECT_EQ(a.strClass, b.strClass);
    EXPECT_EQ(a.strTeacher, b.strTeacher);
    for (const CalendarDateSlot& slot : kCalendarDates) {
        EXPECT_EQ(a.*slot.date, b.*slot.date);
        EXPECT_EQ(a.*slot.dayOfYear, b.*slot.dayOfYear);
    }
    EXPECT_EQ(a.boolSat2nd4thOff, b.boolSat2nd4thOff);
    EXPECT_EQ(a.boolSatAllOff, b.boolSatAllOff);
    ASSERT_EQ(a.intHolidayCount, b.intHolidayCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.intHolidayCount); ++i) {
        EXPECT_EQ(a.dateHoliday[i], b.dateHoliday[i]) << "holiday " << i;
        EXPECT_EQ(a.intHoliday[i], b.intHoliday[i]) << "holiday " << i;
    }
    expectSameCounts(*a.objYearBase, *b.objYearBase, "base");
    const RivoDayTime* da = a.objWeekTimetable->objFirstDay;
    const RivoDayTime* db = b.objWeekTimetable->objFirstDay;
    for (int d = 0; d < 6; ++d, da = da->objNextDay.get(), db = db->objNextDay.get())
        EXPECT_EQ(da->strSubject, db->strSubject) << "timetable " << d;
    expectSameCounts(*a.objWeekTimetable, *b.objWeekTimetable, "timetable");
    for (int t = 0; t < 3; ++t)
        expectSameCounts(*a.objYearPlan->terms()[t], *b.objYearPlan->terms()[t], "plan term");
    expectSameCounts(*a.objYearPlan, *b.objYearPlan, "plan year");
    ASSERT_EQ(countDays(*a.objDayChain), countDays(*b.objDayChain));
    da = a.objDayChain->objNextDay.get();
    db = b.objDayChain->objNextDay.get();
    for (; da; da = da->objNextDay.get(), db = db->objNextDay.get()) {
        EXPECT_EQ(da->dateThisDay, db->dateThisDay);
        EXPECT_EQ(da->intThisDay, db->intThisDay);
        EXPECT_EQ(da->intWeekName, db->intWeekName);
        EXPECT_EQ(da->strSubject, db->strSubject);
        EXPECT_EQ(da->strComment, db->strComment);
        EXPECT_EQ(da->boolNowPlanning, db->boolNowPlanning);
        EXPECT_EQ(da->boolWorkDay, db->boolWorkDay);
    }
}

QByteArray cp932(const QString& text)
{
    return encodeCodePage(text).value();
}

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

class TempDir : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Writing and reading back

TEST(PlanFileRoundTrip, WrittenAndReadBackIsTheSamePlanAndTheSameBytes)
{
    const AppState plan = richPlan();
    const QByteArray bytes = serializePlan(plan);
    const AppState back = readPlan(bytes, u"rich.rv"_s);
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
        AppState plan = makePlan(2004, 1);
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
    const AppState plan = richPlan();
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
    const AppState plan = makePlan(2000, 2);
    const QStringList lines = linesOf(serializePlan(plan));
    EXPECT_EQ(lines[36], u" 14"_s);
    // Slot 14 was never used: the zero date, month 12 and day 30.
    EXPECT_EQ(lines.mid(37 + 28, 2), (QStringList{u" 12"_s, u" 30"_s}));
    EXPECT_EQ(lines[37 + 30], u" 0 "_s) << "the base block follows the fifteenth pair";

    const AppState back = readPlan(serializePlan(plan), u"new.rv"_s);
    EXPECT_EQ(back.intHolidayCount, 14);
    EXPECT_EQ(back.dateHoliday[14], QDate(2000, 12, 30));
    // Beyond the count it is no day off: a plan without a winter vacation still has lessons then.
    AppState open = readPlan(serializePlan(plan), u"new.rv"_s);
    open.intWinterFrom = 366;
    open.intWinterTo = 0;
    EXPECT_TRUE(IsSchoolDay(open, QDate(2000, 12, 29)) && IsSchoolDay(open, QDate(2000, 12, 30)));
}

TEST(PlanFileRoundTrip, EmptyTextsAndWithdrawnDaysComeBack)
{
    AppState plan = makePlan(2001, 3);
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

    AppState back = readPlan(bytes, u"x.rv"_s);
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
    const AppState back = readPlan(serializePlan(richPlan()), u"rich.rv"_s);
    // Days: weekday 0 = Sunday, day-of-year of the date's own calendar year, registered.
    const RivoDayTime* january = back.objDayChain->objNextDay->objNextDay->objNextDay->objNextDay.get();
    ASSERT_EQ(january->dateThisDay, QDate(2002, 1, 15));
    EXPECT_EQ(january->intWeekName, 2);
    EXPECT_EQ(january->intThisDay, 15);
    EXPECT_TRUE(january->boolWorkDay);
    EXPECT_EQ(back.intHoliday[15], 43) << "12 February";
    EXPECT_EQ(back.intYearEndTo, 90);
    // Timetable totals from the lengths: Monday 学(1) 国(3) 算(3) 社(3) 体(3) 学(2), Thursday none.
    EXPECT_EQ(back.objWeekTimetable->gakkyuukatsudou, 3);
    EXPECT_EQ(back.objWeekTimetable->rika, 3) << "Tuesday's 理 only; Thursday has no lengths";
    // The plan year is summed; a term's stored subtotal is kept as it was.
    EXPECT_EQ(back.objYearPlan->kokugo, 705);
    EXPECT_EQ(back.objYearPlan->KyoukaSyoukei, 705);
    EXPECT_EQ(back.objYearPlan->terms()[2]->KyoukaSyoukei, 999);
    EXPECT_EQ(back.objYearPlan->SouJisuu, 710);
    EXPECT_GT(back.intSchoolDaysYear, 0);
    EXPECT_EQ(back.intSchoolDaysYear, back.intSchoolDays1 + back.intSchoolDays2 + back.intSchoolDays3);
}

TEST(PlanFileReader, AcceptsLineFeedsLooseSpacesAndNoFinalLineEnd)
{
    const AppState plan = richPlan();
    const QByteArray crlf = serializePlan(plan);
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray spaced = crlf;
    spaced.replace("\r\n 2001\r\n", "\r\n  +2001\t \r\n").replace("\r\n 705 \r\n", "\r\n705\r\n");
    for (const QByteArray& bytes : {lf, crlf.chopped(2), lf.chopped(1), spaced}) {
        const AppState back = readPlan(bytes, u"x.rv"_s);
        expectSamePlan(plan, back);
        EXPECT_EQ(serializePlan(back), crlf) << "the writer always uses its own forms";
    }
}

TEST(PlanFileReader, BlocksOutOfOrderAndRepeatedDatesKeepTheListInOrder)
{
    AppState plan = makePlan(2001, 3);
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
    const AppState back = readPlan(joinLines(lines), u"x.rv"_s);
    QStringList order;
    for (const RivoDayTime* d = back.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        order << u"%1:%2"_s.arg(d->dateThisDay.day()).arg(d->strComment);
    EXPECT_EQ(order, (QStringList{u"14:14"_s, u"15:15b"_s, u"16:16b"_s, u"17:17"_s}));
}

TEST(PlanFileReader, HandWrittenFileReadsAsTheGrammarSays)
{
    QFile f(QStringLiteral(MIRTE_SOURCE_DIR "/tests/data/hand-2004.rv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const AppState s = readPlan(f.readAll(), f.fileName());
    EXPECT_EQ(s.intYear, 2004);
    EXPECT_EQ(s.intGrade, 4);
    EXPECT_EQ(s.strClass, u"3"_s);
    EXPECT_EQ(s.strTeacher, u"佐藤 一郎"_s);
    EXPECT_EQ(s.dateWinterTo, QDate(2005, 1, 7));
    EXPECT_EQ(s.intWinterTo, 7);
    EXPECT_TRUE(s.boolSatAllOff);
    EXPECT_EQ(s.intHolidayCount, 15);
    EXPECT_EQ(s.dateHoliday[4], QDate(2004, 7, 19));
    EXPECT_EQ(s.dateHoliday[14], QDate(2004, 6, 18));
    EXPECT_EQ(s.objYearBase->kokugo, 705);
    EXPECT_EQ(s.objYearPlan->sannsuu, 450);
    EXPECT_EQ(s.objWeekTimetable->kokugo, 6) << "Monday 1333330 with 国 in periods 1 and 3";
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
    AppState old = makePlan(2009, 2);
    old.dateHoliday[1] = QDate(2009, 5, 4);
    old.intHoliday[1] = static_cast<std::int16_t>(QDate(2009, 5, 4).dayOfYear());
    old.lawRestDays.clear();
    const QByteArray bytes = serializePlan(old);

    const AppState read = readPlan(bytes, u"2009.rv"_s);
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
    const AppState s = readPlan(bytes, f.fileName());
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
    QList<QByteArray> lines = byteLines(serializePlan(makePlan(2001, 3)));
    for (const auto& row : table) {
        lines[9] = "a" + row.bytes + "b"; // the teacher, between two letters
        const AppState s = readPlan(joinLines(lines), u"x.rv"_s);
        const QList<uint> codePoints = s.strTeacher.toUcs4();
        EXPECT_EQ(codePoints, (QList<uint>{U'a', static_cast<uint>(row.codePoint), U'b'})) << row.name;
        EXPECT_EQ(byteLines(serializePlan(s))[9], "a" + row.written + "b") << row.name;
    }
}

// The reader keeps one decoder per thread: a refused byte sequence, or a lead byte cut off at the end
// of a line, leaves nothing behind for the next file.
TEST(PlanFileCodePage, NothingCarriesOverFromARefusedText)
{
    QList<QByteArray> lines = byteLines(serializePlan(makePlan(2001, 3)));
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
        const AppState back = readPlan(joinLines(lines), u"x.rv"_s);
        EXPECT_EQ(back.intGrade, 0) << grade.constData();
        EXPECT_EQ(back.strTeacher, u"髙橋 美咲"_s);
        EXPECT_EQ(byteLines(serializePlan(back))[7], QByteArray(" 0"));
    }
}

// One malformed file per row: the line the reader names, a word of its message.
TEST(PlanFileReader, MalformedFilesNameTheirLine)
{
    AppState plan = makePlan(2001, 3);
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
    AppState open = richPlan();
    open.strFileName = u"open.rv"_s;
    open.boolCalendarShown = true;
    const QByteArray openBytes = serializePlan(open);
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

        // Opened from disk over an open plan, the same file changes nothing.
        const QString path = dir.filePath(u"bad.rv"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            LoadPlanFile(open, path);
            ADD_FAILURE() << c.name << ": opened without complaint";
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
        }
        EXPECT_EQ(serializePlan(open), openBytes) << c.name;
        EXPECT_EQ(open.strFileName, u"open.rv"_s) << c.name;
        EXPECT_TRUE(open.boolCalendarShown) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Opening and saving on disk

class PlanFileOnDisk : public TempDir {};

TEST_F(PlanFileOnDisk, BadFileLeavesTheOpenPlanUntouched)
{
    AppState open = richPlan();
    open.strFileName = path(u"open.rv"_s);
    open.boolCalendarShown = true;
    const QByteArray before = serializePlan(open);

    QList<QByteArray> lines = byteLines(serializePlan(makePlan(2003, 1)));
    const QList<QByteArray> good = lines;
    const struct {
        QList<QByteArray> lines;
        int line;
    } cases[] = {
        {good.mid(0, 100), 101},
        {[&] {
             auto l = good;
             l[11] = " 45";
             return l;
         }(),
         12},
        {[&] {
             auto l = good;
             l << " 4"
               << " 10" << cp932(u"国国"_s);
             return l;
         }(),
         static_cast<int>(good.size()) + 4}, // the block's fourth line is the first missing
    };
    for (const auto& c : cases) {
        const QString bad = path(u"bad.rv"_s);
        writeFile(bad, joinLines(c.lines));
        try {
            LoadPlanFile(open, bad);
            ADD_FAILURE() << "read a bad file";
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.file(), bad);
        }
        EXPECT_EQ(serializePlan(open), before);
        EXPECT_EQ(open.strFileName, path(u"open.rv"_s));
        EXPECT_TRUE(open.boolCalendarShown);
    }

    try {
        LoadPlanFile(open, path(u"missing.rv"_s));
        ADD_FAILURE() << "read a missing file";
    } catch (const PlanFileError& e) {
        EXPECT_EQ(e.line(), 0);
        EXPECT_TRUE(e.message().contains(u"開けません"_s));
    }
    EXPECT_EQ(serializePlan(open), before);
}

TEST_F(PlanFileOnDisk, LoadReplacesThePlanAndKeepsTheWindowState)
{
    AppState state = richPlan(); // an open plan with five recorded days
    state.strFileName = path(u"old.rv"_s);
    state.boolCalendarShown = true;
    state.boolStartWizard = false;
    state.dateSelected = QDate(2001, 10, 17);
    state.dateWeekFirst = QDate(2001, 10, 15);
    state.dateWeekLast = QDate(2001, 10, 20);
    computeTally(state, QDate(2001, 10, 17)); // results pointing into the old day list

    AppState other = makePlan(2004, 5);
    addDay(other, QDate(2004, 6, 1), u"国国国国国国国"_s);
    const QString file = path(u"new.rv"_s);
    writeFile(file, serializePlan(other));

    LoadPlanFile(state, file);
    expectSamePlan(other, state);
    EXPECT_EQ(state.strFileName, file);
    EXPECT_FALSE(state.boolCalendarShown);
    EXPECT_FALSE(state.boolStartWizard);
    EXPECT_EQ(state.dateSelected, QDate(2001, 10, 17));
    EXPECT_EQ(state.dateWeekFirst, QDate(2001, 10, 15));
    EXPECT_EQ(state.dateWeekLast, QDate(2001, 10, 20));
    for (const RivoSeasonTotal* term : state.objYearResult->terms()) {
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(term->objFirstDay, nullptr) << "fresh results, no pointer into the old days";
    }
    const Tally tally = computeTally(state, QDate(2004, 6, 1));
    EXPECT_EQ(tally.week.actual.kokugo, 17) << "only the loaded day: grade 5 Tuesday 1333331";

    // The overload without a path reads strFileName.
    state.strFileName = path(u"old.rv"_s);
    writeFile(state.strFileName, serializePlan(richPlan()));
    LoadPlanFile(state);
    EXPECT_EQ(state.intYear, 2001);
    EXPECT_EQ(countDays(*state.objDayChain), 5);
}

TEST_F(PlanFileOnDisk, SaveWritesTheSerializedPlan)
{
    AppState plan = richPlan();
    plan.strFileName = path(u"plan.rv"_s);
    ASSERT_EQ(SavePlanFile(plan), SaveResult::Saved);
    EXPECT_EQ(readFile(plan.strFileName), serializePlan(plan));
    AppState back;
    LoadPlanFile(back, plan.strFileName);
    expectSamePlan(plan, back);
}

TEST_F(PlanFileOnDisk, NothingToSaveWritesNothing)
{
    AppState noYear = richPlan();
    noYear.intYear = 0;
    noYear.strFileName = path(u"a.rv"_s);
    EXPECT_EQ(SavePlanFile(noYear), SaveResult::NothingToSave);
    EXPECT_FALSE(QFile::exists(noYear.strFileName));

    AppState noName = richPlan();
    EXPECT_EQ(SavePlanFile(noName), SaveResult::NothingToSave);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(nothingToSaveMessage(), u"まだ保存するデータがありません。"_s);
}

// A text the file cannot hold as it is: refused with the field and the character, the old file stays.
TEST_F(PlanFileOnDisk, TextTheFileCannotHoldIsRefused)
{
    const QString file = path(u"plan.rv"_s);
    writeFile(file, "previous contents");
    struct Case {
        const char* name;
        std::function<void(AppState&)> edit;
        const char16_t* field;
        const char16_t* character;
    };
    const Case cases[] = {
        {"wave dash", [](AppState& s) { s.strTeacher = u"山田〜花子"_s; }, u"担任",
         u"U+301C）はシフトJIS（CP932）にない文字なので保存できません。「～」に直すと保存できます。"},
        {"emoji in an event", [](AppState& s) { s.objDayChain->objNextDay->strComment = u"遠足😀"_s; },
         u"2001/4/5 の行事", u"U+1F600"},
        {"accented letter", [](AppState& s) { s.strClass = u"é"_s; }, u"学級", u"U+00E9"},
        {"line break in the teacher", [](AppState& s) { s.strTeacher = u"山田\n花子"_s; }, u"担任", u"改行"},
        {"carriage return in an event",
         [](AppState& s) { s.objDayChain->objNextDay->strComment = u"a\rb"_s; }, u"行事", u"改行"},
        {"line break in a timetable day",
         [](AppState& s) { s.objWeekTimetable->objFirstDay->strSubject = u"国\n"_s; }, u"週時間割の月曜日",
         u"改行"},
    };
    for (const Case& c : cases) {
        AppState plan = richPlan();
        plan.strFileName = file;
        c.edit(plan);
        try {
            SavePlanFile(plan);
            ADD_FAILURE() << c.name << ": saved";
        } catch (const PlanFileError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.field)))
                << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.character)))
                << c.name << ": " << e.message().toStdString();
        }
        EXPECT_EQ(readFile(file), QByteArray("previous contents")) << c.name;
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"plan.rv"_s})
            << "no temporary left";
    }
}

// One refused save names every character of every field the code page cannot hold, so that one
// round of corrections makes the plan savable.
TEST_F(PlanFileOnDisk, ARefusedSaveNamesEveryCharacterAtOnce)
{
    AppState plan = richPlan();
    plan.strFileName = path(u"plan.rv"_s);
    plan.strTeacher = u"山田〜🎒花子"_s;
    plan.objDayChain->objNextDay->strComment = u"𠮷野家−遠足"_s;
    try {
        SavePlanFile(plan);
        ADD_FAILURE() << "saved";
    } catch (const PlanFileError& e) {
        const QString m = e.message();
        for (
            const QString& expected :
            {u"担任の「〜」（U+301C）、「🎒」（U+1F392）はシフトJIS（CP932）にない文字なので保存できません。"_s,
             u"「〜」は「～」に直すと保存できます。"_s,
             u"2001/4/5 の行事の「𠮷」（U+20BB7）、「−」（U+2212）"_s,
             u"「−」は「－」に直すと保存できます。"_s})
            EXPECT_TRUE(m.contains(expected)) << m.toStdString() << "\nlacks " << expected.toStdString();
    }
}

// What a teacher reads is Japanese through and through: no English text of the toolkit or the system.
bool hasLatinLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

TEST_F(PlanFileOnDisk, FailedWriteIsAnErrorAndLeavesNoFile)
{
    AppState plan = richPlan();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"folder.rv"_s));
    const struct {
        QString file;
        const char16_t* reason;
    } cases[] = {
        {path(u"no-such-folder/plan.rv"_s), u"ファイルに書き込めません（保存先のフォルダーがありません）。"},
        {path(u"folder.rv"_s), u"ファイルに書き込めません（同じ名前のフォルダーがあります）。"},
    };
    for (const auto& c : cases) {
        plan.strFileName = c.file;
        try {
            SavePlanFile(plan);
            ADD_FAILURE() << "saved to " << c.file.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.file(), plan.strFileName);
            EXPECT_EQ(e.message(), QString::fromUtf16(c.reason));
        }
    }
    EXPECT_FALSE(QFile::exists(path(u"no-such-folder/plan.rv"_s)));
    EXPECT_TRUE(QFileInfo(path(u"folder.rv"_s)).isDir()) << "the folder stays what it was";
}

// A disk that takes only part of the file: the write comes back short. The limit on the size of
// files this process writes gives exactly that. The previous file stays, and is spoken of only where
// there was one.
TEST_F(PlanFileOnDisk, ShortWriteSaysTheDiskIsFullAndKeepsThePreviousFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on the size of the files a process writes";
#else
    for (const bool hadFile : {true, false}) {
        AppState plan = richPlan();
        plan.strFileName = path(hadFile ? u"plan.rv"_s : u"new.rv"_s);
        if (hadFile)
            writeFile(plan.strFileName, "previous contents");

        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            SavePlanFile(plan);
        } catch (const PlanFileError& e) {
            message = e.message();
        }
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(
            message,
            hadFile
                ? u"ファイルに書き込めません（ディスクの空きが足りません）。前のファイルはそのまま残っています。"_s
                : u"ファイルに書き込めません（ディスクの空きが足りません）。"_s);
        EXPECT_EQ(readFile(plan.strFileName), hadFile ? QByteArray("previous contents") : QByteArray());
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"plan.rv"_s})
            << "no temporary left";
    }
#endif
}

// Why a file was not opened, in words: no error number a teacher cannot read.
TEST_F(PlanFileOnDisk, AFileThatCannotBeOpenedSaysWhy)
{
    const struct {
        QString file;
        QString message;
    } cases[] = {
#ifndef _WIN32 // a link on Windows is a shortcut file, read as any other file
        {path(u"loop.rv"_s), u"ファイルを開けません（リンクが循環していて、ファイルにたどり着けません）。"_s},
#endif
        {path(u"missing.rv"_s), u"ファイルを開けません（ファイルが見つかりません）。"_s},
        {path(u"missing/plan.rv"_s), u"ファイルを開けません（ファイルが見つかりません）。"_s},
    };
#ifndef _WIN32
    ASSERT_TRUE(QFile::link(cases[0].file, cases[0].file));
#endif
    for (const auto& c : cases) {
        AppState open = richPlan();
        try {
            LoadPlanFile(open, c.file);
            ADD_FAILURE() << "opened " << c.file.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.line(), 0);
        }
    }
}

// A file copied from a Windows machine keeps its name in CP932 bytes, which no QString holds on a
// system naming files in UTF-8: it is read through those bytes, and has no file name to save to.
TEST_F(PlanFileOnDisk, AFileNamedInCodePageBytesIsReadThroughThem)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in UTF-16: every name is a QString";
#else
    const QByteArray name = QFile::encodeName(m_dir.path()) + '/' + cp932(u"４年２組.rv"_s);
    ASSERT_FALSE(QUtf8StringView(name).isValidUtf8());
    const AppState plan = richPlan();
    const QString written = path(u"plan.rv"_s);
    writeFile(written, serializePlan(plan));
    ASSERT_EQ(std::rename(QFile::encodeName(written).constData(), name.constData()), 0);
    const QByteArray fifo = QFile::encodeName(m_dir.path()) + '/' + cp932(u"管.rv"_s);
    // QTemporaryDir cannot name these files to remove them.
    const auto removed = qScopeGuard([&] {
        std::remove(name.constData());
        std::remove(fifo.constData());
    });

    AppState open = makePlan(2004, 5);
    open.strFileName = path(u"other.rv"_s);
    LoadPlanFile(open, name, u"４年２組.rv"_s);
    expectSamePlan(plan, open);
    EXPECT_TRUE(open.strFileName.isEmpty()) << "the plan that was open named another file";

    // What is no file is refused without waiting, as by a name.
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const struct {
        QByteArray name;
        const char16_t* message;
    } cases[] = {
        {fifo, u"通常のファイルではありません。計画ファイルではありません。"},
        {QFile::encodeName(m_dir.path()), u"フォルダーです。計画ファイルではありません。"},
        {QFile::encodeName(m_dir.path()) + '/' + cp932(u"無い.rv"_s),
         u"ファイルを開けません（ファイルが見つかりません）。"},
    };
    for (const auto& c : cases) {
        try {
            LoadPlanFile(open, c.name, u"shown.rv"_s);
            ADD_FAILURE() << "opened " << c.name.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.message));
            EXPECT_EQ(e.file(), u"shown.rv"_s);
        }
    }
    expectSamePlan(plan, open);
#endif
}

// A named pipe would block the reader until someone writes into it; a folder or a device is no plan.
TEST_F(PlanFileOnDisk, AnythingButARegularFileIsRefusedWithoutWaiting)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes or devices among its files";
#else
    const QString fifo = path(u"pipe.rv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& file : {fifo, m_dir.path(), u"/dev/zero"_s}) {
        AppState open = richPlan();
        auto attempt = std::async(std::launch::async, [&] {
            try {
                LoadPlanFile(open, file);
            } catch (const PlanFileError& e) {
                return e.message();
            }
            return QString();
        });
        if (attempt.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            QFile writer(fifo); // lets the blocked reader go on, so the test ends
            writer.open(QIODevice::WriteOnly);
            writer.close();
            ADD_FAILURE() << "waited on " << file.toStdString();
        }
        const QString message = attempt.get();
        EXPECT_TRUE(message.endsWith(u"計画ファイルではありません。"_s)) << message.toStdString();
        EXPECT_FALSE(hasLatinLetters(message)) << message.toStdString();
        EXPECT_EQ(open.intYear, 2001) << "the open plan stays";
    }
#endif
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
            const AppState plan = readPlan(bytes, name);
            const QByteArray written = serializePlan(plan);
            EXPECT_EQ(serializePlan(readPlan(written, name)), written) << name.toStdString();
        } catch (const PlanFileError& e) {
            EXPECT_GE(e.line(), 1) << name.toStdString();
            EXPECT_LE(e.line(), kMaxPlanFileLines + 1) << name.toStdString();
        }
    }
}

TEST_F(PlanFileOnDisk, PlanTooLongForTheReaderIsNotSaved)
{
    // Days of two school years, as after the year of a plan was changed: more lines than a file may hold.
    AppState plan = makePlan(2001, 3);
    plan.strFileName = path(u"plan.rv"_s);
    writeFile(plan.strFileName, "previous contents");
    for (int i = 0; i < 600; ++i)
        addDay(plan, QDate(2001, 4, 1).addDays(i), u"国国国国国国国"_s);
    ASSERT_GT(planFileLineCount(plan.intHolidayCount, 600), kMaxPlanFileLines);
    try {
        SavePlanFile(plan);
        ADD_FAILURE() << "saved a file the reader refuses";
    } catch (const PlanFileError& e) {
        EXPECT_TRUE(e.message().contains(u"3001"_s)) << e.message().toStdString();
    }
    EXPECT_EQ(readFile(plan.strFileName), QByteArray("previous contents"));
}

// ---------------------------------------------------------------------------------------------
// Texts the windows and sheets can show

// The class, the teacher and an event end where the sheets stop showing them; a longer one (a
// 10 MB teacher line that made every sheet and summary huge) is a bad file, named by its line.
TEST(PlanFileReader, TextsLongerThanTheWindowsShowAreRefusedWithTheirLine)
{
    AppState plan = makePlan(2026, 4);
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
        AppState plan = makePlan(2026, 4);
        plan.strTeacher = name;
        setTimetable(plan, {u"　国算社理体　"_s, {}, {}, {}, {}, {}});
        addDay(plan, QDate(2026, 4, 6), u"　国算社理体　"_s, u"始業式"_s);
        const QByteArray codePage = serializePlan(plan);
        EXPECT_EQ(readPlan(codePage, u"x.rv"_s).strTeacher, name);
        const QByteArray utf8 = utf8Of(codePage);
        ASSERT_NE(utf8, codePage);
        for (const QByteArray& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
            const AppState back = readPlan(bytes, u"x.rv"_s);
            EXPECT_EQ(back.strTeacher, name);
            EXPECT_EQ(back.objDayChain->objNextDay->strComment, u"始業式"_s);
            EXPECT_EQ(serializePlan(back), codePage) << "saved in CP932 again";
        }

        // Without a timetable or a day, nothing but the names tells the encodings apart: a CP932
        // file reads as CP932, a UTF-8 one reads right or is refused, never garbled.
        const AppState bare = makePlan(2026, 4);
        AppState named = makePlan(2026, 4);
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
    AppState sato = makePlan(2026, 4);
    sato.strTeacher = u"佐藤"_s;
    EXPECT_TRUE(teacherOrRefusal(utf8Of(serializePlan(sato))).contains(u"「菴占陸」"_s));

    // The other way round: ﾃｽ in CP932 (C3 BD) is valid UTF-8 (ý). With subject lines it is CP932;
    // without, it is refused, never read as ý.
    AppState halfWidth = makePlan(2026, 4);
    halfWidth.strTeacher = u"ﾃｽ"_s;
    ASSERT_TRUE(QUtf8StringView(cp932(halfWidth.strTeacher)).isValidUtf8());
    EXPECT_TRUE(teacherOrRefusal(serializePlan(halfWidth)).startsWith(u"refused at 10: "_s));
    setTimetable(halfWidth, {u"　国算社理体　"_s, {}, {}, {}, {}, {}});
    EXPECT_EQ(teacherOrRefusal(serializePlan(halfWidth)), u"ﾃｽ"_s);

    // A character CP932 does not have could never be saved again: refused with its line.
    AppState emoji = makePlan(2026, 4);
    addDay(emoji, QDate(2026, 4, 6), u"　国算社理体　"_s, u"遠足"_s);
    QByteArray bytes = utf8Of(serializePlan(emoji));
    bytes.replace(u"遠足"_s.toUtf8(), u"遠足😀"_s.toUtf8());
    const int eventLine = lineCount(bytes) - 1;
    EXPECT_EQ(teacherOrRefusal(bytes),
              u"refused at %1: 「😀」（U+1F600）はシフトJIS（CP932）にない文字なので読み込めません。"_s.arg(
                  eventLine));
}
