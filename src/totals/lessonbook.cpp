/*
 * Assembles one week of the lesson book for a plan. lessonBookWeek walks the week's days and skips
 * Sundays. A day off gets the reason offReason finds, a recorded day takes its subjects, contents,
 * unit numbers and comment from its record, and any other school day takes the subjects of the
 * timetable in force. Every school day is also chained as a recorded day so that calculate can
 * total the week's planned units. The per-field hours rows then set those beside the week's
 * registered units, the year's registered units up to the week's end, and the year plan.
 */
#include "totals/lessonbook.h"

#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "calendar/weekrange.h"
#include "core/dayedits.h"
#include "totals/tally.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

namespace {

QDate firstSchoolDay(const Plan& plan, const SchoolDays& schoolDays)
{
    const QDate last = DateSerial(plan.intYear + 1, 3, 31);
    // Empty when the school year has no school day at all; lessonBookWeekNumber then numbers every
    // week 0.
    for (QDate d = DateSerial(plan.intYear, 4, 1); d <= last; d = d.addDays(1))
        if (schoolDays.contains(d))
            return d;
    return {};
}

bool within(const QDate& date, const QDate& from, const QDate& to)
{
    const int d = dayNumber(date);
    return d >= dayNumber(from) && d <= dayNumber(to);
}

// Why a date of the school year is no school day.
QString offReason(const Plan& plan, const QHash<QDate, QString>& restDayNames, const QDate& date)
{
    // A named rest day wins over every other reason, then come the plan's 14 holiday dates.
    if (const auto name = restDayNames.constFind(date); name != restDayNames.constEnd())
        return *name;
    for (int i = 0; i < 14; ++i)
        if (plan.dateHoliday[static_cast<std::size_t>(i)] == date)
            return QStringLiteral("祝日");
    const bool vacation = within(date, plan.dateSpringFrom, plan.dateSpringTo) ||
                          within(date, plan.dateSummerFrom, plan.dateSummerTo) ||
                          dayNumber(date) >= dayNumber(plan.dateWinterFrom) ||
                          dayNumber(date) <= dayNumber(plan.dateWinterTo) ||
                          within(date, plan.dateYearEndFrom, plan.dateYearEndTo);
    // Weekday 7 is Saturday; a Saturday inside a vacation is reported as 休業日.
    if (!vacation && Weekday(date) == 7)
        return QStringLiteral("土曜休業");
    return QStringLiteral("休業日");
}

} // namespace

QString timetableSubjects(const Plan& plan, const QDate& date)
{
    const RivoWeekTotal& week = timetableOn(plan, date); // the timetable in force on that day
    for (const RivoDayTime* d = week.objFirstDay; d; d = d->objNextDay.get()) {
        // intWeekName counts from 0 for Sunday, while Weekday counts from 1.
        if (d->intWeekName == Weekday(date) - 1)
            return d->strSubject;
        if (d == week.objLastDay)
            break;
    }
    return {};
}

QString periodText(const LessonBookDay& day, int period)
{
    const std::size_t p = static_cast<std::size_t>(period);
    const QString& content = day.contents[p];
    if (!day.units[p])
        return content;
    QString unit = day.units[p]->text();
    if (day.units[p]->isOver())
        unit += QStringLiteral("（超過）");
    // A unit with its over mark comes before the content: unit text T and content c give "T（超過）
    // c".
    return content.isEmpty() ? unit : unit + QLatin1Char(' ') + content;
}

int lessonBookWeekNumber(const Plan& plan, const QDate& date)
{
    const SchoolDays schoolDays(plan);
    const QDate first = firstSchoolDay(plan, schoolDays);
    if (!first.isValid())
        return 0;
    const qint64 weeks = weekMonday(first).daysTo(weekMonday(date)) / 7;
    // The week holding the first school day is week 1; a date in an earlier week gives 0, as does
    // a plan without school days.
    return weeks < 0 ? 0 : static_cast<int>(weeks) + 1;
}

LessonBookWeek lessonBookWeek(const Plan& plan, const QDate& date)
{
    LessonBookWeek week;
    const WeekRange range = weekOfDate(date, plan.intYear);
    week.first = range.first;
    // A range whose last day is before its first is shrunk to the single first day.
    week.last = range.last < range.first ? range.first : range.last;
    week.number = lessonBookWeekNumber(plan, week.first);
    if (const auto notes = plan.objWeekNotes.find(weekMonday(week.first)); notes != plan.objWeekNotes.end())
        week.notes = notes->second;

    const SchoolDays schoolDays(plan);
    const QHash<QDate, QString> restDayNames = planRestDayNames(plan);
    const UnitNumbering numbering(plan);
    // Every period of the week's school days, as a chain of registered records for the week walk.
    RivoDayTime planned;
    RivoDayTime* tail = &planned;
    for (QDate d = week.first; d <= week.last; d = d.addDays(1)) {
        // Sundays get no entry at all, not even as a day off.
        if (Weekday(d) == 1)
            continue;
        LessonBookDay day{d};
        if (!schoolDays.contains(d)) {
            day.offReason = offReason(plan, restDayNames, d);
            week.days.push_back(std::move(day));
            continue;
        }
        if (const std::optional<DayRecord> record = recordOn(*plan.objDayChain, d)) {
            day.kind = record->boolNowPlanning ? LessonBookDayKind::Planned : LessonBookDayKind::Registered;
            day.subjects = record->strSubject;
            day.contents = record->strContent;
            for (int p = 0; p < 7; ++p)
                day.units[static_cast<std::size_t>(p)] = numbering.at(d, p);
            day.event = record->strComment;
        } else {
            day.kind = LessonBookDayKind::Timetable;
            day.subjects = timetableSubjects(plan, d);
        }
        // The chain holds every school day of the week, recorded or from the timetable, so the
        // planned totals cover the whole week.
        tail->objNextDay = makeRecordedDay(d, day.subjects);
        tail = tail->objNextDay.get();
        week.days.push_back(std::move(day));
    }
    RivoWeekTotal all;
    all.objFirstDay = planned.objNextDay.get();
    // With no school day the chain is empty, objLastDay stays null and calculate is not called.
    all.objLastDay = tail == &planned ? nullptr : tail;
    if (all.objFirstDay)
        calculate(all, plan.strTimeCredit, plan.catalogue());

    const UnitCounts done = weekActual(plan, week.first, week.last);
    // Taken up to the week's last day, so doneToDate includes this week.
    const RivoYearTotal toDate = yearResult(plan, week.last);
    for (Field f : plan.catalogue().tallyOrder) {
        LessonBookHours row{f};
        row.weekPlanned = all[f];
        row.weekDone = done[f];
        row.doneToDate = toDate[f];
        row.yearPlan = (*plan.objYearPlan)[f];
        row.remaining = unitDifference(row.doneToDate, row.yearPlan);
        week.hours.push_back(row);
    }
    return week;
}
