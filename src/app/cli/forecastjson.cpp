/*
 * Builds the JSON of a forecast. figuresJson adds six figure members to an object it is given; it
 * is used for each row, after that row's "field", and for the total. forecastJson then appends
 * rows, total, line and the weekly timetables to the caller's head object.
 */
#include "forecastjson.h"

#include "clisupport.h"

#include "core/unitcounts.h"

using namespace Qt::StringLiterals;

namespace {

Json figuresJson(Json object, const ForecastFigures& f)
{
    // Each Units figure is written as a JSON integer; the standard goes through Json's constructor
    // because it may be absent.
    object.add(u"done"_s, static_cast<int>(f.done))
        .add(u"planned"_s, static_cast<int>(f.planned))
        .add(u"timetable"_s, static_cast<int>(f.timetable))
        .add(u"forecast"_s, static_cast<int>(f.forecast))
        .add(u"plan"_s, static_cast<int>(f.plan))
        .add(u"standard"_s, Json(f.standard));
    return object;
}

} // namespace

Json forecastJson(const Forecast& f, Json head)
{
    Json rows = Json::array();
    for (const ForecastRow& row : f.rows) {
        Json r = Json::object();
        r.add(u"field"_s, fieldName(row.field));
        rows.add(figuresJson(std::move(r), row.figures));
    }
    // Stays a default Json unless the forecast has a line; only then does it become an object with
    // hours and forecastAbove.
    Json line;
    if (f.lineHours) {
        line = Json::object();
        line.add(u"hours"_s, *f.lineHours).add(u"forecastAbove"_s, Json::boolean(f.lineReached));
    }
    Json weeks = Json::array();
    for (const TimetableWeek& week : f.weeks) {
        Json w = Json::object();
        // One entry per timetable in use, with the date it starts and its weekly units.
        w.add(u"from"_s, isoDate(week.from)).add(u"units"_s, static_cast<int>(week.units));
        weeks.add(std::move(w));
    }
    head.add(u"rows"_s, std::move(rows))
        .add(u"total"_s, figuresJson(Json::object(), f.total))
        .add(u"line"_s, std::move(line))
        .add(u"periodsPerWeek"_s, std::move(weeks));
    return head;
}
