// The unit plan's numbering and standings, counted by hand on one week of June 2026: a registered
// Monday with a period 0 of 15 minutes, a withdrawn (cancelled) Tuesday, a planned Wednesday, a
// Thursday as the timetable and a registered Friday.
#include "planbuilder.h"
#include "totals/lessonbook.h"
#include "totals/unitprogress.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void link(RivoDayTime& day, int period, const QString& unit, const QString& content = {})
{
    day.strUnit[static_cast<std::size_t>(period)] = unit;
    day.strContent[static_cast<std::size_t>(period)] = content;
}

// Period 0 is 15 minutes (1 unit), periods 1–5 45 minutes (3 units), no period 6.
// 国語: 白いぼうし 8 hours (24 units) in June, 漢字の広場 2 hours (6) without a month.
// 算数: かけ算 1 hour (3) in May, たし算 1 hour (3) in May, never taught.
Plan juneWeek()
{
    Plan plan = timetablePlan(2026);
    plan.strTimeCredit.fill(u"1333330"_s);
    plan.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 24, 6}, {u"漢字の広場"_s, 6, 0}};
    plan.objUnitPlan[Field::sannsuu] = {{u"かけ算"_s, 3, 5}, {u"たし算"_s, 3, 5}};
    RivoDayTime& mon = addDay(plan, QDate(2026, 6, 8), u"国国算　　　　"_s);
    link(mon, 0, u"白いぼうし"_s);
    link(mon, 1, u"白いぼうし"_s, u"音読"_s);
    link(mon, 2, u"かけ算"_s);
    RivoDayTime& tue = addDay(plan, QDate(2026, 6, 9), u"　国　　　　　"_s, {}, true); // withdrawn
    link(tue, 1, u"白いぼうし"_s);
    RivoDayTime& wed = addDay(plan, QDate(2026, 6, 10), u"　国国　　　　"_s, {}, true); // planned
    link(wed, 1, u"白いぼうし"_s);
    link(wed, 2, u"白いぼうし"_s);
    RivoDayTime& fri = addDay(plan, QDate(2026, 6, 12), u"　国国算算　　"_s);
    link(fri, 1, u"漢字の広場"_s);
    link(fri, 2, u"白いぼうし"_s);
    link(fri, 3, u"かけ算"_s);
    link(fri, 4, u"白いぼうし"_s); // a 算数 period: its subject has no such unit, so it counts nowhere
    return plan;
}

} // namespace

TEST(UnitNumbering, LessonsCountedByHoursInDateAndPeriodOrder)
{
    const Plan plan = juneWeek();
    const UnitNumbering numbering(plan);
    // 白いぼうし in units: Mon p0 1, Mon p1 1+3 = 4, Tue p1 (withdrawn, counts as planned) 7,
    // Wed p1 10, Wed p2 13, Fri p2 16. Shown as hours: 0.1, 1.1, 2.1, 3.1, 4.1, 5.1 of 8.
    const struct {
        QDate date;
        int period;
        QString text;
        bool over;
    } cases[] = {
        {{2026, 6, 8}, 0, u"白いぼうし 0.1/8"_s, false},  {{2026, 6, 8}, 1, u"白いぼうし 1.1/8"_s, false},
        {{2026, 6, 9}, 1, u"白いぼうし 2.1/8"_s, false},  {{2026, 6, 10}, 1, u"白いぼうし 3.1/8"_s, false},
        {{2026, 6, 10}, 2, u"白いぼうし 4.1/8"_s, false}, {{2026, 6, 12}, 2, u"白いぼうし 5.1/8"_s, false},
        {{2026, 6, 12}, 1, u"漢字の広場 1/2"_s, false},   {{2026, 6, 8}, 2, u"かけ算 1/1"_s, false},
        {{2026, 6, 12}, 3, u"かけ算 2/1"_s, true}, // 3 + 3 units against 3: over
    };
    for (const auto& c : cases) {
        const std::optional<UnitLessonMark> mark = numbering.at(c.date, c.period);
        ASSERT_TRUE(mark) << c.date.toString().toStdString() << " " << c.period;
        EXPECT_EQ(mark->text(), c.text);
        EXPECT_EQ(mark->isOver(), c.over) << c.text.toStdString();
    }
    EXPECT_FALSE(numbering.at(QDate(2026, 6, 12), 4)); // 算数 period naming a 国語 unit
    EXPECT_FALSE(numbering.at(QDate(2026, 6, 11), 1)); // the timetable's Thursday names nothing

    // Offered first: before Wed p1 白いぼうし has 7 of 24 units, so it; for 算数 before Friday p3 かけ算
    // has its 3 of 3, so たし算.
    EXPECT_EQ(numbering.nextUnfinished(plan, Field::kokugo, QDate(2026, 6, 10), 1), 0);
    EXPECT_EQ(numbering.nextUnfinished(plan, Field::sannsuu, QDate(2026, 6, 12), 3), 1);
    EXPECT_EQ(numbering.nextUnfinished(plan, Field::sannsuu, QDate(2026, 6, 8), 2), 0);
    EXPECT_EQ(numbering.nextUnfinished(plan, Field::rika, QDate(2026, 6, 8), 2), -1);

    // The week view's text: the over mark, and the free text after the number.
    const LessonBookWeek week = lessonBookWeek(plan, QDate(2026, 6, 8));
    EXPECT_EQ(periodText(week.days[0], 1), u"白いぼうし 1.1/8 音読"_s);
    EXPECT_EQ(periodText(week.days[4], 3), u"かけ算 2/1（超過）"_s);
}

