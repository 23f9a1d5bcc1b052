// Changes of the list of recorded days as values: a date set to a record, or to none. A change of
// many days (a week registered at once) is one list of edits, and applying it gives back the list
// that takes it back, so one step of the teacher's is one step to undo.
#pragma once

#include "core/rivodaytime.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// What one day block of the plan file holds.
struct DayRecord {
    QDate date;
    QString strSubject;
    QString strComment;
    bool boolNowPlanning = false;      // planned, or the registration withdrawn: the day counts nowhere
    std::array<QString, 7> strContent; // what each period is about
    std::array<QString, 7> strUnit;    // the unit each period teaches (core/unitplan.h)

    bool operator==(const DayRecord&) const = default;
};

struct DayEdit {
    QDate date;
    std::optional<DayRecord> record; // none: the date has no record
};
using DayEdits = std::vector<DayEdit>;

// The record of a date in the list after `head`, as a value.
std::optional<DayRecord> recordOn(const RivoDayTime& head, const QDate& date);

// Applies the edits in order and returns those that take them back, in the order that does. An edit
// that leaves its date as it was is left out of both.
DayEdits applyDayEdits(RivoDayTime& head, const DayEdits& edits);
