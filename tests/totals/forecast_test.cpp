// The forecast to the year's end and the projection, over a year whose timetable changes on
// 1 September. Every expected figure is counted by hand on the calendar of school year 2026:
//
//   vacations 1–5 April, 21 July – 31 August, 25 December – 7 January, 25–31 March; every Saturday off.
//   Mondays that are rest days by law: 4 May (みどりの日), 20 July (海の日), 21 September (敬老の日),
//   12 October (スポーツの日), 23 November (勤労感謝の日), 11 January (成人の日), 22 March (振替休日 of
//   春分の日 on Sunday 21 March 2027).
//   School Mondays: term 1: 6, 13, 20, 27 April; 11, 18, 25 May; 1, 8, 15, 22, 29 June; 6, 13 July (14)
//                   term 2: 7, 14, 28 September; 5, 19, 26 October; 2, 9, 16, 30 November;
//                           7, 14, 21 December (13)
//                   term 3: 18, 25 January; 1, 8, 15, 22 February; 1, 8, 15 March (9)
//
// The plan is mondaysOf2026 (tests/support/planbuilder.h): only Mondays carry lessons, every period
// 45 minutes (3 units). The timetable from 1 April has 国語 in period 1 and 算数 in period 2; the one
// from 1 September 国語 in periods 1 and 2.
#include "planbuilder.h"
#include "totals/classyear.h"
#include "totals/forecast.h"
#include "totals/projection.h"

#include <gtest/gtest.h>

namespace {

const ForecastRow& rowOf(const Forecast& f, Field field)
{
    for (const ForecastRow& row : f.rows)
        if (row.field == field)
            return row;
    throw std::logic_error("no such row");
}

} // namespace

TEST(Timetables, TheOneInForceChangesOnItsStartDate)
{
    const Plan plan = mondaysOf2026();
    EXPECT_EQ(timetableIndexOn(plan, {2026, 4, 1}), 0);
    EXPECT_EQ(timetableIndexOn(plan, {2026, 8, 31}), 0);
    EXPECT_EQ(timetableIndexOn(plan, {2026, 9, 1}), 1);
    EXPECT_EQ(timetableIndexOn(plan, {2027, 3, 31}), 1);
    EXPECT_EQ(timetableStart(plan, 0), QDate(2026, 4, 1));
    EXPECT_EQ(timetableStart(plan, 1), QDate(2026, 9, 1));
}

TEST(Forecast, ProjectionGivesEachTimetableItsOwnSchoolDays)
{
    const ProjectionTable t = projectPlan(mondaysOf2026());
    // 国語: 14 Mondays × 3 under the first; 13 and 9 Mondays × 6 under the second.
    EXPECT_EQ(t[0][0], 42);
    EXPECT_EQ(t[0][1], 78);
    EXPECT_EQ(t[0][2], 54);
    EXPECT_EQ(t[0][3], 174);
    // 算数 only while the first is in force.
    EXPECT_EQ(t[2][0], 42);
    EXPECT_EQ(t[2][1], 0);
    EXPECT_EQ(t[2][3], 42);
    EXPECT_EQ(t.back()[3], 216);
}

TEST(Forecast, InOctoberAddsDoneRecordedAndTimetableDays)
{
    Plan plan = mondaysOf2026();
    addDay(plan, {2026, 10, 5}, kE + QStringLiteral("国国国"));                  // done: 国語 9
    addDay(plan, {2026, 10, 19}, kE + QStringLiteral("国算"));                   // registered ahead
    addDay(plan, {2026, 10, 26}, kE + QStringLiteral("算算算"), {}, true);       // planned
    addDay(plan, {2026, 10, 12}, kE + QStringLiteral("国国国国国国"), {}, true); // planned, before the date
    const Forecast f = forecastPlan(plan, {2026, 10, 15});

    // After Thursday 15 October: 18 school Mondays (9 in term 2, 9 in term 3), 19 and 26 October
    // recorded, so 16 by the timetable from 1 September (国語 6 each). 23 November, 11 January,
    // 22 March and the winter vacation's 28 December and 4 January add nothing.
    const ForecastFigures& kokugo = rowOf(f, Field::kokugo).figures;
    EXPECT_EQ(kokugo.done, 9);
    EXPECT_EQ(kokugo.planned, 3);
    EXPECT_EQ(kokugo.timetable, 96);
    EXPECT_EQ(kokugo.forecast, 108);
    const ForecastFigures& sansuu = rowOf(f, Field::sannsuu).figures;
    EXPECT_EQ(sansuu.done, 0);
    EXPECT_EQ(sansuu.planned, 12);
    EXPECT_EQ(sansuu.timetable, 0);
    EXPECT_EQ(sansuu.forecast, 12);
    // Grade 3 of the 2017 course: 国語 245 hours, 算数 175.
    EXPECT_EQ(kokugo.standard, Units(735));
    EXPECT_EQ(kokugo.minusStandard(), Units(108 - 735));
    EXPECT_EQ(sansuu.standard, Units(525));
    EXPECT_EQ(rowOf(f, Field::KyoukaSyoukei).figures.forecast, 120);
    EXPECT_EQ(rowOf(f, Field::KyoukaSyoukei).figures.standard, std::nullopt);
    EXPECT_EQ(f.total.forecast, 120);
    EXPECT_EQ(f.total.standard, Units(980 * 3));
    // Each timetable's week: 2 and 2 lessons, 6 units.
    ASSERT_EQ(f.weeks.size(), 2u);
    EXPECT_EQ(f.weeks[1].from, QDate(2026, 9, 1));
    EXPECT_EQ(f.weeks[0].units, 6);
    EXPECT_EQ(f.weeks[1].units, 6);

    const std::vector<ForecastRow> shortRows = shortOfStandard(f);
    ASSERT_FALSE(shortRows.empty());
    EXPECT_EQ(shortRows.front().field, Field::kokugo);
}

