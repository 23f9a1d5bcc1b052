// Moving a plan to another school year. Its recorded days and the days off picked on its calendar
// are dates of the old year, and the holiday entries, equinox days, vacations and the law's rest
// days follow from the year: a plan's days always belong to its year.
#pragma once

#include "core/plan.h"
#include "core/unitcounts.h"

#include <vector>

// What a change of the school year takes out of a plan.
struct SchoolYearLoss {
    int recordedDays = 0; // records of the list of recorded days, withdrawn ones included
    int daysOff = 0;      // days off picked on the holiday calendar (entries from 14 on)
    int weekNotes = 0;    // weeks with an aim or a reflection of the plan book
    // Subjects with base or planned hours that the new year's catalogue does not have.
    std::vector<Field> subjects;

    bool isEmpty() const { return recordedDays == 0 && daysOff == 0 && weekNotes == 0 && subjects.empty(); }
};

// What changing the plan to school year `year` would take out; nothing for the year it has.
SchoolYearLoss schoolYearLoss(const Plan& plan, int year);

// Sets the plan's school year. Unless it is the year the plan has: the recorded days, the weeks'
// texts, the picked
// days off and the hours of subjects the new catalogue lacks go; once the holiday rules were
// stored, the vacations keep their days of the month in the new year, the equinox days become the
// new year's and the fourteen holiday entries are derived anew. Period lengths, timetables, class and
// hours stay; a timetable that starts during the year starts on the same day of the month in the new
// year (29 February on the 28th).
void changeSchoolYear(Plan& plan, int year);
