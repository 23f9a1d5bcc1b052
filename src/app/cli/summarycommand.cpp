// mirte-cli summary FILE... [--date YYYY-MM-DD] [--forecast] [--json | --csv | --output OUT.pdf]: every
// class's year plan against its registered hours and where its year will end, one table per school
// year, classes by grade and class.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"
#include "csvoutput.h"
#include "forecastjson.h"
#include "json.h"

#include "calendar/dates.h"
#include "core/clock.h"
#include "core/mirteerror.h"
#include "reports/pdfexport.h"
#include "summary/csvtables.h"
#include "summary/schoolsummary.h"
#include "summary/summaryforecast.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a field-name-to-count object over just the fields given, in their order, so each school
// year's table lists only the fields that table carries.
Json countsJson(const UnitCounts& counts, const std::vector<Field>& fields)
{
    Json map = Json::object();
    for (Field f : fields)
        map.add(fieldName(f), Json(static_cast<int>(counts[f])));
    return map;
}

// All school years go into one flat classes array, and each row carries its own schoolYear. Errors
// from files that could not be read follow as file, line and message.
Json summaryJson(const SchoolSummary& summary)
{
    Json classes = Json::array();
    for (const SchoolYearTable& table : summary.years) {
        for (const SummaryRow& r : table.rows) {
            const ClassYear& c = r.figures;
            Json diff = Json::object();
            for (Field f : table.fields)
                diff.add(fieldName(f), Json(c.year.difference(f)));
            Json row = Json::object();
            row.add(u"file"_s, r.file)
                .add(u"schoolYear"_s, c.schoolYear)
                .add(u"grade"_s, c.grade)
                .add(u"class"_s, c.strClass)
                .add(u"teacher"_s, c.teacher)
                .add(u"plan"_s, countsJson(c.year.plan, table.fields))
                .add(u"actual"_s, countsJson(c.year.actual, table.fields))
                .add(u"diff"_s, std::move(diff));
            // A class without a forecast gets JSON null under "forecast", so every class row has
            // the same keys.
            if (c.forecast) {
                Json head = Json::object();
                head.add(u"date"_s, isoDate(c.forecast->date));
                row.add(u"forecast"_s, forecastJson(*c.forecast, std::move(head)));
            } else {
                row.add(u"forecast"_s, Json());
            }
            classes.add(std::move(row));
        }
    }
    Json errors = Json::array();
    for (const SummaryError& e : summary.errors) {
        Json error = Json::object();
        error.add(u"file"_s, e.file).add(u"line"_s, e.line).add(u"message"_s, e.message);
        errors.add(std::move(error));
    }
    Json root = Json::object();
    // date is null when no --date was given, meaning every registered day was counted.
    // forecastDate is always a real date, because runSummary falls back to today.
    root.add(u"date"_s, summary.until.isValid() ? Json(isoDate(summary.until)) : Json());
    root.add(u"forecastDate"_s, isoDate(summary.forecastOn));
    root.add(u"classes"_s, std::move(classes));
    root.add(u"errors"_s, std::move(errors));
    return root;
}

// Each class's end of year in a line: the standard's total, the subjects left under their standard
// and the ministry's line.
void writeForecasts(QTextStream& out, const SchoolYearTable& table)
{
    out << u"見込み（基準日までの実績と、その後の予定・時間割から）\n"_s;
    for (const SummaryRow& r : table.rows) {
        const ClassYear& c = r.figures;
        QString line = className(c) + u' ' + c.teacher + u"："_s;
        // A class without a forecast gets the overflow message, and the loop moves on to the next
        // class.
        if (!c.forecast) {
            out << line << u"見込みが桁あふれしました。\n"_s;
            continue;
        }
        const Forecast& f = *c.forecast;
        line += u"%1まで、%2の見込み %3"_s.arg(isoDate(f.date), standardTotalLabel(),
                                               UnitsToText(f.total.forecast));
        // The standard and the forecast's distance from it are added only when the total has a
        // standard; otherwise the line gives the forecast alone.
        if (f.total.standard)
            line += u"（標準 %1、%2）"_s.arg(UnitsToText(*f.total.standard),
                                             forecastPartText(f.total, ForecastPart::MinusStandard));
        QStringList under;
        // Only the subjects whose forecast falls short of their standard are listed, joined into
        // one clause. When there are none, the clause is left out.
        for (const ForecastRow& row : shortOfStandard(f))
            under << u"%1 %2"_s.arg(fieldLabel(row.field),
                                    forecastPartText(row.figures, ForecastPart::MinusStandard));
        if (!under.isEmpty())
            line += u"。標準に足りない見込み: "_s + under.join(u"、"_s);
        if (f.lineHours)
            line += u"。大きく上回る目安 "_s + lineText(f);
        out << line << u"。\n"_s;
    }
}

