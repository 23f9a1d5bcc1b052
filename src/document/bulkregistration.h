// Many days registered in one step, each as the week view shows it: a planned day with its own
// subjects, event and contents, an open day with the timetable in force on its date. Registered days
// and days without school are left as they are, and no day after today is ever registered this way:
// what has not been taught yet is not a result.
#pragma once

#include "core/dayedits.h"
#include "core/plan.h"

#include <QDate>

struct BulkRegistration {
    DayEdits edits; // one per day, in date order; applied through PlanDocument::editDays
    QDate first;    // the first and last day registered; invalid when there is none
    QDate last;
    int dayCount() const { return int(edits.size()); }
};

// The open school days from `from` to `through`, within the plan's school year and up to `today`.
BulkRegistration registrationOf(const Plan& plan, const QDate& from, const QDate& through,
                                const QDate& today);
// 今日まで登録: every open school day from the first unregistered one of the school year up to today.
BulkRegistration registrationThroughToday(const Plan& plan, const QDate& today);
