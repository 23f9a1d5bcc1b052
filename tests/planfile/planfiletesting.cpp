/*
 * Builds and compares plans for the plan file's tests. richPlan fills every part of the file,
 * expectSamePlan checks two plans field by field, and the code page helpers turn a file's bytes
 * into its lines and back. failingLine runs the reader and reports where it refused a file.
 */
#include "planfiletesting.h"

#include "calendar/daysoff.h"
#include "core/mirteerror.h"
#include "planbuilder.h"
#include "planfile/codepage.h"
#include "planfile/planformat.h"
#include "planfile/planreader.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

Plan richPlan()
{
    Plan s = plainPlan(2001, 3);
    s.strClass = u"2"_s;
    s.strTeacher = u"髙橋 美咲"_s;
    // Index 3 is Thursday when the week starts on Monday, so Thursday's lengths stay unset.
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
    // The base's subtotals were recomputed above, but the terms were set by hand, so the year plan
    // is calculated only after the last term change.
    calculate(*s.objYearPlan);
    addDay(s, QDate(2001, 4, 5), u"　行学　　　　"_s, u"始業式"_s);
    addDay(s, QDate(2001, 4, 23), u"学国算社切切　"_s, u"家庭訪問"_s);
    addDay(s, QDate(2001, 7, 18), u"国国算理音図　"_s, {}, true);
    addDay(s, QDate(2002, 1, 15), u"国国算理音図　"_s, u"①～Ⅰ﨑"_s);
    addDay(s, QDate(2002, 3, 18), u"算国社算体道　"_s);
    return s;
}

namespace {
void expectSameCounts(const UnitCounts& a, const UnitCounts& b, const char* what)
{
    for (Field f : kAllFields)
        EXPECT_EQ(a[f], b[f]) << what << " " << fieldName(f).toStdString();
}

} // namespace

void expectSamePlan(const Plan& a, const Plan& b)
{
    for (std::size_t d = 0; d < 6; ++d)
        EXPECT_EQ(a.strTimeCredit[d], b.strTimeCredit[d]) << "strTimeCredit " << d;
    EXPECT_EQ(a.intYear, b.intYear);
    EXPECT_EQ(a.intGrade, b.intGrade);
    EXPECT_EQ(a.strClass, b.strClass);
    EXPECT_EQ(a.strTeacher, b.strTeacher);
    for (QDate Plan::*date : kCalendarDates)
        EXPECT_EQ(a.*date, b.*date);
    EXPECT_EQ(a.boolSat2nd4thOff, b.boolSat2nd4thOff);
    EXPECT_EQ(a.boolSatAllOff, b.boolSatAllOff);
    // Asserted rather than expected, so the loop below never indexes past b's holidays.
    ASSERT_EQ(a.intHolidayCount, b.intHolidayCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.intHolidayCount); ++i)
        EXPECT_EQ(a.dateHoliday[i], b.dateHoliday[i]) << "holiday " << i;
    expectSameCounts(*a.objYearBase, *b.objYearBase, "base");
    const RivoDayTime* da = a.objWeekTimetable->objFirstDay;
    const RivoDayTime* db = b.objWeekTimetable->objFirstDay;
    // Both week timetables are walked in step through their six linked days, Monday to Saturday.
    for (int d = 0; d < 6; ++d, da = da->objNextDay.get(), db = db->objNextDay.get())
        EXPECT_EQ(da->strSubject, db->strSubject) << "timetable " << d;
    expectSameCounts(weekTimetableTotals(a), weekTimetableTotals(b), "timetable");
    ASSERT_EQ(timetableCount(a), timetableCount(b));
    // Index 0 is skipped; the week timetable was already compared above.
    for (int t = 1; t < timetableCount(a); ++t) {
        EXPECT_EQ(timetableStart(a, t), timetableStart(b, t)) << "timetable " << t;
        const RivoDayTime* la = timetableAt(a, t).objFirstDay;
        const RivoDayTime* lb = timetableAt(b, t).objFirstDay;
        // The walk stops at the shorter chain, so a layout with fewer days ends the comparison
        // instead of dereferencing null.
        for (int d = 0; d < 6 && la && lb; ++d, la = la->objNextDay.get(), lb = lb->objNextDay.get())
            EXPECT_EQ(la->strSubject, lb->strSubject) << "timetable " << t << " day " << d;
    }
    for (int t = 0; t < 3; ++t)
        expectSameCounts(*a.objYearPlan->terms()[t], *b.objYearPlan->terms()[t], "plan term");
    expectSameCounts(*a.objYearPlan, *b.objYearPlan, "plan year");
    // Equal counts let the walk below advance db alongside da without running off its end; the
    // chain's first node is a head and is not compared.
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

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = decodeCodePage(bytes).value().split(QStringLiteral("\r\n"));
    // Text that ends in CR LF splits into a trailing empty element, which is checked and then
    // dropped.
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends with CR LF";
    lines.removeLast();
    return lines;
}

QByteArray bytesOf(const QStringList& lines)
{
    // The final CR LF is appended so linesOf yields exactly these lines again.
    return encodeCodePage(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value();
}

int failingLine(const QByteArray& bytes)
{
    // Only PlanFileError is caught; any other exception leaves the test.
    try {
        readPlan(bytes, QStringLiteral("x.rv"));
    } catch (const PlanFileError& e) {
        return e.line();
    }
    return -1;
}
