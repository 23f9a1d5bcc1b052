// One week of the plan book: what each day is and the hours table, counted by hand; the week's
// number in the school year.
#include "planbuilder.h"
#include "totals/lessonbook.h"
#include "totals/yeartotals.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LessonBook, TheHoursOfAWeekWithEveryKindOfDayCountedByHand)
{
    // The week of 8 October 2001: Monday 体育の日, Tuesday registered, Wednesday planned, Thursday and
    // Friday as the timetable, Saturday 13 the second Saturday (off). Periods 1–5 of 45 minutes.
    Plan plan = timetablePlan(2001);
    plan.strTimeCredit.fill(u"0333330"_s);
    addDay(plan, QDate(2001, 4, 10), u"　国算　　　　"_s); // registered earlier in the year
    addDay(plan, QDate(2001, 10, 9), u"　国国国国国　"_s, u"授業参観"_s).strContent[1] = u"白いぼうし②"_s;
    addDay(plan, QDate(2001, 10, 10), u"　算算算算算　"_s, {}, true).strContent[2] = u"わり算 3/8"_s;
    addDay(plan, QDate(2001, 10, 30), u"　国国国国国　"_s); // after the week: not done to date
    const auto terms = plan.objYearPlan->terms();
    terms[0]->kokugo = 300;
    terms[1]->kokugo = 300;
    terms[2]->kokugo = 195;
    for (auto* t : terms)
        t->recomputeSubtotals();
    calculate(*plan.objYearPlan);

    const LessonBookWeek week = lessonBookWeek(plan, QDate(2001, 10, 11));
    EXPECT_EQ(week.first, QDate(2001, 10, 8));
    EXPECT_EQ(week.last, QDate(2001, 10, 13));
    ASSERT_EQ(week.days.size(), 6u);
    using K = LessonBookDayKind;
    const K kinds[6] = {K::Holiday, K::Registered, K::Planned, K::Timetable, K::Timetable, K::Holiday};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(week.days[i].kind, kinds[i]) << i;
    EXPECT_EQ(week.days[0].offReason, u"体育の日"_s);
    EXPECT_EQ(week.days[5].offReason, u"土曜休業"_s);
    EXPECT_EQ(week.days[1].event, u"授業参観"_s);
    EXPECT_EQ(week.days[2].contents[2], u"わり算 3/8"_s);
    EXPECT_EQ(week.days[3].subjects, kTimetable[3]);

    // Units of 15 minutes (3 to a 45-minute period): planned 20 periods, done Tuesday's 5.
    const struct {
        Field field;
        int planned, done, toDate, yearPlan;
    } rows[] = {
        {Field::kokugo, 7 * 3, 5 * 3, 6 * 3, 795},         // Tue 5 + Thu 1 + Fri 1; 10 April 1 + Tue 5
        {Field::sannsuu, 7 * 3, 0, 1 * 3, 0},              // Wed 5 + Thu 1 + Fri 1; 10 April 1
        {Field::syakai, 2 * 3, 0, 0, 0},                   // Thu, Fri
        {Field::onngaku, 1 * 3, 0, 0, 0},                  // Thu
        {Field::taiiku, 1 * 3, 0, 0, 0},                   // Fri
        {Field::sougou, 1 * 3, 0, 0, 0},                   // Fri
        {Field::gakkyuukatsudou, 1 * 3, 0, 0, 0},          // Thu
        {Field::KyoukaSyoukei, 18 * 3, 5 * 3, 7 * 3, 795}, // 国 算 社 音 体
        {Field::SouJisuu, 20 * 3, 5 * 3, 7 * 3, 795},
    };
    for (const auto& r : rows) {
        const auto at = std::find_if(week.hours.begin(), week.hours.end(),
                                     [&](const LessonBookHours& h) { return h.field == r.field; });
        ASSERT_NE(at, week.hours.end()) << fieldName(r.field).toStdString();
        EXPECT_EQ(at->weekPlanned, r.planned) << fieldName(r.field).toStdString();
        EXPECT_EQ(at->weekDone, r.done) << fieldName(r.field).toStdString();
        EXPECT_EQ(at->doneToDate, r.toDate) << fieldName(r.field).toStdString();
        EXPECT_EQ(at->yearPlan, r.yearPlan) << fieldName(r.field).toStdString();
        EXPECT_EQ(at->remaining, r.yearPlan - r.toDate) << fieldName(r.field).toStdString();
    }
    // One row for every row of the tally, in its order.
    ASSERT_EQ(week.hours.size(), plan.catalogue().tallyOrder.size());
    for (std::size_t i = 0; i < week.hours.size(); ++i)
        EXPECT_EQ(week.hours[i].field, plan.catalogue().tallyOrder[i]);
}

TEST(LessonBook, WeeksAreCountedFromTheWeekOfTheFirstSchoolDay)
{
    // 2026: 1 April is a Wednesday, the vacation ends on the 5th, so Monday 6 April is the first
    // school day and the week of 30 March comes before week 1. Counted by hand on a calendar.
    const Plan plan2026 = timetablePlan(2026);
    const struct {
        QDate date;
        int number;
    } cases[] = {
        {QDate(2026, 4, 1), 0}, // before the week of the first school day
        {QDate(2026, 4, 5), 1}, // a Sunday: the following week
        {QDate(2026, 4, 6), 1},    {QDate(2026, 4, 13), 2},
        {QDate(2026, 10, 12), 28}, // 10月12日（月）～10月17日（土）
        {QDate(2026, 12, 28), 39}, // the year-end week: counted like any other
        {QDate(2027, 1, 4), 40},   // across the new year the count goes on
        {QDate(2027, 3, 31), 52},  // the last day, a Wednesday: the week of 29 March
    };
    for (const auto& c : cases)
        EXPECT_EQ(lessonBookWeekNumber(plan2026, c.date), c.number) << c.date.toString().toStdString();
    EXPECT_EQ(lessonBookWeek(plan2026, QDate(2026, 10, 14)).number, 28);
    // 2001: Friday 6 April is the first school day; its week began on Monday 2 April.
    EXPECT_EQ(lessonBookWeekNumber(timetablePlan(2001), QDate(2001, 10, 8)), 28);
}
