// The school's calendar of the year (年間行事予定), one CSV file for every class: days off the school
// decides, events and shortened days, put into one class's plan. What a file would change is worked
// out first, against the plan as it is; a file with any error changes nothing.
#pragma once

#include "core/dayedits.h"
#include "core/plan.h"
#include "planfile/csvreader.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The headings of the file: 日付,区分,内容 and, for shortened days, 時限.
inline const QString kCalendarDateHeading = QStringLiteral("日付");
inline const QString kCalendarKindHeading = QStringLiteral("区分");
inline const QString kCalendarTextHeading = QStringLiteral("内容");
inline const QString kCalendarPeriodHeading = QStringLiteral("時限");

struct NamedDayOff {
    QDate date;
    QString name; // empty: the row gave none
};

struct SchoolCalendarChanges {
    std::vector<NamedDayOff> daysOff; // new picked days off, and names given to picked ones
    DayEdits days;                    // events, and planned days for unregistered school days
    QStringList report;               // what changes, a line a date, in date order
    QStringList errors;               // "12行目: …", in line order; nothing changes when there is any

    bool isEmpty() const { return daysOff.empty() && days.empty(); }
};

// What the file's rows would change in the plan. Rows that ask for what the plan already has change
// nothing, so a second import of the same file finds nothing to do.
SchoolCalendarChanges schoolCalendarChanges(const Plan& plan, const CsvTable& table);

// The changes put into a plan (the document's one step for them): the days off added with their
// names, then the day records set.
void applySchoolCalendar(Plan& plan, const SchoolCalendarChanges& changes);