// Prints one block per school year with a blank line between blocks. The first flag keeps a blank
// line from leading the output.
void writeText(QTextStream& out, const SchoolSummary& summary, bool withForecast)
{
    constexpr int kCell = 8;
    const QString until = summary.until.isValid() ? isoDate(summary.until) + u"まで"_s : u"登録した全日"_s;
    bool first = true;
    for (const SchoolYearTable& table : summary.years) {
        if (!first)
            out << u'\n';
        first = false;
        out << u"%1　%2　%3学級\n"_s.arg(schoolYearName(table.schoolYear), until).arg(table.rows.size());
        // A class may be named in kana ("ひまわり"), as wide as a teacher's name.
        int classWidth = displayWidth(u"組"_s);
        // The class and teacher columns start at the width of their headings and grow to the
        // widest name in the table, plus one space of gap.
        int teacherWidth = displayWidth(u"担任"_s);
        for (const SummaryRow& r : table.rows) {
            classWidth = std::max(classWidth, displayWidth(r.figures.strClass));
            teacherWidth = std::max(teacherWidth, displayWidth(r.figures.teacher));
        }
        QString heading = padRight(u"学年"_s, 5) + padRight(u"組"_s, classWidth + 1) +
                          padRight(u"担任"_s, teacherWidth + 1);
        // The sub-heading is indented by exactly the width of the grade, class and teacher
        // columns, so its three labels sit under each field's heading, which spans 3 * kCell. With
        // classWidth 6 and teacherWidth 8, the indent is 5 + 7 + 9 = 21 columns.
        QString subHeading = QString(5 + classWidth + 1 + teacherWidth + 1, u' ');
        for (Field f : table.fields) {
            heading += padLeft(fieldLabel(f), 3 * kCell);
            subHeading += padLeft(u"計画"_s, kCell) + padLeft(u"実績"_s, kCell) + padLeft(u"増減"_s, kCell);
        }
        out << heading << u'\n' << subHeading << u'\n';
        for (const SummaryRow& r : table.rows) {
            const ClassYear& c = r.figures;
            QString line = padRight(QString::number(c.grade), 5) + padRight(c.strClass, classWidth + 1) +
                           padRight(c.teacher, teacherWidth + 1);
            // Each field gives three cells of kCell columns, which line up with the plan, actual
            // and change sub-headings.
            for (Field f : table.fields)
                line += padLeft(UnitsToText(c.year.plan[f]), kCell) +
                        padLeft(UnitsToText(c.year.actual[f]), kCell) +
                        padLeft(differenceText(c.year, f), kCell);
            out << line << u'\n';
        }
        // With --forecast, the forecast lines follow each school year's own table, not the end of
        // the output.
        if (withForecast)
            writeForecasts(out, table);
    }
}

} // namespace

int runSummary(const QStringList& arguments, CliContext& context)
{
    // One or more plan files are taken as positionals, and each is summarized.
    const CliArgs args = parseArgsAtLeast(arguments, 1, {u"--date"_s, u"--encoding"_s, u"--output"_s},
                                          {u"--json"_s, u"--csv"_s, u"--forecast"_s});
    const std::optional<QString> output = args.value(u"--output"_s);
    // Counts the output forms chosen: more than one is a usage error, and none means the text
    // table.
    if (int(args.has(u"--json"_s)) + int(args.has(u"--csv"_s)) + int(output.has_value()) > 1)
        throw UsageError(u"--json、--csv、--output はどれか一つだけ指定してください。"_s);
    if (output && output->isEmpty())
        throw UsageError(u"--output に PDF ファイルの名前を指定してください。"_s);
    if (args.value(u"--encoding"_s) && !args.has(u"--csv"_s))
        throw UsageError(u"--encoding は --csv と一緒に指定してください。"_s);
    const bool withForecast = args.has(u"--forecast"_s);
    // JSON and CSV always carry the forecasts, so --forecast is rejected with them rather than
    // ignored.
    if (withForecast && (args.has(u"--json"_s) || args.has(u"--csv"_s)))
        throw UsageError(u"--json と --csv には見込みがいつも入っています。--forecast は要りません。"_s);
    const CsvEncoding encoding = csvEncodingArgument(args.value(u"--encoding"_s));
    QDate until;
    if (const auto text = args.value(u"--date"_s)) {
        until = QDate::fromString(*text, u"yyyy-MM-dd"_s);
        if (!until.isValid())
            throw UsageError(u"--date は YYYY-MM-DD の形で指定してください: %1"_s.arg(*text));
    }

    // The forecasts are made on the date the registered hours are counted to, or else on today; each
    // class's within its own school year.
    const QDate forecastOn = until.isValid() ? until : SystemClock().today();
    // A file that cannot be read becomes an entry in summary.errors instead of stopping the run,
    // so the other files are still summarized.
    const SchoolSummary summary = summarizePlanFiles(args.positional, until, forecastOn);
    // Bad files first, one line each, as the other commands report them.
    for (const SummaryError& e : summary.errors)
        context.err << PlanFileError(e.file, e.line, e.message).description() << u'\n';
    // Any bad file makes the exit status a failure, even though the output for the readable files
    // is still written below.
    const int status = summary.errors.empty() ? kExitOk : kExitFailed;

    if (args.has(u"--json"_s)) {
        context.out << summaryJson(summary).toText() << u'\n';
    } else if (args.has(u"--csv"_s)) {
        writeCsv(context, summaryCsvRows(summary), encoding);
    } else if (output) {
        // Only the PDF refuses an empty summary; the text, JSON and CSV forms are still written
        // when nothing could be summarized.
        if (summary.isEmpty()) {
            context.err << u"集計できる計画ファイルがありません。"_s << u'\n';
            return kExitFailed;
        }
        printSchoolSummaryToPdf(summary, *output, withForecast);
        context.out << *output << u'\n';
    } else {
        writeText(context.out, summary, withForecast);
    }
    return status;
}
