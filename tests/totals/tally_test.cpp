// The tally of a picked week: plan from the weekly timetable and the plan terms, actual from the
// registered days, difference = actual − plan.
#include "planbuilder.h"
#include "totals/tally.h"
#include "totals/yeartotals.h"

#include <gtest/gtest.h>

namespace {

void fullTimetable(Plan& s)
{
    for (int w = 1; w <= 6; ++w)
        timetableDay(s, w).strSubject = kE + QStringLiteral("国算理社体音");
}

} // namespace

TEST(Tally, WeekWithoutRegisteredDaysShowsTheNegativePlan)
{
    Plan s = PlanBuilder().build();
    fullTimetable(s);
    // Wednesday 17 October picks the week from Monday 15 to Saturday 20, which lies in term 2.
    const Tally t = computeTally(s, {2001, 10, 17});
    EXPECT_EQ(t.first, QDate(2001, 10, 15));
    EXPECT_EQ(t.last, QDate(2001, 10, 20));
    EXPECT_EQ(t.term, 2);
    // 国 sits in period 1 on each day, 3 units on each of five weekdays plus Saturday's 3, so 18;
    // with nothing registered the difference is −18.
    EXPECT_EQ(t.week.plan.kokugo, 3 * 5 + 3);
    EXPECT_EQ(t.week.actual.SouJisuu, 0);
    EXPECT_EQ(t.week.difference(Field::kokugo), -18);
    // クラブ is in neither the timetable nor any registered day, so its difference is 0 rather than
    // empty.
    EXPECT_EQ(t.week.difference(Field::kurabu), 0);
}

TEST(Tally, CountsRegisteredDaysOfTheWeekTermAndYear)
{
    Plan s = PlanBuilder().build();
    fullTimetable(s);
    auto planTerms = s.objYearPlan->terms();
    planTerms[1]->kokugo = 300;
    // The year plan is summed from the terms only by calculate, so it must run after the term
    // figure is set; the year plan then reads 300.
    calculate(*s.objYearPlan);
    const QString day = kE + QStringLiteral("国算理社体音");
    addDay(s, {2001, 10, 15}, day);                                   // Monday, 1333320: 国 3
    addDay(s, {2001, 10, 16}, kE + QStringLiteral("国国"), {}, true); // withdrawn
    // Under 0330000 Saturday's period 0 has no length, so 切 counts nothing; periods 1 and 2 give 3
    // units each, 6 in all, and periods 3 to 6 add nothing.
    addDay(s, {2001, 10, 20}, QStringLiteral("切国国国国国国"));      // Saturday 0330000
    addDay(s, {2001, 10, 22}, day);                                   // next week
    addDay(s, {2001, 5, 7}, day);                                     // term 1
    const Tally t = computeTally(s, {2001, 10, 14});                  // a Sunday picks the following week
    EXPECT_EQ(t.first, QDate(2001, 10, 15));
    EXPECT_EQ(t.week.actual.kokugo, 3 + 6);
    EXPECT_EQ(t.week.actual.uchikiri, 0) << "period 0 of a Saturday has no length";
    // The term adds Monday 22 October's 3 units; the year then adds the 3 units of 7 May in term
    // 1, making 15.
    EXPECT_EQ(t.termBlock.actual.kokugo, 3 + 6 + 3);
    EXPECT_EQ(t.termBlock.plan.kokugo, 300);
    EXPECT_EQ(t.termBlock.difference(Field::kokugo), 12 - 300);
    EXPECT_EQ(t.year.actual.kokugo, 15);
    EXPECT_EQ(t.year.plan.kokugo, 300);
}

