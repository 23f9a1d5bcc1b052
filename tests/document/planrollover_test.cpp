// A new school year from last year's plan: what is carried, what the new grade and year change (the
// timetable's subjects, period lengths, base hours from the standard), the law's rest days of the
// new year, and that nothing recorded comes along.
#include "document/planrollover.h"

#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "core/mirteerror.h"
#include "core/plandefaults.h"
#include "planbuilder.h"
#include "totals/standardcomparison.h"

#include <gtest/gtest.h>

namespace {

// 令和7年度, grade 4, class 1: 外国語活動 on Monday and Thursday, base hours as the standard gives
// them, a year's plan, days recorded, and three days off picked on the calendar: 開校記念日 on
// 15 October, a 振替休業日 on 6 October and one on 22 September.
Plan gradeFour2025()
{
    Plan plan = PlanBuilder(2025, 4)
                    .classOf(QStringLiteral("1"), QStringLiteral("山田花子"))
                    .saturdays(SaturdayRule::AllOff)
                    .timetable({QStringLiteral("　国社理英体　"), QStringLiteral("　国算音図図　"),
                                QStringLiteral("　国算理体道　"), QStringLiteral("　国英算音学　"),
                                QStringLiteral("　国算社体総　"), QString(7, QChar(0x3000))})
                    .dayOff(QDate(2025, 10, 15))
                    .dayOff(QDate(2025, 10, 6))
                    .dayOff(QDate(2025, 9, 22))
                    .registerTimetable(QDate(2025, 4, 7), QDate(2025, 7, 18))
                    .build();
    fillBaseWithStandard(*plan.objYearBase, 2025, 4);
    plan.objYearPlan->objFirstSeason->kokugo = 300;
    plan.objYearPlan->kokugo = 300;
    return plan;
}

QString timetableOf(const Plan& plan, int weekName)
{
    return timetableDay(plan, weekName).strSubject;
}

} // namespace

