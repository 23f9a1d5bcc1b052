// Which subjects the palettes offer a class, by its grade: from the catalogue that sets the plan
// beside the standard hours, a subject the standard gives the grade no hours for is not offered.
#pragma once

#include "core/unitcounts.h"

#include <QString>

// Whether the palettes offer a subject to a grade (1–6) in a school year. Plans of a catalogue that
// does not follow the grade, plans without a grade yet, and subjects the standard does not count
// (クラブ, 児童会, 行事, 打切り) are always offered.
bool isOfferedToGrade(int schoolYear, int grade, Field field);

// The initials of a palette (in its order) that are offered to the grade.
QString offeredInitials(int schoolYear, int grade, const QString& initials);
