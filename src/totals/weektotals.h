// Lesson time per subject over a range of day records: every period adds its length from the
// period-length strings to the field of its subject.
#pragma once

#include "core/plan.h"
#include "core/rivoseasontotal.h"
#include "core/rivoweektotal.h"

// Rewrites every field from objFirstDay … objLastDay (inclusive, by identity; to the end of the
// chain when objLastDay does not follow). Withdrawn days are passed over. An initial counts in the
// field the plan's catalogue gives it; without a catalogue, in that of the basic one.
void calculate(RivoWeekTotal& week, const TimeCredit& strTimeCredit, const Catalogue& catalogue);
void calculate(RivoSeasonTotal& term, const TimeCredit& strTimeCredit, const Catalogue& catalogue);
void calculate(RivoWeekTotal& week, const TimeCredit& strTimeCredit);
void calculate(RivoSeasonTotal& term, const TimeCredit& strTimeCredit);

// Adds the lesson time of one day's periods to the subject fields, whether or not the day counts
// (a planned day is counted this way by the forecast); the subtotals are left to the caller.
void addDayUnits(UnitCounts& totals, const RivoDayTime& day, const TimeCredit& strTimeCredit,
                 const Catalogue& catalogue);

// The walk itself, for any record with a day range.
void sumDays(UnitCounts& totals, const RivoDayTime* first, const RivoDayTime* last,
             const TimeCredit& strTimeCredit, const Catalogue& catalogue);

// The hours of one week of the plan's weekly timetable, per subject: the timetable's own totals,
// computed from its subjects, the period lengths and the plan's catalogue whenever they are needed.
UnitCounts weekTimetableTotals(const Plan& plan);
// The same for the timetable at an index (core/timetables.h; 0 is the plan's own).
UnitCounts weekTimetableTotals(const Plan& plan, int index);
