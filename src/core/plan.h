// The stored plan: exactly what one plan file holds, one class in one school year, with the names
// the system gives its parts. Nothing here is derived and nothing belongs to a window: the figures
// that follow from a plan are functions of a const Plan (calendar/, totals/), the picked date and
// week belong to the windows, and the file name to the document that holds the plan.
#pragma once

#include "core/catalogue.h"
#include "core/rivodaytime.h"
#include "core/rivoweektotal.h"
#include "core/rivoyeartotal.h"
#include "core/timetables.h"
#include "core/unitplan.h"
#include "core/zerodate.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

inline constexpr int kHolidaySlots = 201;     // slots 0..200
inline constexpr int kMaxHolidayCount = 200;  // the file also writes the slot after the last one
inline constexpr int kFixedHolidayCount = 14; // national holidays, entries 0..13

// The two texts a teacher writes for one week of the plan book: its aim before, its reflection after.
struct WeekNotes {
    QString strAim;        // 今週のねらい
    QString strReflection; // 反省

    bool isEmpty() const { return strAim.isEmpty() && strReflection.isEmpty(); }
    bool operator==(const WeekNotes&) const = default;
};

// Period lengths per weekday: index 0 = Monday … 5 = Saturday (slot 6 unused); seven digits each.
using TimeCredit = std::array<QString, 7>;

struct Plan {
    // A new plan: no school year, period lengths not set, a blank weekly timetable, no recorded
    // days, empty base hours and an empty plan of three terms, the fourteen holiday entries unset.
    Plan();
    Plan(Plan&&) noexcept;
    Plan& operator=(Plan&&) noexcept;
    ~Plan();

    // Identity
    std::int16_t intYear = 0; // school year as a Western year; 0 = no plan
    std::int16_t intGrade = 0;
    QString strClass;
    QString strTeacher;

    // Calendar rules
    bool boolSat2nd4thOff = false;
    bool boolSatAllOff = false;
    QDate dateSpringFrom = zeroDate();
    QDate dateSpringTo = zeroDate();
    QDate dateSummerFrom = zeroDate();
    QDate dateSummerTo = zeroDate();
    QDate dateWinterFrom = zeroDate();
    QDate dateWinterTo = zeroDate();
    QDate dateYearEndFrom = zeroDate();
    QDate dateYearEndTo = zeroDate();
    QDate dateAutumnEquinox = zeroDate();
    QDate dateSportsDay = zeroDate();
    QDate dateComingOfAgeDay = zeroDate();
    QDate dateVernalEquinox = zeroDate();
    // Entries 0–13 are the national holidays of the school year, further ones the days off picked
    // on the calendar. The file holds the entries up to and including slot intHolidayCount; the
    // slots after it keep what they held, since a day off added later writes the next one.
    std::int16_t intHolidayCount = kFixedHolidayCount;
    std::array<QDate, kHolidaySlots> dateHoliday;
    // What a picked day off is (開校記念日, 振替休業日), where known: only picked days off (entries
    // from 14 on) have one. The basic layout stores dates only; a name goes into the file's extension.
    QMap<QDate, QString> dayOffNames;

    // Week structure. The weekly timetable's count fields are not kept: weekTimetableTotals
    // (totals/) computes them from the timetable, the period lengths and the catalogue.
    TimeCredit strTimeCredit;
    std::unique_ptr<RivoWeekTotal> objWeekTimetable;
    // Timetables that take over during the year (core/timetables.h), in date order, each starting
    // after 1 April and within the school year. The basic layout has no place for them: the file
    // keeps them in its extension.
    std::vector<LaterTimetable> laterTimetables;

    // Base hours and the plan of the year: three terms as typed, and the year their sum (kept so by
    // every change of a term and by the reader).
    std::unique_ptr<RivoYearTotal> objYearBase;
    std::unique_ptr<RivoYearTotal> objYearPlan;
    // The recorded days behind a blank head, in date order.
    std::unique_ptr<RivoDayTime> objDayChain;
    // The plan book's texts of each week, by the week's Monday (a date in March for the week that
    // holds 1 April); never an empty entry.
    std::map<QDate, WeekNotes> objWeekNotes;
    // The units of each subject (単元計画), in teaching order. Kept in the file's extension.
    UnitPlan objUnitPlan;

    // The subjects this plan has, by its school year.
    const Catalogue& catalogue() const { return catalogueOf(intYear); }
};

// The twelve calendar dates in the order the plan file stores them.
extern const std::array<QDate Plan::*, 12> kCalendarDates;
