// mirte-cli rollover FILE [--year YYYY] [--grade N] [--class TEXT] [--carry-days-off M/D,…] --output OUT.rv:
// the new school year's plan made from last year's, saved under a new name.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"

#include "document/plandocument.h"
#include "document/planrollover.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// "6/1,11/4": the picked days off of the previous plan to carry; each must be one of them.
std::vector<QDate> daysOffToCarry(const Plan& previous, const QString& text)
{
    // The previous plan's picked days off are the only dates a part may name. A part is matched on
    // month and day alone, so the picked date from the previous plan, with its own year, is what
    // gets carried.
    const std::vector<QDate> picked = pickedDaysOff(previous);
    std::vector<QDate> days;
    static const QRegularExpression monthDay(u"^(\\d{1,2})/(\\d{1,2})$"_s);
    // Empty parts from doubled or trailing commas are skipped, and each other part is trimmed
    // first, so "6/1, 11/4" reads as two parts.
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = monthDay.match(part.trimmed());
        // A part without the M/D form fails hasMatch and finds nothing, so it gets the same usage
        // error as a day that was not picked. A leading zero is accepted: "06/01" compares as 6
        // and 1.
        const auto found = std::find_if(picked.begin(), picked.end(), [&](const QDate& day) {
            return match.hasMatch() && day.month() == match.captured(1).toInt() &&
                   day.day() == match.captured(2).toInt();
        });
        if (found == picked.end())
            throw UsageError(
                u"--carry-days-off の「%1」は、前年度の計画で選んだ休業日（月/日）ではありません。"_s.arg(
                    part));
        // Repeats are kept: "6/1,6/1" pushes the same date twice, in the order written.
        days.push_back(*found);
    }
    return days;
}

} // namespace

int runRollover(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(
        arguments, 1, {u"--year"_s, u"--grade"_s, u"--class"_s, u"--carry-days-off"_s, u"--output"_s}, {});
    const std::optional<QString> output = args.value(u"--output"_s);
    if (!output)
        throw UsageError(u"--output で新しい計画ファイルを指定してください。"_s);
    const Plan previous = openPlan(args.positional[0]);
    // Each given option overrides one field of the default choice for the previous plan, and an
    // option that is not given keeps its default.
    RolloverChoice choice = defaultRollover(previous);
    if (const auto year = args.value(u"--year"_s))
        choice.intYear = integerArgument(u"--year"_s, *year, 2000, 2030);
    if (const auto grade = args.value(u"--grade"_s))
        choice.intGrade = static_cast<std::int16_t>(integerArgument(u"--grade"_s, *grade, 1, 6));
    if (const auto strClass = args.value(u"--class"_s))
        choice.strClass = *strClass;
    if (const auto days = args.value(u"--carry-days-off"_s))
        choice.daysOffToCarry = daysOffToCarry(previous, *days);

    // The report is made from the whole result before its plan is moved into the document, since
    // after the move result.plan can no longer be relied on.
    RolloverResult result = rollOver(previous, choice);
    const QStringList report = rolloverReport(result);
    PlanDocument document;
    document.startFrom(std::move(result.plan));
    document.saveAs(*output);
    for (const QString& line : report)
        context.out << line << u'\n';
    return kExitOk;
}
