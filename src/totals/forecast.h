// Where each subject will end the year if the class goes on as it does: the hours registered up to
// a date, the recorded days after it, and the timetable in force on every other school day after it.
// The projection is the timetable part of the same computation over the whole year.
#pragma once

#include "calendar/schoolday.h"
#include "core/plan.h"
#include "core/unitcounts.h"

#include <QDate>
#include <functional>
#include <optional>
#include <vector>

// The units the timetables give on the school days of [first, last], each day by the timetable in
// force on it, per subject field with the subtotals. Days for which `taken` is true (days with a
// record of their own) are left out. Throws OverflowError when a value leaves 16 bits.
UnitCounts timetableUnits(const Plan& plan, const SchoolDays& schoolDays, const QDate& first,
                          const QDate& last, const std::function<bool(const QDate&)>& taken = {});

struct ForecastFigures {
    Units done = 0;                // registered days up to and including the date
    Units planned = 0;             // after the date: planned days and days already registered
    Units timetable = 0;           // after the date: every other school day, by the timetable in force
    Units forecast = 0;            // done + planned + timetable
    Units plan = 0;                // the plan of the year
    std::optional<Units> standard; // the grade's standard; none where it gives the field none

    Units minusPlan() const;
    std::optional<Units> minusStandard() const;
};

struct ForecastRow {
    Field field;
    ForecastFigures figures;
};

// The units of a timetable week's 総授業時数 against the weekly line (core/standardhours.h).
struct TimetableWeek {
    QDate from;
    Units units = 0;
};

struct Forecast {
    QDate date;
    // One row per field of the catalogue's tally order, subtotals included, 総授業時数 among them.
    std::vector<ForecastRow> rows;
    // The hours the standard counts (総授業時数 without クラブ, 児童会 and 学校行事), as the
    // standard comparison has them, against the grade's standard total.
    ForecastFigures total;
    // The ministry's line for the grade and year, in hours; none before the lines apply.
    std::optional<int> lineHours;
    bool lineReached = false; // the total's forecast at or above the line
    // Each timetable's weekly 総授業時数, from its start date.
    std::vector<TimetableWeek> weeks;
};

// The forecast on `date` (within the plan's school year, or the day before it). Throws OverflowError.
Forecast forecastPlan(const Plan& plan, const QDate& date);

// The day a forecast of the plan's year is made on for a date picked for many plans at once: the
// date itself within the school year, the year's last day after it, and before it the day before the
// year begins, so that nothing counts as done yet and every school day of the year lies ahead.
QDate forecastDateIn(const Plan& plan, const QDate& picked);
QDate forecastDateIn(int schoolYear, const QDate& picked);

// How a forecast is marked wherever it is shown: under the standard (red) before over the plan (blue).
enum class ForecastMark { None, UnderStandard, OverPlan };
ForecastMark forecastMark(const ForecastFigures& figures);

// The subjects whose forecast stays under their standard, in tally order.
std::vector<ForecastRow> shortOfStandard(const Forecast& forecast);
