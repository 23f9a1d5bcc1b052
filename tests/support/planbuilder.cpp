/*
 * Builds test plans through a fluent builder that holds the plan together with the holiday boxes
 * and Saturday rule last used, so that changing either one derives the holiday rules again from
 * both. Free helpers edit a plan directly, and the builder methods forward to them: recorded days
 * go onto the plan's day chain, and timetables onto its week and later-week lists. build() moves
 * the plan out, so each builder yields one plan.
 */
#include "planbuilder.h"

#include "calendar/dates.h"
#include "calendar/daysoff.h"
#include "calendar/schoolday.h"
#include "core/plandefaults.h"

#include <algorithm>

PlanBuilder::PlanBuilder(int year, int grade) : m_boxes(initialHolidayBoxes())
{
    // The year is set before holidayRules() runs below, because that derivation reads
    // m_plan.intYear.
    m_plan.intYear = static_cast<std::int16_t>(year);
    m_plan.intGrade = static_cast<std::int16_t>(grade);
    m_plan.strClass = QStringLiteral("2");
    m_plan.strTeacher = QStringLiteral("山田花子");
    // Grade default time credits are copied only for grades 1 to 6; other grades keep the plan's
    // own credits.
    if (grade >= 1 && grade <= 6)
        std::copy_n(defaultTimeCredit(grade).begin(), 6, m_plan.strTimeCredit.begin());
    // m_rule still holds its default here, so a new builder gets the second and fourth Saturdays
    // off, derived from the initial boxes.
    holidayRules(m_boxes, m_rule);
}

PlanBuilder& PlanBuilder::classOf(const QString& strClass, const QString& strTeacher)
{
    m_plan.strClass = strClass;
    m_plan.strTeacher = strTeacher;
    return *this;
}

PlanBuilder& PlanBuilder::holidayRules(const HolidayBoxes& boxes, SaturdayRule rule)
{
    m_boxes = boxes;
    m_rule = rule;
    // Derives the rules from the year, the boxes, the rule and the plan's current holiday rules,
    // then writes the result back into the plan.
    applyHolidayRules(m_plan, computeHolidayRules(m_plan.intYear, boxes, rule, holidayRulesOf(m_plan)));
    return *this;
}

PlanBuilder& PlanBuilder::saturdays(SaturdayRule rule)
{
    // Keeps the stored boxes, so calling saturdays() after holidayRules() changes only the rule
    // and leaves custom boxes in place.
    return holidayRules(m_boxes, rule);
}

PlanBuilder& PlanBuilder::timetable(const std::array<QString, 6>& subjects)
{
    setTimetable(m_plan, subjects);
    return *this;
}

PlanBuilder& PlanBuilder::laterTimetable(const QDate& from, const std::array<QString, 6>& subjects)
{
    addLaterTimetable(m_plan, from, subjects);
    return *this;
}

PlanBuilder& PlanBuilder::dayOff(const QDate& date)
{
    ::addDayOff(m_plan, date);
    return *this;
}

PlanBuilder& PlanBuilder::day(const QDate& date, const QString& subjects, const QString& comment,
                              bool cancelled)
{
    addDay(m_plan, date, subjects, comment, cancelled);
    return *this;
}

PlanBuilder& PlanBuilder::registerTimetable(const QDate& first, const QDate& last)
{
    ::registerTimetable(m_plan, first, last);
    return *this;
}

Plan PlanBuilder::build()
{
    // A second call would return the moved-from plan.
    return std::move(m_plan);
}

Plan plainPlan(int year, int grade)
{
    return PlanBuilder(year, grade)
        .classOf(QStringLiteral("1"), QStringLiteral("山田 花子"))
        .saturdays(SaturdayRule::Irregular)
        .build();
}

Plan timetablePlan(int year)
{
    HolidayBoxes boxes = initialHolidayBoxes(year);
    boxes[0] = 5;  // the April vacation ends on the 5th
    boxes[1] = 21; // the summer vacation starts on 21 July
    boxes[3] = 25; // the March vacation starts on the 25th
    return PlanBuilder(year, 3)
        .classOf(QStringLiteral("2"), QStringLiteral("山田 花子"))
        .holidayRules(boxes, SaturdayRule::SecondAndFourthOff)
        .timetable(kTimetable)
        .build();
}

Plan mondaysOf2026(int grade)
{
    // A weekday with all seven periods empty.
    const QString none = kE + kE + kE + kE + kE + kE + kE;
    HolidayBoxes boxes = initialHolidayBoxes(2026);
    boxes[0] = 5;  // the April vacation ends on the 5th
    boxes[1] = 21; // the summer vacation starts on 21 July
    boxes[3] = 25; // the March vacation starts on the 25th
    Plan plan =
        PlanBuilder(2026, grade)
            .holidayRules(boxes, SaturdayRule::AllOff)
            .timetable({kE + QStringLiteral("国算") + kE + kE + kE + kE + kE, none, none, none, none, none})
            .laterTimetable({2026, 9, 1}, {kE + QStringLiteral("国国") + kE + kE + kE + kE + kE, none, none,
                                           none, none, none})
            .build();
    // Replaces the grade's default credits copied in the constructor; the forecast tests count
    // each of these periods as 3 units.
    plan.strTimeCredit.fill(QStringLiteral("0333333"));
    return plan;
}

