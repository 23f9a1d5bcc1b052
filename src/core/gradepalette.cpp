/*
 * Filters palette initials by grade. Each initial's field goes through isOfferedToGrade, which
 * consults the standard course of the plan's school year.
 */
#include "core/gradepalette.h"

#include "core/catalogue.h"
#include "core/standardhours.h"

#include <algorithm>

bool isOfferedToGrade(int schoolYear, int grade, Field field)
{
    if (!catalogueOf(schoolYear).palettesFollowGrade || grade < 1 || grade > 6)
        return true;
    const StandardCourse* course = standardCourseOf(schoolYear);
    if (!course)
        return true;
    const auto row = std::find_if(course->rows.begin(), course->rows.end(),
                                  [field](const StandardRow& r) { return r.field == field; });
    // A field with no row in the course is offered. A field with a row is offered only when
    // standardUnits gives this grade a figure.
    return row == course->rows.end() || standardUnits(*course, field, grade).has_value();
}

QString offeredInitials(int schoolYear, int grade, const QString& initials)
{
    const Catalogue& catalogue = catalogueOf(schoolYear);
    QString offered;
    for (QChar c : initials) {
        const std::optional<Field> field = catalogue.fieldOfInitial(c);
        // An initial with no field, such as the empty period, is always kept.
        if (!field || isOfferedToGrade(schoolYear, grade, *field))
            offered += c;
    }
    return offered;
}
