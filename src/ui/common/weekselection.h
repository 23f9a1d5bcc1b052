// The week the main window shows, which the tally window opens on: window state the two windows
// share, never part of the plan.
#pragma once

#include "core/zerodate.h"

#include <QDate>

struct WeekSelection {
    QDate dateSelected = zeroDate();  // the date last picked on the main calendar
    QDate dateWeekFirst = zeroDate(); // the shown week's Monday, or 1 April
    QDate dateWeekLast = zeroDate();  // its Saturday, or 31 March
};
