// What a plan is reset to, and the records every plan is built of.
#pragma once

#include "core/plan.h"

#include <array>
#include <memory>

// Empty period lengths, a blank weekly timetable, no recorded days, and the holiday count back to
// the fourteen national holidays (the entries themselves stay).
void SetDefaultWeekTables(Plan& plan);
// Empty base hours (no terms) and an empty plan with three terms.
void SetDefaultYearPlans(Plan& plan);

// A weekly timetable of six blank days Monday to Saturday, Saturday marked as week end.
std::unique_ptr<RivoWeekTotal> makeWeekTimetable();
// A year record with three empty chained terms.
std::unique_ptr<RivoYearTotal> makeYearWithTerms();

// The suggested period lengths of a grade 1–6, Monday to Saturday: the program's defaults, which the
// period-length page offers a plan whose lengths are not set yet.
const std::array<QString, 6>& defaultTimeCredit(int grade);
