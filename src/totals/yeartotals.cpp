/*
 * Produces a year's results. assignDaysToTerms points each term at its first and last registered
 * day, choosing the term by month. full_calculate then sums each term's days and builds the year
 * from the terms. yearResult runs these steps on a new year for a plan.
 */
#include "totals/yeartotals.h"

#include "calendar/schooldaycount.h"
#include "core/plandefaults.h"
#include "totals/weektotals.h"

void calculate(RivoYearTotal& year)
{
    year.clearCounts();
    for (const RivoSeasonTotal* term : year.terms()) {
        if (!term)
            continue;
        // Only subject fields are added; the subtotals come from them afterwards, not from the
        // terms' own subtotals.
        for (Field f : kSubjectFields)
            year[f] = add16(year[f], (*term)[f]);
    }
    year.recomputeSubtotals();
}

void full_calculate(RivoYearTotal& year, const TimeCredit& strTimeCredit, const Catalogue& catalogue)
{
    for (RivoSeasonTotal* term : year.terms())
        if (term)
            calculate(*term, strTimeCredit, catalogue);
    calculate(year);
}

void full_calculate(RivoYearTotal& year, const TimeCredit& strTimeCredit)
{
    full_calculate(year, strTimeCredit, basicCatalogue());
}

void assignDaysToTerms(RivoYearTotal& result, const RivoDayTime& head, const QDate& until)
{
    const auto terms = result.terms();
    for (RivoSeasonTotal* term : terms)
        if (term)
            term->objFirstDay = nullptr;
    for (const RivoDayTime* day = head.objNextDay.get(); day; day = day->objNextDay.get()) {
        // Days with boolNowPlanning set are skipped, and so are days after a valid until.
        if (day->boolNowPlanning || (until.isValid() && day->dateThisDay > until))
            continue;
        // termOfMonth gives 1–3, so subtracting 1 gives the index into the three terms.
        RivoSeasonTotal* term = terms[static_cast<std::size_t>(termOfMonth(day->dateThisDay.month()) - 1)];
        if (!term)
            continue;
        if (!term->objFirstDay)
            term->objFirstDay = day;
        term->objLastDay = day;
    }
}

RivoYearTotal yearResult(const Plan& plan, const QDate& until)
{
    RivoYearTotal result = std::move(*makeYearWithTerms());
    assignDaysToTerms(result, *plan.objDayChain, until);
    full_calculate(result, plan.strTimeCredit, plan.catalogue());
    return result;
}
