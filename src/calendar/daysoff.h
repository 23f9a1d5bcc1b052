// The days off added on the holiday calendar page: entries 14 on of the holiday list, in the order
// they were clicked, never more than the list can hold.
#pragma once

#include "core/plan.h"

#include <QDate>
#include <QHash>
#include <QString>

enum class AddDayOff { Added, Registered, ListFull };

// Appends the date to the holiday list, unless lessons are registered on it or the list is full.
AddDayOff addDayOff(Plan& plan, const QDate& date);

// Whether the date is one of the days off added on the calendar (entries from 14 on).
bool isPickedDayOff(const Plan& plan, const QDate& date);

// What each added day off is, for a calendar's tooltip and screen reader: its name where the plan
// knows it (開校記念日), otherwise that it was added as a day off.
QHash<QDate, QString> pickedDayOffTips(const Plan& plan);

// Removes the added day off with the date's day-of-year, the later ones moving down in order;
// false when none of the added days has it (a Sunday, a vacation day, a national holiday).
bool removeDayOff(Plan& plan, const QDate& date);
