/*
 * Small lookups over the unit plan: the catalogue's plan rows filtered to the subjects that can
 * carry units, a subject resolved from its name or initial against that list, a unit's position
 * found by name, and a period's text and a unit's hours formatted for display.
 */
#include "core/unitplan.h"

#include <algorithm>

std::vector<Field> unitSubjects(const Catalogue& catalogue)
{
    std::vector<Field> fields;
    for (Field f : catalogue.planRows)
        if (f != Field::uchikiri && f != Field::yobi)
            fields.push_back(f);
    return fields;
}

std::optional<Field> unitSubjectNamed(const Catalogue& catalogue, const QString& text)
{
    // A one-character text is taken as an initial as it stands, and a longer one is mapped to its
    // initial. A result that is not exactly one character means the name is unknown.
    const QString initial = text.size() == 1 ? text : catalogue.SubjectInitial(text);
    if (initial.size() != 1)
        return std::nullopt;
    const std::optional<Field> field = catalogue.fieldOfInitial(initial[0]);
    const std::vector<Field> fields = unitSubjects(catalogue);
    if (!field || std::find(fields.begin(), fields.end(), *field) == fields.end())
        return std::nullopt;
    return field;
}

int unitIndex(const UnitPlan& plan, Field field, const QString& name)
{
    const auto units = plan.find(field);
    if (units == plan.end() || name.isEmpty())
        return -1;
    for (std::size_t i = 0; i < units->second.size(); ++i)
        if (units->second[i].strName == name)
            return static_cast<int>(i);
    return -1;
}

QString periodContentText(const QString& unit, const QString& content)
{
    if (unit.isEmpty())
        return content;
    if (content.isEmpty())
        return unit;
    return unit + QLatin1Char(' ') + content;
}

QString lessonHoursText(Units units)
{
    const QString text = UnitsToText(units);
    return text.endsWith(QLatin1String(".0")) ? text.chopped(2) : text;
}
