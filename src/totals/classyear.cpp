#include "totals/classyear.h"

#include "core/catalogue.h"
#include "totals/yeartotals.h"

UnitCounts registeredHours(const Plan& plan, const QDate& until)
{
    return yearResult(plan, until);
}

ClassYear classYear(const Plan& plan, const QDate& until)
{
    ClassYear c;
    c.schoolYear = plan.intYear;
    c.grade = plan.intGrade;
    c.strClass = plan.strClass;
    c.teacher = plan.strTeacher;
    c.year = compareCounts(*plan.objYearPlan, registeredHours(plan, until));
    return c;
}

std::vector<Field> summaryFields(int schoolYear)
{
    return catalogueOf(schoolYear).tallyOrder;
}
