// mirte-cli units FILE [--date YYYY-MM-DD] [--json]: where every unit of the unit plan stands on a
// date (today, within the school year, when none is given), and
// mirte-cli units-import FILE IN.csv --output OUT.rv: the unit plan a spreadsheet kept, read into the
// plan and written to OUT; with any error in the CSV nothing is written.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"
#include "json.h"

#include "core/clock.h"
#include "core/mirteerror.h"
#include "document/unitplanimport.h"
#include "planfile/planfile.h"
#include "totals/unitprogress.h"

using namespace Qt::StringLiterals;

namespace {

// A given --date is checked against the school year. Otherwise today is clamped into the school
// year, from the first of April of intYear to the thirty-first of March after it. Before the year
// the first day is used, and after it the last.
QDate dateOrToday(const Plan& plan, const std::optional<QString>& text)
{
    if (text)
        return schoolYearDateArgument(plan, *text);
    const QDate first = DateSerial(plan.intYear, 4, 1);
    const QDate last = DateSerial(plan.intYear + 1, 3, 31);
    return std::clamp(SystemClock().today(), first, last);
}

// An invalid date, such as a unit's missing first or last date, becomes JSON null and not an empty
// string.
Json dateJson(const QDate& date)
{
    return date.isValid() ? Json(isoDate(date)) : Json();
}

} // namespace

int runUnits(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 1, {u"--date"_s}, {u"--json"_s});
    const Plan plan = openPlan(args.positional[0]);
    const QDate date = dateOrToday(plan, args.value(u"--date"_s));
    const std::vector<SubjectStanding> subjects = unitStandings(plan, date);

    if (args.has(u"--json"_s)) {
        Json list = Json::array();
        for (const SubjectStanding& s : subjects) {
            Json units = Json::array();
            for (const UnitStanding& u : s.units) {
                Json unit = Json::object();
                // A month of 0 counts as no month and becomes null; any other month is written as
                // its number.
                unit.add(u"name"_s, u.name).add(u"month"_s, u.month ? Json(u.month) : Json());
                unit.add(u"planned"_s, int(u.planned))
                    .add(u"done"_s, int(u.done))
                    .add(u"ahead"_s, int(u.ahead));
                unit.add(u"first"_s, dateJson(u.first)).add(u"last"_s, dateJson(u.last));
                unit.add(u"state"_s, unitStateText(u.state));
                units.add(std::move(unit));
            }
            Json subject = Json::object();
            subject.add(u"field"_s, fieldName(s.field));
            // yearPlan and unitsPlanned are written side by side, so a reader can see when the
            // units ask for more than the year plan holds.
            subject.add(u"yearPlan"_s, int(s.yearPlan)).add(u"unitsPlanned"_s, int(s.unitsPlanned));
            subject.add(u"units"_s, std::move(units));
            list.add(std::move(subject));
        }
        Json root = Json::object();
        root.add(u"date"_s, isoDate(date)).add(u"subjects"_s, std::move(list));
        context.out << root.toText() << u'\n';
        return kExitOk;
    }

    context.out << u"%1　%2 の単元の進み具合\n"_s.arg(schoolYearName(plan.intYear), isoDate(date));
    // An empty unit plan gets only this line and still exits with success.
    if (subjects.empty())
        context.out << u"単元計画がありません。\n"_s;
    for (const SubjectStanding& s : subjects) {
        // The note is added only when the units' total hours are more than the year plan for that
        // subject; equal totals get no note.
        context.out << u"\n%1　単元の時数 %2／年間計画 %3%4\n"_s.arg(
            fieldLabel(s.field), UnitsToText(s.unitsPlanned), UnitsToText(s.yearPlan),
            s.unitsPlanned > s.yearPlan ? u"（年間計画を超えています）"_s : QString());
        context.out << u"  "_s << padRight(u"単元"_s, 24) << padRight(u"月"_s, 4)
                    << tableLine({}, {u"計画"_s, u"実施"_s, u"予定"_s}, 0, 7)
                    << u"  状態    最初       最後\n"_s;
        // Each unit gets a row with fixed widths: 24 columns for the name, 4 for the month, 7 for
        // each of the three figures, 8 for the state and 11 for the first date. A month of 0 and
        // any invalid date show as －.
        for (const UnitStanding& u : s.units)
            context.out << u"  "_s << padRight(u.name, 24)
                        << padRight(u.month ? QString::number(u.month) : u"－"_s, 4)
                        << tableLine({}, {UnitsToText(u.planned), UnitsToText(u.done), UnitsToText(u.ahead)},
                                     0, 7)
                        << u"  "_s << padRight(unitStateText(u.state), 8)
                        << padRight(u.first.isValid() ? isoDate(u.first) : u"－"_s, 11)
                        << (u.last.isValid() ? isoDate(u.last) : u"－"_s) << u'\n';
    }
    return kExitOk;
}

int runUnitsImport(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 2, {u"--output"_s}, {});
    const QString output = outputArgument(args);
    Plan plan = openPlan(args.positional[0]);

    // What is wrong with the CSV is named with the CSV's name, not the plan's.
    const QString& csvName = args.positional[1];
    UnitPlan units;
    try {
        // The whole CSV is read before the plan is touched. Any error returns here, before
        // setImportedUnits and SavePlanFile, so OUT is never written.
        units = unitPlanFromCsv(plan, readCsvArgument(csvName), csvName);
    } catch (const PlanFileError& e) {
        context.err << csvName << u": "_s << u"%1行目: %2"_s.arg(e.line()).arg(e.message()) << u'\n';
        return kExitFailed;
    } catch (const MirteError& e) {
        context.err << csvName << u": "_s << e.description() << u'\n';
        return kExitFailed;
    }
    setImportedUnits(plan, units);
    SavePlanFile(plan, output);
    // units.size() counts subjects, and count adds up their units. Two subjects with 5 and 7 units
    // print 2 and 12.
    int count = 0;
    for (const auto& [field, list] : units)
        count += static_cast<int>(list.size());
    context.out << u"%1教科 %2単元の単元計画を読み込み、%3 に保存しました。\n"_s.arg(units.size())
                       .arg(count)
                       .arg(output);
    return kExitOk;
}
