// The unit plan (単元計画) read from a spreadsheet's CSV, and the change of a subject's units applied to
// a plan with the periods that name them.
#pragma once

#include "core/plan.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

// The units of each subject the CSV names. The CSV (RFC 4180; UTF-8 with or without a byte order mark,
// or CP932) has the headings 教科,単元,時数 and optionally 月, one row per unit in teaching order: a
// subject by name (国語) or initial (国), the unit's name (at most 40 characters, once per subject), its
// hours as hour text (8.0, 2.1) or a whole number of hours, its month 1–12 or empty. Throws MirteError
// naming the CSV line of every row that cannot be taken, so that nothing changes.
UnitPlan unitPlanFromCsv(const Plan& plan, const QByteArray& csv, const QString& fileName);

// Hours as the unit plan takes them: hour text (8.0, 2.1) or a whole number of hours (8); none for
// anything else, a negative value included.
std::optional<Units> unitHoursFromText(const QString& text);

// What is wrong with a unit's name among the units of its subject (the unit at `self` left out, -1 for
// a new one): empty, too long, a line break, a character the code page lacks, or a name taken. Empty
// when nothing is.
QString unitNameProblem(const std::vector<TeachingUnit>& units, const QString& name, int self = -1);

// Sets the units of one subject. A unit renamed (old name → new name in `renamed`) keeps the periods
// that name it; the periods of a unit that is gone keep its name as free text before their contents.
// Returns whether anything changed.
bool setSubjectUnits(Plan& plan, Field field, const std::vector<TeachingUnit>& units,
                     const std::map<QString, QString>& renamed = {});

// The subjects an imported unit plan names get its units, the others keep theirs.
bool setImportedUnits(Plan& plan, const UnitPlan& units);

// How many periods of recorded days name the unit `name` of a subject.
int periodsNamingUnit(const Plan& plan, Field field, const QString& name);