TEST(Tally, WeekOverNewYearCountsBothCalendarYears)
{
    Plan s = PlanBuilder().build();
    s.intYear = 2003;
    applyHolidayRules(s, computeHolidayRules(2003, initialHolidayBoxes(), SaturdayRule::Irregular, {}));
    // Without kE the first 国 falls in period 0: Monday gives 1 + 3 = 4 units, Saturday 3 January
    // gives 0 + 3 = 3.
    addDay(s, {2003, 12, 29}, QStringLiteral("国国"));
    addDay(s, {2004, 1, 3}, QStringLiteral("国国"));
    const Tally t = computeTally(s, {2004, 1, 1});
    EXPECT_EQ(t.first, QDate(2003, 12, 29));
    EXPECT_EQ(t.last, QDate(2004, 1, 3));
    EXPECT_EQ(t.term, 2) << "the term of the week's first day";
    EXPECT_EQ(t.week.actual.kokugo, 4 + 3);
    EXPECT_EQ(t.termBlock.actual.kokugo, 4) << "1 January–3 March belong to term 3";
}

TEST(Tally, ClippedWeeksAndTermsOfFirstDays)
{
    Plan s = PlanBuilder().build();
    // Sunday 1 April moves to the following week, so the week starts on Monday 2 April.
    EXPECT_EQ(computeTally(s, {2001, 4, 1}).first, QDate(2001, 4, 2));
    const Tally march = computeTally(s, {2002, 3, 25});
    EXPECT_EQ(march.term, 3);
    const Tally july = computeTally(s, {2001, 7, 30});
    EXPECT_EQ(july.first, QDate(2001, 7, 30));
    EXPECT_EQ(july.term, 1) << "a week starting in July belongs to term 1";
    const Tally sunday31March = computeTally(s, {2002, 3, 31});
    EXPECT_EQ(sunday31March.first, QDate(2002, 3, 31));
    EXPECT_EQ(sunday31March.last, QDate(2002, 3, 31));
    EXPECT_EQ(sunday31March.term, 3) << "not the first term of the next school year";
    // With school year 2002, its last day, Monday 31 March 2003, closes the week on that same day.
    s.intYear = 2002;
    const Tally lastDay = computeTally(s, {2003, 3, 31});
    EXPECT_EQ(lastDay.first, QDate(2003, 3, 31));
    EXPECT_EQ(lastDay.last, QDate(2003, 3, 31));
}

TEST(Tally, PlanWithoutTermsReadsZero)
{
    Plan s = PlanBuilder().build();
    // Dropping the first term leaves no term plans, so the term plan reads 0 and the difference is
    // the actual 1 unit of period 0.
    s.objYearPlan->objFirstSeason.reset();
    addDay(s, {2001, 5, 7}, QStringLiteral("国"));
    const Tally t = computeTally(s, {2001, 5, 7});
    EXPECT_EQ(t.termBlock.plan.kokugo, 0);
    EXPECT_EQ(t.termBlock.difference(Field::kokugo), 1);
}

TEST(Tally, DifferenceOutside16BitsIsLeftEmpty)
{
    Plan s = PlanBuilder().build();
    // The actual 1 minus −32768 gives 32769, one past the largest 16-bit value, so the difference
    // is nullopt, while 社会 at 0 against 0 still reads 0.
    s.objYearPlan->kokugo = -32768;
    s.objYearPlan->objFirstSeason.reset();
    addDay(s, {2001, 5, 7}, QStringLiteral("国"));
    // The plan year is only summed on typing or loading; here it holds a typed extreme.
    const Tally t = computeTally(s, {2001, 5, 7});
    EXPECT_EQ(t.year.difference(Field::kokugo), std::nullopt);
    EXPECT_EQ(t.year.difference(Field::syakai), 0);
}

TEST(Tally, RowLabelsUseHalfWidthClub)
{
    EXPECT_EQ(tallyLabel(Field::kurabu), QStringLiteral("ｸﾗﾌﾞ"));
    EXPECT_EQ(tallyLabel(Field::gakkougyouji), QStringLiteral("学校行事"));
    EXPECT_EQ(tallyLabel(Field::yobi), QStringLiteral("予備時数"));
}