Plan copyOf(const Plan& p)
{
    Plan c;
    c.intYear = p.intYear;
    c.intGrade = p.intGrade;
    c.strClass = p.strClass;
    c.strTeacher = p.strTeacher;
    c.boolSat2nd4thOff = p.boolSat2nd4thOff;
    c.boolSatAllOff = p.boolSatAllOff;
    for (QDate Plan::*date : kCalendarDates)
        c.*date = p.*date;
    c.intHolidayCount = p.intHolidayCount;
    c.dateHoliday = p.dateHoliday;
    c.strTimeCredit = p.strTimeCredit;
    // Only the subjects are copied, into c's own week days; the days themselves stay c's.
    for (int w = 1; w <= 6; ++w)
        timetableDay(c, w).strSubject = timetableDay(p, w).strSubject;
    for (const LaterTimetable& later : p.laterTimetables)
        c.laterTimetables.push_back({later.dateFrom, copyTimetable(*later.objWeek)});
    // The casts assign only the UnitCounts part of each year record, so c keeps its own term
    // objects; the loop below then fills every term that exists in both plans.
    static_cast<UnitCounts&>(*c.objYearBase) = *p.objYearBase;
    static_cast<UnitCounts&>(*c.objYearPlan) = *p.objYearPlan;
    const auto from = p.objYearPlan->terms();
    const auto to = c.objYearPlan->terms();
    for (std::size_t t = 0; t < to.size(); ++t)
        if (from[t] && to[t])
            static_cast<UnitCounts&>(*to[t]) = *from[t];
    // Starts after the chain's head and appends each record in the source's order, carrying
    // strContent over as well.
    for (const RivoDayTime* d = p.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        addDay(c, d->dateThisDay, d->strSubject, d->strComment, d->boolNowPlanning).strContent =
            d->strContent;
    c.objWeekNotes = p.objWeekNotes;
    return c;
}

RivoDayTime& addDay(Plan& plan, const QDate& date, const QString& subjects, const QString& comment,
                    bool cancelled)
{
    auto day = makeRecordedDay(date, subjects, comment, cancelled);
    // The reference is taken before the record is moved into the chain; the object itself stays
    // put, so the reference stays usable while the chain holds it.
    RivoDayTime& added = *day;
    plan.objDayChain->appendDay(std::move(day));
    return added;
}

void setTimetable(Plan& plan, const std::array<QString, 6>& subjects)
{
    for (int w = 1; w <= 6; ++w)
        timetableDay(plan, w).strSubject = subjects[static_cast<std::size_t>(w - 1)];
}

void addLaterTimetable(Plan& plan, const QDate& from, const std::array<QString, 6>& subjects)
{
    auto week = makeWeekTimetable();
    std::size_t w = 0;
    // Fills the new week's days in chain order, so subjects[0] goes to the first day.
    for (RivoDayTime* d = week->ownedDays.get(); d; d = d->objNextDay.get())
        d->strSubject = subjects[w++];
    // Inserts before the first timetable that starts later. With 1 September and 1 January
    // present, 1 November lands between them, and an equal date goes after the existing one.
    const auto at = std::find_if(plan.laterTimetables.begin(), plan.laterTimetables.end(),
                                 [&](const LaterTimetable& t) { return t.dateFrom > from; });
    plan.laterTimetables.insert(at, LaterTimetable{from, std::move(week)});
}

void registerTimetable(Plan& plan, const QDate& first, const QDate& last)
{
    const SchoolDays schoolDays(plan);
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (schoolDays.contains(d) && Weekday(d) >= 2)
            addDay(plan, d, timetableDay(plan, Weekday(d) - 1).strSubject);
}

RivoDayTime& timetableDay(Plan& plan, int weekName)
{
    RivoDayTime* d = plan.objWeekTimetable->ownedDays.get();
    // Precondition: weekName must be among the week's days.
    while (d->intWeekName != weekName)
        d = d->objNextDay.get();
    return *d;
}

const RivoDayTime& timetableDay(const Plan& plan, int weekName)
{
    const RivoDayTime* d = plan.objWeekTimetable->objFirstDay;
    while (d->intWeekName != weekName)
        d = d->objNextDay.get();
    return *d;
}

const RivoDayTime* recordOf(const Plan& plan, const QDate& date)
{
    // Skips the head; if a date was recorded twice, the first one appended wins.
    for (const RivoDayTime* day = plan.objDayChain->objNextDay.get(); day; day = day->objNextDay.get())
        if (day->dateThisDay == date)
            return day;
    return nullptr;
}

int recordCount(const Plan& plan)
{
    return countDays(*plan.objDayChain);
}