TEST(UnitStandings, StatesAndHoursOnAChosenDate)
{
    const Plan plan = juneWeek();
    struct Row {
        Units done, ahead;
        QDate first, last;
        UnitState state;
    };
    const auto check = [&](const QDate& date, const std::array<Row, 4>& rows) {
        const std::vector<SubjectStanding> s = unitStandings(plan, date);
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].field, Field::kokugo);
        EXPECT_EQ(s[0].unitsPlanned, 30); // 24 + 6
        EXPECT_EQ(s[1].unitsPlanned, 6);  // 3 + 3
        const UnitStanding* units[4] = {&s[0].units[0], &s[0].units[1], &s[1].units[0], &s[1].units[1]};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(units[i]->name.toStdString());
            EXPECT_EQ(units[i]->done, rows[i].done);
            EXPECT_EQ(units[i]->ahead, rows[i].ahead);
            EXPECT_EQ(units[i]->first, rows[i].first);
            EXPECT_EQ(units[i]->last, rows[i].last);
            EXPECT_EQ(units[i]->state, rows[i].state);
        }
    };
    const QDate none;
    const QDate mon(2026, 6, 8), fri(2026, 6, 12);
    // On Wednesday 10 June: done is the registered Monday only (白いぼうし 1 + 3, かけ算 3); ahead the
    // registered Friday (白いぼうし 3, 漢字の広場 3, かけ算 3). The withdrawn Tuesday and the planned
    // Wednesday lie on or before the date and count nowhere. たし算 was planned for May: late.
    check(QDate(2026, 6, 10), {{{4, 3, mon, mon, UnitState::InProgress},
                                {0, 3, none, none, UnitState::NotStarted},
                                {3, 3, mon, mon, UnitState::Complete},
                                {0, 0, none, none, UnitState::Late}}});
    // On Friday 12 June: Friday done too; かけ算 has 6 of 3 units.
    check(fri, {{{7, 0, mon, fri, UnitState::InProgress},
                 {3, 0, fri, fri, UnitState::InProgress},
                 {6, 0, mon, fri, UnitState::Over},
                 {0, 0, none, none, UnitState::Late}}});
    // On Sunday 31 May, before everything: the withdrawn and planned days lie ahead now (白いぼうし
    // Mon 4 + Tue 3 + Wed 6 + Fri 3 = 16); nothing is late in May.
    check(QDate(2026, 5, 31), {{{0, 16, none, none, UnitState::NotStarted},
                                {0, 3, none, none, UnitState::NotStarted},
                                {0, 6, none, none, UnitState::NotStarted},
                                {0, 0, none, none, UnitState::NotStarted}}});
    // On 1 July 白いぼうし (June) is late as well; states are "遅れ" by their text.
    EXPECT_EQ(unitStandings(plan, QDate(2026, 7, 1))[0].units[0].state, UnitState::Late);
    EXPECT_EQ(unitStateText(UnitState::Late), u"遅れ"_s);
}
