// One class's school year at a glance: the plan of the year against the hours registered up to a
// date, and where the year will end, as the whole-school summary lists it.
#pragma once

#include "core/plan.h"
#include "totals/forecast.h"
#include "totals/tally.h"

#include <QDate>
#include <QString>
#include <vector>

struct ClassYear {
    int schoolYear = 0;
    int grade = 0;
    QString strClass;
    QString teacher;
    TallyBlock year; // plan of the year, registered hours, difference
    // The forecast to the year's end; none when none was asked for, or when its sums left 16 bits
    // (the figures above still stand then).
    std::optional<Forecast> forecast;
};

// The registered hours of the school year up to and including `until` (every registered day when
// `until` is not valid), assigned to the terms by month as the tally does.
UnitCounts registeredHours(const Plan& plan, const QDate& until = {});

// With a valid `forecastOn`, the forecast too, made on forecastDateIn(plan, forecastOn).
ClassYear classYear(const Plan& plan, const QDate& until = {}, const QDate& forecastOn = {});

// The fields a summary lists for a plan of this school year, in the tally's order.
std::vector<Field> summaryFields(int schoolYear);
