// A new school year's plan made from last year's: what stays from year to year (teacher, class,
// Saturday rule, the vacations' days, period lengths, timetable, base hours) is carried, what
// follows from the year is derived anew, and nothing recorded comes along.
#pragma once

#include "core/plan.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct RolloverChoice {
    int intYear = 0;
    std::int16_t intGrade = 0;
    QString strClass;
    // Days off picked on the previous plan's calendar whose month and day are off again.
    std::vector<QDate> daysOffToCarry;
};

// The next school year, one grade up (6 stays 6; a plan without a grade stays without), the same
// class, no day off carried.
RolloverChoice defaultRollover(const Plan& previous);

// The days off picked on a plan's calendar (holiday entries from 14 on), in date order.
std::vector<QDate> pickedDaysOff(const Plan& plan);

struct RolloverResult {
    Plan plan;
    // Names of the subjects taken out of the weekly timetable: the new year's catalogue lacks them,
    // or the new grade has no lessons of them.
    QStringList droppedSubjects;
    // Carried days off, as dates of the new year.
    std::vector<QDate> carriedDaysOff;
    // Days off of the previous plan that were not carried: their month and day is no school day of
    // the new year anyway (a Sunday, a vacation, a rest day), or does not exist (29 February).
    std::vector<QDate> uncarriedDaysOff;
    bool periodLengthsOfNewGrade = false; // the old grade's defaults became the new grade's
    bool baseHoursOfNewStandard = false;  // the old standard became the new grade's and year's
};

// The new plan. Throws MirteError for a year outside 2000–2030 or a grade outside 0–6.
RolloverResult rollOver(const Plan& previous, const RolloverChoice& choice);

// What a rollover did, line by line, as the window and mirte-cli tell the teacher.
QStringList rolloverReport(const RolloverResult& result);
