// Hours of a year shared out over its three terms in proportion to the terms' school days: the
// annual plan page's "標準時数を学期に分ける".
#pragma once

#include "core/units.h"

#include <array>

// Each term gets its share rounded down to whole units (15 minutes); what the rounding leaves goes to
// the term with the most school days (the earliest of them on a tie), so the terms add up to `hours`.
// Without school days at all everything goes to the first term.
std::array<Units, 3> splitOverTerms(Units hours, const std::array<int, 3>& schoolDays);
