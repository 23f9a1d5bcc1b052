/*
 * Counts lesson days term by term. One SchoolDays is built for the plan, and every date from 1
 * April to 31 March is tested against it.
 */
#include "calendar/schooldaycount.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"

QDate termFirstDay(int schoolYear, int term)
{
    switch (term) {
    case 1: return DateSerial(schoolYear, 4, 1);
    case 2: return DateSerial(schoolYear, 8, 1);
    // Any term number other than 1 and 2 falls here, as it does in termLastDay.
    default: return DateSerial(schoolYear + 1, 1, 1);
    }
}

QDate termLastDay(int schoolYear, int term)
{
    switch (term) {
    case 1: return DateSerial(schoolYear, 7, 31);
    case 2: return DateSerial(schoolYear, 12, 31);
    default: return DateSerial(schoolYear + 1, 3, 31);
    }
}

int termOfMonth(int month)
{
    if (month >= 4 && month <= 7)
        return 1;
    if (month >= 8 && month <= 12)
        return 2;
    // Months 1 to 3, and any number outside 4 to 12, give term 3.
    return 3;
}

SchoolDayCounts countSchoolDays(const Plan& plan)
{
    const SchoolDays schoolDays(plan);
    SchoolDayCounts counts;
    int* perTerm[] = {&counts.term1, &counts.term2, &counts.term3};
    for (int term = 1; term <= 3; ++term) {
        const QDate last = termLastDay(plan.intYear, term);
        for (QDate d = termFirstDay(plan.intYear, term); d <= last; d = d.addDays(1)) {
            if (schoolDays.contains(d)) {
                ++*perTerm[term - 1];
                ++counts.year;
            }
        }
    }
    return counts;
}
