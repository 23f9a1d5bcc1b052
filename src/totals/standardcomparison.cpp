/*
 * Sets a plan's base, planned and registered year hours beside the national standard for its
 * school year and grade, and can fill base hours from that standard. Both functions look up the
 * course by school year. They leave their output as it was when there is no course or the grade is
 * outside 1–6.
 */
#include "totals/standardcomparison.h"

#include "totals/yeartotals.h"

Units standardCountedUnits(const UnitCounts& c)
{
    // The clubs, the children's council and school events belong to 特別活動 but have no standard.
    return sub16(sub16(sub16(c.SouJyugyouJisuu, c.kurabu), c.jidoukai), c.gakkougyouji);
}

StandardComparison compareWithStandard(const Plan& plan)
{
    StandardComparison out;
    const StandardCourse* course = standardCourseOf(plan.intYear);
    if (!course || plan.intGrade < 1 || plan.intGrade > 6)
        return out;
    out.course = course;
    const UnitCounts& base = *plan.objYearBase;
    const UnitCounts& planned = *plan.objYearPlan;
    const RivoYearTotal actual = yearResult(plan);
    // A field for which standardUnits gives nothing in this grade gets no row, so there can be
    // fewer rows than the course has.
    for (const StandardRow& row : course->rows)
        if (const auto standard = standardUnits(*course, row.field, plan.intGrade))
            out.rows.push_back({row.field, {*standard, base[row.field], planned[row.field], actual[row.field]}});
    // Only the standard column takes the grade's total; the other three drop クラブ, 児童会 and 学校行事
    // from 総授業時数.
    out.total = {standardTotalUnits(*course, plan.intGrade), standardCountedUnits(base),
                 standardCountedUnits(planned), standardCountedUnits(actual)};
    return out;
}

bool fillBaseWithStandard(UnitCounts& base, int schoolYear, int grade)
{
    const StandardCourse* course = standardCourseOf(schoolYear);
    if (!course || grade < 1 || grade > 6)
        return false;
    for (const StandardRow& row : course->rows)
        base[row.field] = standardUnits(*course, row.field, grade).value_or(0);
    // The subject fields have just been overwritten, so the old subtotals would be stale without
    // this.
    base.recomputeSubtotals();
    return true;
}
