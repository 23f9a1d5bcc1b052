/*
 * Turns a plan and a picked date into the week view's data. shownWeek walks the weekday numbers of
 * the clipped week and gives each Monday–Saturday day its row, date and label. It fills school
 * days from the record subGetDay finds, taking a recorded day before the timetable's. The name
 * helpers build a control's accessible name from its row label, and arrowTarget steps over the
 * keyboard grid.
 */
#include "ui/main/weekview.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"

QString rowAccessibleName(const QString& label, int row)
{
    return label.isEmpty() ? kRowWeekdays.mid(row, 1) + QStringLiteral("曜日") : label;
}

const RivoDayTime* subGetDay(const Plan& plan, const QDate& date)
{
    for (const RivoDayTime* day = plan.objDayChain.get(); day; day = day->objNextDay.get())
        if (day->dateThisDay == date)
            return day;
    // Weekday gives Monday 2, so Monday looks for intWeekName 1.
    const int weekName = Weekday(date) - 1;
    const RivoWeekTotal& week = timetableOn(plan, date); // the timetable in force on that day
    for (const RivoDayTime* day = week.objFirstDay; day; day = day->objNextDay.get()) {
        if (day->intWeekName == weekName)
            return day;
        // The timetable's days run from objFirstDay to objLastDay; the walk stops there even if
        // objNextDay goes on.
        if (day == week.objLastDay)
            break;
    }
    return nullptr;
}

QString rowLabel(const QDate& date, int row)
{
    return date.toString(QStringLiteral("MM/dd")) + u'(' + kRowWeekdays.at(row) + u')';
}

ShownWeek shownWeek(const Plan& plan, const QDate& picked)
{
    ShownWeek week;
    week.range = weekOfDate(picked, plan.intYear);
    const SchoolDays schoolDays(plan);
    const int w1 = Weekday(week.range.first);
    const int w2 = Weekday(week.range.last);
    // Walks the weekday numbers from the range's first day to its last; Sunday (1) gives row -1
    // and is skipped. A range from Wednesday to Saturday fills rows 2 to 5 and leaves rows 0 and 1
    // Hidden with the zero date.
    for (int i = w1; i <= w2; ++i) {
        const int r = i - 2; // Monday (2) is row 0
        if (r < 0 || r >= kWeekRows)
            continue;
        WeekRow& row = week.rows[std::size_t(r)];
        row.date = week.range.first.addDays(i - w1);
        row.label = rowLabel(row.date, r);
        // Days without school keep their date and label but stay Hidden and empty.
        if (!schoolDays.contains(row.date))
            continue;

        row.state = RowState::Open;
        // Subjects and event come from either kind of record; kind, contents and units come only
        // from a recorded day, and a registered record locks the row.
        if (const RivoDayTime* rec = subGetDay(plan, row.date)) {
            row.subjects = rec->strSubject;
            row.comment = rec->strComment;
            if (rec->boolWorkDay) { // a recorded day, not the timetable's
                row.kind = rec->isRegistered() ? DayKind::Registered : DayKind::Planned;
                row.contents = rec->strContent;
                row.units = rec->strUnit;
            }
            if (rec->isRegistered())
                row.state = RowState::Registered;
        }
        // A weekday without period lengths yet shows every period.
        const QString& credit = plan.strTimeCredit[std::size_t(r)];
        // A '0' at a period's place hides that period; any other character, or a string too short,
        // shows it. So credit "1101" hides period 2 only.
        for (int j = 0; j < kPeriodCount; ++j)
            row.periodShown[std::size_t(j)] = !(j < credit.size() && credit.at(j) == u'0');
    }
    return week;
}

QString periodAccessibleName(const QString& label, int row, int period)
{
    return rowAccessibleName(label, row) + u' ' + QString::number(period) + QStringLiteral("時限");
}

QString eventAccessibleName(const QString& label, int row)
{
    return rowAccessibleName(label, row) + QStringLiteral(" 行事");
}

QString registerAccessibleName(const QString& label, int row, const QString& caption)
{
    return rowAccessibleName(label, row) + u' ' + caption;
}

QString dayKindName(DayKind kind)
{
    switch (kind) {
    case DayKind::Planned: return QStringLiteral("計画");
    case DayKind::Registered: return QStringLiteral("登録済");
    case DayKind::Timetable: break;
    }
    // Timetable, and any value the switch does not name, take the timetable's name.
    return QStringLiteral("時間割どおり");
}

QString contentAccessibleName(const QString& label, int row, int period, const QString& subject)
{
    return periodAccessibleName(label, row, period) + u' ' +
           (subject.isEmpty() ? QStringLiteral("空き") : subject) + QStringLiteral(" 内容");
}

GridCell arrowTarget(const GridOpen& open, GridCell from, int rowStep, int columnStep)
{
    const auto isOpen = [&](int r, int c) {
        return r >= 0 && r < kWeekRows && c >= 0 && c < kGridColumns && open[std::size_t(r)][std::size_t(c)];
    };
    // A zero step returns from itself. Otherwise cells are tried one step at a time until an open
    // one or the grid's edge. From {1,3} with rowStep 1, if rows 2 and 3 are closed at column 3
    // and row 4 is open, the result is {4,3}.
    if (rowStep == 0 && columnStep == 0)
        return from;
    for (GridCell at{from.row + rowStep, from.column + columnStep};
         at.row >= 0 && at.row < kWeekRows && at.column >= 0 && at.column < kGridColumns;
         at = {at.row + rowStep, at.column + columnStep})
        if (isOpen(at.row, at.column))
            return at;
    return from;
}