TEST(Forecast, OnTheLastSchoolDayIsTheRegisteredYear)
{
    Plan plan = mondaysOf2026();
    addDay(plan, {2026, 10, 5}, kE + QStringLiteral("国国国"));
    addDay(plan, {2026, 10, 19}, kE + QStringLiteral("国算"));
    addDay(plan, {2026, 10, 26}, kE + QStringLiteral("算算算"), {}, true); // planned, never done
    // Wednesday 24 March is the last school day: the March vacation begins on the 25th.
    const Forecast f = forecastPlan(plan, {2027, 3, 24});
    const ForecastFigures& kokugo = rowOf(f, Field::kokugo).figures;
    EXPECT_EQ(kokugo.done, 12);
    EXPECT_EQ(kokugo.planned + kokugo.timetable, 0);
    EXPECT_EQ(kokugo.forecast, 12);
    EXPECT_EQ(rowOf(f, Field::sannsuu).figures.forecast, 3);
}

TEST(Forecast, TheMinistrysLineIsReachedAtItsHoursAndNotBefore2020)
{
    // Days of six 45-minute 国語 lessons (18 units), on the first dates after 1 April that are no
    // Sunday (a Sunday has no period lengths): 181 days are 3258 units, 1086 hours exactly.
    const auto withDays = [](int year, int grade, int days, const QString& last) {
        Plan plan = PlanBuilder(year, grade).build();
        plan.strTimeCredit.fill(QStringLiteral("0333333"));
        QDate d(year, 4, 1);
        for (int n = 0; n < days; d = d.addDays(1)) {
            if (d.dayOfWeek() == Qt::Sunday)
                continue;
            ++n;
            addDay(plan, d, n == days ? last : kE + QStringLiteral("国国国国国国"));
        }
        return forecastPlan(plan, QDate(year + 1, 3, 31));
    };
    const QString six = kE + QStringLiteral("国国国国国国");
    const QString five = kE + QStringLiteral("国国国国国");

    const Forecast at1086 = withDays(2026, 5, 181, six);
    EXPECT_EQ(at1086.total.forecast, 3258);
    EXPECT_EQ(at1086.lineHours, 1086);
    EXPECT_TRUE(at1086.lineReached);
    const Forecast under1086 = withDays(2026, 5, 181, five); // one lesson less: 1085 hours
    EXPECT_EQ(under1086.total.forecast, 3255);
    EXPECT_FALSE(under1086.lineReached);

    // Grade 3: 176 days are 3168 units, 1056 hours, over its 1051.
    const Forecast grade3 = withDays(2026, 3, 176, six);
    EXPECT_EQ(grade3.lineHours, 1051);
    EXPECT_TRUE(grade3.lineReached);
    EXPECT_EQ(withDays(2026, 1, 1, six).lineHours, 956);
    EXPECT_EQ(withDays(2026, 2, 1, six).lineHours, 1016);
    EXPECT_EQ(withDays(2020, 4, 1, six).lineHours, 1086);
    EXPECT_EQ(withDays(2019, 5, 181, six).lineHours, std::nullopt);
    EXPECT_FALSE(withDays(2019, 5, 181, six).lineReached);
}

// A date picked for many classes at once: each class's forecast is made within its own school year.
TEST(Forecast, ADatePickedForManyYearsFallsWithinEach)
{
    Plan plan = mondaysOf2026();
    addDay(plan, {2026, 10, 5}, kE + QStringLiteral("国国国"));
    const struct {
        QDate picked;
        QDate on;
    } cases[] = {
        {{2026, 10, 15}, {2026, 10, 15}},
        {{2026, 4, 1}, {2026, 4, 1}},
        {{2027, 3, 31}, {2027, 3, 31}},
        {{2027, 4, 1}, {2027, 3, 31}},
        {{2031, 6, 1}, {2027, 3, 31}},
        {{2026, 3, 31}, {2026, 3, 31}}, // before the year: nothing done, every school day ahead
        {{2020, 1, 1}, {2026, 3, 31}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forecastDateIn(plan, c.picked), c.on) << c.picked.toString(Qt::ISODate).toStdString();

    // Before the year the forecast is the projection: 174 units of 国語, counted by hand above, with
    // 5 October's registered 9 units in place of that Monday's 6 by the timetable.
    const Forecast before = forecastPlan(plan, forecastDateIn(plan, {2026, 2, 1}));
    const ForecastRow& kokugo = rowOf(before, Field::kokugo);
    EXPECT_EQ(kokugo.figures.done, 0);
    EXPECT_EQ(kokugo.figures.planned, 9);
    EXPECT_EQ(kokugo.figures.forecast, 174 - 6 + 9);
}

// A plan whose forecast leaves 16 bits (here the total the standard counts: 総授業時数 at the limit
// with クラブ below zero) still lists its plan and registered hours; only the forecast is missing.
TEST(Forecast, AClassWhoseForecastOverflowsKeepsItsOtherFigures)
{
    Plan plan = mondaysOf2026();
    addDay(plan, {2026, 10, 5}, kE + QStringLiteral("国国国"));
    plan.objYearPlan->SouJyugyouJisuu = 32767;
    plan.objYearPlan->kurabu = -100;
    const ClassYear c = classYear(plan, {}, {2026, 10, 15});
    EXPECT_FALSE(c.forecast.has_value());
    EXPECT_EQ(c.year.actual.kokugo, 9);
    EXPECT_EQ(c.year.plan.SouJyugyouJisuu, 32767);
    EXPECT_TRUE(classYear(mondaysOf2026(), {}, {2026, 10, 15}).forecast.has_value());
}
