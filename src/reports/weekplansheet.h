// The weekly timetable poster: one portrait page with the six weekdays by the seven periods, each
// lesson as a picture of its subject with the period's length beneath. Grades 1 and 2 get the
// children's wording in hiragana and the hiragana pictures.
#pragma once

#include "reports/printablearea.h"

#include <QDate>
#include <QString>

struct Plan;
class Printer;
class QPagedPaintDevice;

// A4 portrait less the printers' usual margins: the poster is drawn at its own size there.
inline constexpr PrintableArea kWeekPlanPage{11300, 16200};

// The printable area of the device's page turned to portrait; kWeekPlanPage when unknown.
PrintableArea portraitArea(const QPagedPaintDevice& device);

// Prints the poster of the timetable in force on a date (an unset date: the first) and ends the
// document. A plan with several timetables has the start of the printed one under the title. A
// poster larger than the area (wide margins) is drawn smaller as a whole. Changes nothing in the plan.
void subPrintWeekPlan(const Plan& plan, Printer& printer, const PrintableArea& area = kWeekPlanPage,
                      const QDate& date = {});

// "9月1日から" (grades 1 and 2: "9がつ1にちから"): the line under the title of a plan with several
// timetables; empty for a plan with one.
QString timetableStartLine(const Plan& plan, int index);
