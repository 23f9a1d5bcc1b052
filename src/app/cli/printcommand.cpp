// mirte-cli print FILE --sheet year|week|termN-timetable|termN-tally|weekplan [--date YYYY-MM-DD]
// --output OUT.pdf [--margins MM]: a printed sheet as an A4 PDF, drawn by the same routines as the print
// window, within margins of MM millimetres on every side. weekplan is the plan book of the week of
// --date; week is the poster of the timetable in force on --date (the first without it).
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "reports/pdfexport.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

int runPrint(const QStringList& arguments, CliContext& context)
{
    const CliArgs args =
        parseArgs(arguments, 1, {u"--sheet"_s, u"--output"_s, u"--margins"_s, u"--date"_s}, {});
    const std::optional<QString> sheetName = args.value(u"--sheet"_s);
    const std::optional<QString> output = args.value(u"--output"_s);
    if (!sheetName || !output || output->isEmpty())
        throw UsageError(u"--sheet と --output を指定してください。"_s);
    const bool lessonBook = *sheetName == u"weekplan"_s;
    static const struct {
        QString name;
        Sheet sheet;
        int term;
    } kSheets[] = {
        {u"year"_s, Sheet::Year, 1},
        {u"week"_s, Sheet::WeekPlan, 1},
        {u"term1-timetable"_s, Sheet::TermTimetable, 1},
        {u"term1-tally"_s, Sheet::TermTally, 1},
        {u"term2-timetable"_s, Sheet::TermTimetable, 2},
        {u"term2-tally"_s, Sheet::TermTally, 2},
        {u"term3-timetable"_s, Sheet::TermTimetable, 3},
        {u"term3-tally"_s, Sheet::TermTally, 3},
    };
    const auto chosen = std::find_if(std::begin(kSheets), std::end(kSheets),
                                     [&](const auto& s) { return s.name == *sheetName; });
    if (chosen == std::end(kSheets) && !lessonBook)
        throw UsageError(u"--sheet は year, week, term1-timetable, term1-tally, term2-timetable, "
                         u"term2-tally, term3-timetable, term3-tally, weekplan のどれかです: "_s +
                         *sheetName);
    const bool hasDate = args.value(u"--date"_s).has_value();
    if (lessonBook && !hasDate)
        throw UsageError(u"--sheet weekplan には --date YYYY-MM-DD で週を指定してください。"_s);
    if (hasDate && !lessonBook && chosen->sheet != Sheet::WeekPlan)
        throw UsageError(u"--date は --sheet weekplan か week と一緒に指定してください。"_s);

    double margins = kPdfMarginMillimetres;
    if (const std::optional<QString> text = args.value(u"--margins"_s)) {
        bool ok = false;
        margins = text->toDouble(&ok);
        if (!ok || !(margins >= 0 && margins <= kPdfMaxMarginMillimetres))
            throw UsageError(
                u"--margins には 0～%1 のミリ数を指定してください: "_s.arg(kPdfMaxMarginMillimetres) + *text);
    }

    const Plan plan = openPlan(args.positional[0]);
    const QDate date = hasDate ? schoolYearDateArgument(plan, *args.value(u"--date"_s)) : QDate();
    if (lessonBook)
        printLessonBookToPdf(plan, date, *output, margins);
    else
        printSheetToPdf(plan, chosen->sheet, *output, chosen->term, margins, date);
    context.out << *output << u'\n';
    return kExitOk;
}
