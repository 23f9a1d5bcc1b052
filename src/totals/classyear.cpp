/*
 * Builds one class's summary row: its identity from the plan, its year plan compared with the
 * hours registered up to a date, and, when asked, a forecast made on the picked date moved into
 * the plan's year.
 */
#include "totals/classyear.h"

#include "core/catalogue.h"
#include "core/mirteerror.h"
#include "totals/yeartotals.h"

UnitCounts registeredHours(const Plan& plan, const QDate& until)
{
    return yearResult(plan, until);
}

ClassYear classYear(const Plan& plan, const QDate& until, const QDate& forecastOn)
{
    ClassYear c;
    c.schoolYear = plan.intYear;
    c.grade = plan.intGrade;
    c.strClass = plan.strClass;
    c.teacher = plan.strTeacher;
    c.year = compareCounts(*plan.objYearPlan, registeredHours(plan, until));
    if (forecastOn.isValid()) {
        try {
            // An overflow leaves forecast empty while the other figures stay.
            c.forecast = forecastPlan(plan, forecastDateIn(plan, forecastOn));
        } catch (const OverflowError&) {
            // Only a damaged plan gets here; its plan and registered hours are still worth listing.
        }
    }
    return c;
}

std::vector<Field> summaryFields(int schoolYear)
{
    return catalogueOf(schoolYear).tallyOrder;
}
