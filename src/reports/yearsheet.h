// The annual timetable and tally sheet: the whole school year on one landscape page, a row per
// school week with every day's date and periods and the week's hours per subject, and below each
// term and at the foot the plan, actual hours and difference of the term and the year.
#pragma once

#include "reports/sheetpage.h"
#include "reports/termweeks.h"

#include <QDate>
#include <array>

struct Plan;
class Printer;

using YearSheetTerm = TermWeeks;
// The annual sheet's week rows are the terms' rows every sheet shares.
std::array<YearSheetTerm, 3> yearSheetTerms(const Plan& plan);

// Where the drawing ends, in twips, before any fitting to the page.
double yearSheetBottom(const std::array<YearSheetTerm, 3>& terms);

// Lowest y the sheet may reach on an A4 landscape page with the printers' usual margins.
inline constexpr double kYearSheetPageBottom = kLandscapeAreaHeight;

// The area the sheet stays within when the printer tells none. A sheet larger than its area (more
// week rows than usual, wide margins) is drawn smaller as a whole.
inline constexpr PrintableArea kYearSheetPage{kLandscapeAreaWidth, kYearSheetPageBottom};

// Prints the sheet and ends the document.
void subPrintYear(const Plan& plan, Printer& printer, const PrintableArea& area = kYearSheetPage);
