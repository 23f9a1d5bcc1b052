// The week walk: one period-length digit per period added to the field of its subject.
#include "planbuilder.h"
#include "totals/weektotals.h"

#include <gtest/gtest.h>

namespace {

// Builds a credit whose first entry holds the period lengths, one digit per period; the days in
// these tests carry week name 1 and take their lengths from that first entry.
TimeCredit mondayCredit(const QString& monday)
{
    TimeCredit tc;
    tc[0] = monday;
    return tc;
}

// A day record with week name 1 and one subject character per period; the cancelled flag is stored
// in boolNowPlanning, and such a day is passed over by the walk, as
// WithdrawnDaysArePassedOverButFollowed shows.
std::unique_ptr<RivoDayTime> monday(const QString& subjects, bool cancelled = false)
{
    auto d = std::make_unique<RivoDayTime>();
    d->intWeekName = 1;
    d->strSubject = subjects;
    d->boolNowPlanning = cancelled;
    return d;
}

} // namespace

TEST(WeekWalk, EmptyWeekIsAllZero)
{
    RivoWeekTotal week;
    // kokugo is set beforehand, so the all-zero check shows that calculate clears old counts
    // rather than only adding nothing.
    week.kokugo = 5;
    calculate(week, mondayCredit(QStringLiteral("1333320")));
    EXPECT_TRUE(week.sameCounts(UnitCounts{}));
}

TEST(WeekWalk, EachPeriodCountsWithItsOwnLength)
{
    auto day = monday(kE + QStringLiteral("国算国体音") + kE);
    RivoWeekTotal week;
    week.objFirstDay = week.objLastDay = day.get();
    // Lengths 1333320 against subjects at periods 1 to 5: 国 gives 3+3 = 6, 算 3, 体 3 and 音 only 2
    // from period 5's digit, 14 in all.
    calculate(week, mondayCredit(QStringLiteral("1333320")));
    UnitCounts expected;
    expected.kokugo = 6;
    expected.sannsuu = 3;
    expected.taiiku = 3;
    expected.onngaku = 2; // period 5 lasts 30 minutes
    expected.KyoukaSyoukei = 14;
    expected.SouJyugyouJisuu = 14;
    expected.SouJisuu = 14;
    EXPECT_TRUE(week.sameCounts(expected));

    // 切 replaces the 国 of period 3: kokugo falls to 3, and those 3 units go to uchikiri, which
    // stays out of KyoukaSyoukei and SouJyugyouJisuu.
    day->strSubject = kE + QStringLiteral("国算切体音") + kE;
    calculate(week, mondayCredit(QStringLiteral("1333320")));
    EXPECT_EQ(week.kokugo, 3);
    EXPECT_EQ(week.uchikiri, 3);
    EXPECT_EQ(week.KyoukaSyoukei, 11);
    EXPECT_EQ(week.SouJyugyouJisuu, 11);
    EXPECT_EQ(week.SouJisuu, 14) << "cut time counts in the grand total only";

    // Two periods of 予 take lengths 1 and 3, so yobi is 4; these units reach SouJisuu but not
    // SouJyugyouJisuu.
    day->strSubject = QStringLiteral("予予") + kE;
    calculate(week, mondayCredit(QStringLiteral("1333320")));
    EXPECT_EQ(week.yobi, 4);
    EXPECT_EQ(week.SouJyugyouJisuu, 0);
    EXPECT_EQ(week.SouJisuu, 4);
}

TEST(WeekWalk, LengthsThatAreMissingOrNoDigitsAddNothing)
{
    auto day = monday(QStringLiteral("国国国国国国国国国"));
    RivoWeekTotal week;
    week.objFirstDay = week.objLastDay = day.get();
    const struct {
        const char* lengths;
        Units kokugo;
    } cases[] = {{"", 0}, {"3", 3}, {"30x3", 6}, {"0000000", 0}, {"3333333", 21}, {"9", 9}};
    for (const auto& c : cases) {
        calculate(week, mondayCredit(QString::fromLatin1(c.lengths)));
        EXPECT_EQ(week.kokugo, c.kokugo) << c.lengths;
    }
    day->strSubject = QStringLiteral("国国");
    calculate(week, mondayCredit(QStringLiteral("3333333")));
    EXPECT_EQ(week.kokugo, 6) << "a short subject string is read only as far as it goes";
}

TEST(WeekWalk, WithdrawnDaysArePassedOverButFollowed)
{
    auto first = monday(QStringLiteral("国"), /*cancelled=*/true);
    // Chain of five days: withdrawn, counted, withdrawn, counted, then one past objLastDay; with
    // credit "3", each counted day adds 3 from its period 0.
    first->objNextDay = monday(QStringLiteral("国"));
    first->objNextDay->objNextDay = monday(QStringLiteral("国"), true);
    first->objNextDay->objNextDay->objNextDay = monday(QStringLiteral("国"));
    RivoDayTime* last = first->objNextDay->objNextDay->objNextDay.get();
    last->objNextDay = monday(QStringLiteral("国")); // beyond the range

    RivoWeekTotal week;
    week.objFirstDay = first.get();
    week.objLastDay = last;
    calculate(week, mondayCredit(QStringLiteral("3")));
    EXPECT_EQ(week.kokugo, 6);
    calculate(week, mondayCredit(QStringLiteral("3")));
    EXPECT_EQ(week.kokugo, 6) << "fields are reset, not accumulated";

    // With no last day the fifth day is walked too, so three counted days make 9.
    week.objLastDay = nullptr;
    calculate(week, mondayCredit(QStringLiteral("3")));
    EXPECT_EQ(week.kokugo, 9) << "without a last day the walk runs to the end of the chain";
}

TEST(WeekWalk, SundayRecordsHaveNoLengths)
{
    auto day = monday(QStringLiteral("国国"));
    // Week name 0 counts nothing even though every credit entry is filled.
    day->intWeekName = 0;
    RivoWeekTotal week;
    week.objFirstDay = week.objLastDay = day.get();
    TimeCredit tc;
    tc.fill(QStringLiteral("3333333"));
    calculate(week, tc);
    EXPECT_EQ(week.kokugo, 0);
}

TEST(WeekWalk, WeeklyTimetableUsesEachWeekdaysLengths)
{
    Plan s = PlanBuilder().build();
    timetableDay(s, 1).strSubject = kE + QStringLiteral("国国国国国") + kE; // 3333 and a 30-minute period 5
    timetableDay(s, 6).strSubject = kE + QStringLiteral("国国国国国国");    // Saturday 0330000
    calculate(*s.objWeekTimetable, s.strTimeCredit);
    // Monday gives 3×4 for periods 1 to 4 plus 2 for period 5; Saturday's 0330000 gives 3 each to
    // periods 1 and 2 only.
    EXPECT_EQ(s.objWeekTimetable->kokugo, 3 * 4 + 2 + 3 * 2);
}
