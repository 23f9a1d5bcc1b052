// Year totals as the sum of three terms, the assignment of registered days to terms by month, and
// the results of a plan's year.
#pragma once

#include "core/plan.h"
#include "core/rivoyeartotal.h"

// The year's fields from its terms as they stand; subtotals from the summed subject fields.
// A missing term adds nothing.
void calculate(RivoYearTotal& year);
// Each term from its days first, then the year (initials counted as the catalogue says; without
// one, as the basic catalogue does).
void full_calculate(RivoYearTotal& year, const TimeCredit& strTimeCredit, const Catalogue& catalogue);
void full_calculate(RivoYearTotal& year, const TimeCredit& strTimeCredit);

// Points each term's range at its registered days: April–July, August–December, January–March.
// With a valid `until`, days after it are left out.
void assignDaysToTerms(RivoYearTotal& result, const RivoDayTime& head, const QDate& until = {});

// The results (実績) of the plan's year, objYearResult: three terms over the registered days and the
// year their sum; with a valid `until`, of the days up to it.
RivoYearTotal yearResult(const Plan& plan, const QDate& until = {});
