#include "totals/termsplit.h"

#include <algorithm>
#include <cstdint>

std::array<Units, 3> splitOverTerms(Units hours, const std::array<int, 3>& schoolDays)
{
    std::array<Units, 3> terms{};
    std::int64_t total = 0;
    for (int days : schoolDays)
        total += std::max(days, 0);
    const auto longest =
        std::size_t(std::max_element(schoolDays.begin(), schoolDays.end()) - schoolDays.begin());
    if (total == 0) {
        terms[0] = hours;
        return terms;
    }
    std::int64_t given = 0;
    for (std::size_t t = 0; t < terms.size(); ++t) {
        // Rounded toward zero, so a share never exceeds its part; the sum fits as the hours do.
        terms[t] = Units(std::int64_t(hours) * std::max(schoolDays[t], 0) / total);
        given += terms[t];
    }
    terms[longest] = Units(terms[longest] + (hours - given));
    return terms;
}