TEST(PlanRollover, GradeFourOf2025BecomesGradeFiveOf2026)
{
    const Plan previous = gradeFour2025();
    RolloverChoice choice = defaultRollover(previous);
    EXPECT_EQ(choice.intYear, 2026);
    EXPECT_EQ(choice.intGrade, 5);
    EXPECT_EQ(choice.strClass, QStringLiteral("1"));
    EXPECT_TRUE(choice.daysOffToCarry.empty()) << "no day off is carried unless ticked";
    const std::vector<QDate> picked = pickedDaysOff(previous);
    ASSERT_EQ(picked, (std::vector<QDate>{QDate(2025, 9, 22), QDate(2025, 10, 6), QDate(2025, 10, 15)}));
    // 開校記念日 is ticked; 22 September too, but in 2026 it is a 国民の休日 anyway.
    choice.daysOffToCarry = {QDate(2025, 10, 15), QDate(2025, 9, 22)};

    const RolloverResult result = rollOver(previous, choice);
    const Plan& plan = result.plan;
    EXPECT_EQ(plan.intYear, 2026);
    EXPECT_EQ(plan.intGrade, 5);
    EXPECT_EQ(plan.strClass, QStringLiteral("1"));
    EXPECT_EQ(plan.strTeacher, QStringLiteral("山田花子"));
    EXPECT_TRUE(plan.boolSatAllOff);

    // Grade 5 has 外国語, not 外国語活動: its periods are emptied and named.
    EXPECT_EQ(result.droppedSubjects, QStringList{QStringLiteral("外国語活動")});
    EXPECT_EQ(timetableOf(plan, 1), QStringLiteral("　国社理　体　"));
    EXPECT_EQ(timetableOf(plan, 4), QStringLiteral("　国　算音学　"));
    EXPECT_EQ(timetableOf(plan, 2), QStringLiteral("　国算音図図　"));

    // The base hours were grade 4's standard, so they become grade 5's of the 2017 course, in
    // lessons: 国語 175, 社会 100, 算数 175, 理科 105, 音楽 50, 図画工作 50, 家庭 60, 体育 90,
    // 道徳 35, 外国語 70, 総合 70, 学級活動 35; three unit counts a lesson.
    EXPECT_TRUE(result.baseHoursOfNewStandard);
    const RivoYearTotal& base = *plan.objYearBase;
    const std::pair<Field, int> standard[] = {
        {Field::kokugo, 175},   {Field::syakai, 100},         {Field::sannsuu, 175},
        {Field::rika, 105},     {Field::onngaku, 50},         {Field::zukou, 50},
        {Field::katei, 60},     {Field::taiiku, 90},          {Field::doutoku, 35},
        {Field::gaikokugo, 70}, {Field::sougou, 70},          {Field::gakkyuukatsudou, 35},
        {Field::seikatsu, 0},   {Field::gaikokugokatsudou, 0}};
    for (const auto& [field, lessons] : standard)
        EXPECT_EQ(base[field], lessons * 3) << fieldName(field).toStdString();

    // Grade 4's and grade 5's suggested period lengths are the same table rows; they are the new
    // grade's since the old ones were the old grade's.
    EXPECT_TRUE(result.periodLengthsOfNewGrade);
    EXPECT_TRUE(
        std::equal(defaultTimeCredit(5).begin(), defaultTimeCredit(5).end(), plan.strTimeCredit.begin()));

    // The vacations keep their days of the month; equinoxes and the fourteen entries are 2026's.
    EXPECT_EQ(plan.dateSummerFrom,
              QDate(2026, previous.dateSummerFrom.month(), previous.dateSummerFrom.day()));
    EXPECT_EQ(plan.dateYearEndTo, QDate(2027, previous.dateYearEndTo.month(), previous.dateYearEndTo.day()));
    EXPECT_EQ(plan.dateAutumnEquinox, QDate(2026, 9, 23));
    EXPECT_EQ(plan.dateVernalEquinox, QDate(2027, 3, 21));
    const std::array<QDate, 14>& entries = kHolidayEntries2026;
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(plan.dateHoliday[i], entries[i]) << "entry " << i;
    const std::vector<QDate> rest = lawRestDays(plan);
    for (const QDate& day : {QDate(2026, 8, 11), QDate(2026, 9, 22)})
        EXPECT_NE(std::find(rest.begin(), rest.end(), day), rest.end()) << day.toString().toStdString();

    // 開校記念日 again on Thursday 15 October 2026; 22 September is off by law; 6 October was not ticked.
    EXPECT_EQ(result.carriedDaysOff, std::vector<QDate>{QDate(2026, 10, 15)});
    EXPECT_EQ(result.uncarriedDaysOff, std::vector<QDate>{QDate(2025, 9, 22)});
    EXPECT_EQ(plan.intHolidayCount, 15);
    EXPECT_EQ(plan.dateHoliday[14], QDate(2026, 10, 15));
    EXPECT_FALSE(IsSchoolDay(plan, QDate(2026, 10, 15)));
    EXPECT_TRUE(IsSchoolDay(plan, QDate(2026, 10, 6)));

    // Nothing recorded, no plan of the terms.
    EXPECT_EQ(recordCount(plan), 0);
    for (const RivoSeasonTotal* term : plan.objYearPlan->terms())
        EXPECT_EQ(term->kokugo, 0);
    EXPECT_EQ(plan.objYearPlan->SouJisuu, 0);

    const QString report = rolloverReport(result).join(u'\n');
    for (const char* part : {"令和8年度 5年 1組", "外国語活動", "10月15日", "9月22日"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << report.toStdString();
}

TEST(PlanRollover, TeachersOwnFiguresStayAndGradeSixStaysSix)
{
    Plan previous = PlanBuilder(2025, 6).build();
    fillBaseWithStandard(*previous.objYearBase, 2025, 6);
    previous.objYearBase->kokugo = 3 * 180; // the school's own figure, not the standard's 175
    previous.objYearBase->recomputeSubtotals();
    previous.strTimeCredit[0] = QStringLiteral("2333330"); // a longer morning on Mondays
    const RolloverChoice choice = defaultRollover(previous);
    EXPECT_EQ(choice.intGrade, 6);

    const RolloverResult result = rollOver(previous, choice);
    EXPECT_FALSE(result.baseHoursOfNewStandard);
    EXPECT_EQ(result.plan.objYearBase->kokugo, 3 * 180);
    EXPECT_EQ(result.plan.objYearBase->SouJisuu, previous.objYearBase->SouJisuu);
    EXPECT_FALSE(result.periodLengthsOfNewGrade);
    EXPECT_EQ(result.plan.strTimeCredit, previous.strTimeCredit);
    EXPECT_TRUE(result.droppedSubjects.isEmpty());

    RolloverChoice far = choice;
    far.intYear = 2031;
    EXPECT_THROW(rollOver(previous, far), MirteError);
}

// A class whose timetable changed in September goes on next April with the timetable it had last,
// not the one it started the year with; the new year starts with that one alone.
TEST(PlanRollover, TheTimetableInForceAtTheYearsEndIsCarried)
{
    const std::array<QString, 6> autumn = {QStringLiteral("　算算算算算　"), QStringLiteral("　国国国国国　"),
                                           QStringLiteral("　理理理理理　"), QStringLiteral("　社社社社社　"),
                                           QStringLiteral("　音音音音音　"), QString(7, QChar(0x3000))};
    Plan previous = gradeFour2025();
    addLaterTimetable(previous, QDate(2025, 9, 1), autumn);
    const RolloverResult result = rollOver(previous, defaultRollover(previous));
    EXPECT_EQ(timetableOf(result.plan, 1), autumn[0]);
    EXPECT_EQ(timetableOf(result.plan, 5), autumn[4]);
    EXPECT_TRUE(result.plan.laterTimetables.empty());
}
