// mirte-cli tally FILE [--date YYYY-MM-DD] [--json | --csv [--encoding cp932]]: the figures of the tally
// window for one week.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"
#include "csvoutput.h"
#include "json.h"

#include "calendar/dates.h"
#include "summary/csvtables.h"
#include "totals/tally.h"

using namespace Qt::StringLiterals;

namespace {

// Counts are listed in the catalogue's tally order, the same order the text table uses for its
// rows.
Json countsJson(const UnitCounts& counts, const Catalogue& catalogue)
{
    Json map = Json::object();
    for (Field f : catalogue.tallyOrder)
        map.add(fieldName(f), Json(static_cast<int>(counts[f])));
    return map;
}

// The block comes in with its own heading keys already in (the week's dates or the term number),
// and plan, actual and diff follow them.
Json blockJson(Json block, const TallyBlock& b, const Catalogue& catalogue)
{
    block.add(u"plan"_s, countsJson(b.plan, catalogue));
    block.add(u"actual"_s, countsJson(b.actual, catalogue));
    Json diff = Json::object();
    for (Field f : catalogue.tallyOrder)
        diff.add(fieldName(f), Json(b.difference(f)));
    block.add(u"diff"_s, std::move(diff));
    return block;
}

} // namespace

int runTally(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 1, {u"--date"_s, u"--encoding"_s}, {u"--json"_s, u"--csv"_s});
    // jsonOrCsvArguments checks the format options and gives the CSV encoding, which is used only
    // on the CSV path.
    const CsvEncoding encoding = jsonOrCsvArguments(args);
    const Plan plan = openPlan(args.positional[0]);

    const std::optional<QString> dateText = args.value(u"--date"_s);
    // With no --date, the tallied week is the one containing the first of April of the plan's
    // year, the school year's start.
    const QDate date = dateText ? schoolYearDateArgument(plan, *dateText) : DateSerial(plan.intYear, 4, 1);

    const Tally tally = computeTally(plan, date);
    const Catalogue& catalogue = plan.catalogue();

    if (args.has(u"--csv"_s)) {
        writeCsv(context, tallyCsvRows(plan, tally), encoding);
        return kExitOk;
    }
    if (args.has(u"--json"_s)) {
        Json week = Json::object();
        week.add(u"first"_s, isoDate(tally.first)).add(u"last"_s, isoDate(tally.last));
        Json term = Json::object();
        term.add(u"number"_s, tally.term);
        Json root = Json::object();
        // Week, term and year all come from blockJson. The year block starts from an empty object,
        // so it has only plan, actual and diff.
        root.add(u"week"_s, blockJson(std::move(week), tally.week, catalogue));
        root.add(u"term"_s, blockJson(std::move(term), tally.termBlock, catalogue));
        root.add(u"year"_s, blockJson(Json::object(), tally.year, catalogue));
        context.out << root.toText() << u'\n';
        return kExitOk;
    }

    context.out << u"%1　週 %2～%3　%4学期\n"_s
                       .arg(schoolYearName(plan.intYear), isoDate(tally.first), isoDate(tally.last))
                       .arg(tally.term);
    const QStringList headings = {u"週･計画"_s,   u"週･実績"_s,   u"週･増減"_s,
                                  u"学期･計画"_s, u"学期･実績"_s, u"学期･増減"_s,
                                  u"年間･計画"_s, u"年間･実績"_s, u"年間･増減"_s};
    constexpr int kLabelWidth = 12;
    constexpr int kCellWidth = 10;
    context.out << tableLine(u"教科"_s, headings, kLabelWidth, kCellWidth) << u'\n';
    // One row per field in tally order, with nine cells each: plan, actual and change for the
    // week, then the term, then the year.
    for (Field f : catalogue.tallyOrder) {
        QStringList cells;
        for (const TallyBlock* b : {&tally.week, &tally.termBlock, &tally.year})
            cells << UnitsToText(b->plan[f]) << UnitsToText(b->actual[f]) << differenceText(*b, f);
        context.out << tableLine(tallyLabel(f), cells, kLabelWidth, kCellWidth) << u'\n';
    }
    return kExitOk;
}
