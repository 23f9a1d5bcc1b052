// The plan book sheet (週案): one week on one A4 landscape page. The heading names the school year,
// class, teacher, the week's dates and number; a grid of days across and periods down gives each
// lesson's subject and content, each day's event on top and each day off with its reason; below it
// the week's aim and reflection; the seal boxes of 校長 and 教頭 at the top right; at the right the
// hours of every tally row for the week, to date and for the year.
#pragma once

#include "reports/printablearea.h"

#include <QDate>

struct Plan;
class Printer;

// The week the week view shows for `date`. A sheet larger than the area (wide margins) is drawn
// smaller as a whole. Ends the document; changes nothing in the plan.
void subPrintLessonBook(const Plan& plan, const QDate& date, Printer& printer,
                        const PrintableArea& area = PrintableArea{});

// The lines a content is drawn in within a cell `columns` half-width columns wide and `lines` lines
// high: whole when it fits, otherwise the last line cut with "…". Never more than `lines`.
QStringList wrapContent(const QString& content, int columns, int lines);
