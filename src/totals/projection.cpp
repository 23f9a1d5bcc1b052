/*
 * Builds the annual plan page's projection of the weekly timetable. For each of the three terms,
 * timetableUnits gives the hours the timetable yields over that term's school days. projectPlan
 * lays these out in a table with one row per plan row of the catalogue plus a total row, and adds
 * a fourth column for the year. planRowCaption supplies the page's captions for those rows.
 */
#include "totals/projection.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"
#include "calendar/schooldaycount.h"
#include "totals/forecast.h"

// Four rows take the page's short captions; every other field keeps its fieldLabel.
QString planRowCaption(Field field)
{
    switch (field) {
    case Field::kurabu: return QStringLiteral("ｸﾗﾌﾞ");
    case Field::gakkougyouji: return QStringLiteral("行事");
    case Field::uchikiri: return QStringLiteral("打切");
    case Field::yobi: return QStringLiteral("予備");
    default: return fieldLabel(field);
    }
}

ProjectionTable projectPlan(const Plan& plan)
{
    // The timetable part of the forecast over each whole term, no day being recorded yet.
    const SchoolDays schoolDays(plan);
    std::array<UnitCounts, 3> terms;
    for (int t = 0; t < 3; ++t) {
        terms[static_cast<std::size_t>(t)] = timetableUnits(
            plan, schoolDays, termFirstDay(plan.intYear, t + 1), termLastDay(plan.intYear, t + 1));
    }

    const std::vector<Field>& rows = plan.catalogue().planRows;
    // The extra row at index rows.size() holds the column totals: the basic catalogue's 17 plan
    // rows give 18 rows, kProjectionRows.
    ProjectionTable table(rows.size() + 1);
    for (std::size_t t = 0; t < 4; ++t) {
        Units total = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            Units value = 0;
            // The year column is the add16 sum of the three terms, and the total is an add16 sum
            // too; these sums are where OverflowError can arise.
            if (rows[row] != Field::yobi) // the timetable plans no spare time
                value = t < 3 ? terms[t][rows[row]]
                              : add16(add16(terms[0][rows[row]], terms[1][rows[row]]), terms[2][rows[row]]);
            table[row][t] = value;
            total = add16(total, value);
        }
        table[rows.size()][t] = total;
    }
    return table;
}
