// Copying a week of the plan book: the school days of one week planned with the subjects and
// contents of the same weekdays of another, as one change of many days.
#pragma once

#include "core/dayedits.h"
#include "core/plan.h"

#include <QDate>

// The edits that plan every school day of the week of `toMonday` that is not registered with what
// the same weekday of the week of `fromMonday` holds: its record's subjects and contents (registered
// or planned), or the weekly timetable's subjects where it has no record. A weekday whose source is
// no school day is left as it is, and so is a day outside the school year; a target day keeps its
// own event. Applied through PlanDocument::editDays, one undo takes the whole week back.
DayEdits weekCopyEdits(const Plan& plan, const QDate& toMonday, const QDate& fromMonday);
