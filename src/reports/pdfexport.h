// Prints a sheet to an A4 PDF file without any dialog, for the command-line companion and tools.
#pragma once

#include <QDate>
#include <QString>

struct Plan;
struct SchoolSummary;

enum class Sheet { Year, WeekPlan, TermTimetable, TermTally };

// A narrow margin, as a printer's own: the annual sheet needs almost the whole page.
inline constexpr double kPdfMarginMillimetres = 5;
// The widest margin that leaves a sheet a page to be drawn on (A4's short side is 210 mm).
inline constexpr double kPdfMaxMarginMillimetres = 70;

// Needs a QGuiApplication (fonts, pictures). Maps the sheets' font names onto the installed fonts.
// `term` (1–3) chooses the term of a term sheet. `margins` (0 to kPdfMaxMarginMillimetres) is each of
// the four margins in millimetres; a sheet larger than what they leave is drawn smaller as a whole.
// `date` chooses the timetable the poster shows (unset: the first). Throws MirteError when the file
// cannot be written.
void printSheetToPdf(const Plan& plan, Sheet sheet, const QString& outPath, int term = 1,
                     double margins = kPdfMarginMillimetres, const QDate& date = {});

// The plan book sheet of the week the week view shows for `date`.
void printLessonBookToPdf(const Plan& plan, const QDate& date, const QString& outPath,
                          double margins = kPdfMarginMillimetres);

// The whole-school sheet, one page per school year.
void printSchoolSummaryToPdf(const SchoolSummary& summary, const QString& outPath, bool withForecast = false);
