// The units (単元) of each subject as the teacher plans the year: per subject an ordered list, each
// unit with its name, its planned hours and, optionally, the month it is planned for. A period of a
// recorded day names its unit (RivoDayTime::strUnit) by the unit's name within its subject.
#pragma once

#include "core/catalogue.h"
#include "core/unitcounts.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

inline constexpr int kMaxUnitNameLength = 40;

struct TeachingUnit {
    QString strName;      // at most 40 characters, unique within its subject
    Units intPlanned = 0; // planned hours as a unit count
    int intMonth = 0;     // 1–12, the month it is planned for; 0 for none

    bool operator==(const TeachingUnit&) const = default;
};

// Per subject field its units in teaching order; a subject without units has no entry.
using UnitPlan = std::map<Field, std::vector<TeachingUnit>>;

// The subjects that can have units, in the order of the annual plan: every subject of the catalogue
// but the cut periods (打切り) and spare time, which teach nothing of their own.
std::vector<Field> unitSubjects(const Catalogue& catalogue);

// The subject a text names on the catalogue: its display name ("国語") or its initial ("国").
std::optional<Field> unitSubjectNamed(const Catalogue& catalogue, const QString& text);

// The index of a unit of a subject by its name; -1 when the subject has no such unit.
int unitIndex(const UnitPlan& plan, Field field, const QString& name);

// What a period shows of its unit and free text: "白いぼうし 場面の様子を読む", the name alone, or the text
// alone for a period without a unit.
QString periodContentText(const QString& unit, const QString& content);

// A unit count as the lessons of a unit count them: "3" for whole hours, "2.1" with a quarter more.
QString lessonHoursText(Units units);
