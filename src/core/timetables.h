// Weekly timetables that change during the year. The plan's own weekly timetable is in force from
// the start of the school year; each later one takes over on its start date until the next begins.
// Index 0 is always the plan's own timetable, so a plan with one timetable is exactly what it was.
#pragma once

#include "core/rivoweektotal.h"

#include <QDate>
#include <memory>
#include <vector>

struct Plan;

// A timetable that starts during the school year, after 1 April.
struct LaterTimetable {
    QDate dateFrom;
    std::unique_ptr<RivoWeekTotal> objWeek; // six days Monday to Saturday, as the plan's own
};

// The number of timetables: 1 plus the later ones.
int timetableCount(const Plan& plan);
// The timetable at an index (0: the plan's own) and the date it starts on (index 0: 1 April).
const RivoWeekTotal& timetableAt(const Plan& plan, int index);
QDate timetableStart(const Plan& plan, int index);
// The index of the timetable in force on a date: the last one started on or before it (0 for a
// date before the first later one, also for dates outside the school year).
int timetableIndexOn(const Plan& plan, const QDate& date);
const RivoWeekTotal& timetableOn(const Plan& plan, const QDate& date);

// A copy of a timetable's six days, as a timetable of its own.
std::unique_ptr<RivoWeekTotal> copyTimetable(const RivoWeekTotal& week);
