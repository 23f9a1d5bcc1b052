/*
 * Reads unit plans, the per-subject lists of TeachingUnit, and writes them into a plan.
 * unitPlanFromCsv checks every CSV row with unitNameProblem and unitHoursFromText and throws with
 * all row errors at once, or returns the whole plan. setSubjectUnits brings the unit names of the
 * day chain's periods in line with a subject's new list, renaming or turning dropped units into
 * content text, then stores the list; setImportedUnits does that for each subject an import names.
 * periodsNamingUnit counts the periods that refer to a unit.
 */
#include "document/unitplanimport.h"

#include "calendar/dates.h"
#include "core/mirteerror.h"
#include "document/lessonbookimport.h"
#include "planfile/codepage.h"
#include "planfile/csvreader.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isSubjectPeriod(const Plan& plan, const RivoDayTime& d, std::size_t p, Field field)
{
    // A position past the end of the subject string belongs to no subject.
    return static_cast<qsizetype>(p) < d.strSubject.size() &&
           plan.catalogue().fieldOfInitial(d.strSubject[static_cast<qsizetype>(p)]) == field;
}

} // namespace

std::optional<Units> unitHoursFromText(const QString& text)
{
    // Up to five digits with an optional single decimal of 0, 1 or 2: "8" and "2.1" pass, "2.3"
    // and "1.25" fail. Text that passes but fails in TextToUnits also yields nullopt.
    static const QRegularExpression form(u"^\\d{1,5}(\\.[012])?$"_s);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    try {
        return TextToUnits(text);
    } catch (const MirteError&) {
        return std::nullopt;
    }
}

// The first problem found is returned and an empty text means none. `self` is the index of the
// unit being renamed, which the duplicate check skips.
QString unitNameProblem(const std::vector<TeachingUnit>& units, const QString& name, int self)
{
    if (name.isEmpty())
        return u"単元名が空です。"_s;
    if (name.size() > kMaxUnitNameLength)
        return u"単元名が長すぎます（%1文字。%2文字までです）。"_s.arg(name.size()).arg(kMaxUnitNameLength);
    if (name.contains(u'\n') || name.contains(u'\r'))
        return u"単元名に改行があります。単元名は1行です。"_s;
    if (!encodeCodePage(name))
        return u"単元名にシフトJIS（CP932）にない文字があり、保存できません。"_s;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (static_cast<int>(i) != self && units[i].strName == name)
            return u"単元「%1」はもうあります。"_s.arg(name);
    return {};
}

UnitPlan unitPlanFromCsv(const Plan& plan, const QByteArray& csv, const QString& fileName)
{
    const CsvTable table = readCsv(csv, fileName);
    const int subjectColumn = table.column(u"教科"_s);
    const int nameColumn = table.column(u"単元"_s);
    const int hoursColumn = table.column(u"時数"_s);
    const int monthColumn = table.column(u"月"_s);
    // The month column is optional.
    if (subjectColumn < 0 || nameColumn < 0 || hoursColumn < 0)
        throw MirteError(
            u"%1行目: 見出しは「教科,単元,時数」（と「月」）にしてください。"_s.arg(table.headingLine));

    const Catalogue& catalogue = plan.catalogue();
    UnitPlan units;
    std::map<Field, long long> sums;
    QStringList errors;
    for (const CsvRecord& row : table.records) {
        // Errors are collected and reading goes on, so one throw names every bad row.
        const auto fail = [&](const QString& message) {
            errors << u"%1行目: %2"_s.arg(row.line).arg(message);
        };
        const QString subject = CsvTable::field(row, subjectColumn);
        const std::optional<Field> field = unitSubjectNamed(catalogue, subject);
        if (!field) {
            fail(u"教科「%1」は%2の計画で単元を持てる教科ではありません。"_s.arg(
                subject, schoolYearName(plan.intYear)));
            continue;
        }
        const QString name = CsvTable::field(row, nameColumn);
        const auto known = units.find(*field);
        if (const QString problem =
                unitNameProblem(known == units.end() ? std::vector<TeachingUnit>{} : known->second, name);
            !problem.isEmpty()) {
            fail(problem);
            continue;
        }
        const QString hoursText = CsvTable::field(row, hoursColumn);
        const std::optional<Units> hours = unitHoursFromText(hoursText);
        if (!hours) {
            fail(u"時数「%1」は時数（8 や 2.1）として読めません。"_s.arg(hoursText));
            continue;
        }
        int month = 0;
        if (monthColumn >= 0) {
            const QString monthText = CsvTable::field(row, monthColumn);
            bool ok = true;
            // An empty month reads as 0, and a non-number sets ok to false.
            month = monthText.isEmpty() ? 0 : monthText.toInt(&ok);
            if (!ok || (!monthText.isEmpty() && (month < 1 || month > 12))) {
                fail(u"月「%1」は 1～12 ではありません。"_s.arg(monthText));
                continue;
            }
        }
        sums[*field] += *hours;
        // The row that pushes the subject's running total past 32767 is refused.
        if (sums[*field] > 32767) {
            fail(u"%1の単元の時数の合計が大きすぎます。"_s.arg(fieldLabel(*field)));
            continue;
        }
        units[*field].push_back({name, *hours, month});
    }
    // A file with headings but no rows is an error too.
    if (table.records.empty())
        errors << u"%1行目: 見出しのあとに単元の行がありません。"_s.arg(table.headingLine);
    // Throws when any error was collected, so returning means every row was accepted.
    if (!errors.isEmpty())
        throwCsvErrors(u"単元計画の CSV を読み込めませんでした。何も変えていません。"_s, errors);
    return units;
}

bool setSubjectUnits(Plan& plan, Field field, const std::vector<TeachingUnit>& units,
                     const std::map<QString, QString>& renamed)
{
    bool changed = false;
    // Starts after the chain's first node and checks every period holding a unit of this field. A
    // name found in `renamed` is first replaced by its new name; it is kept if the new list holds
    // that name, otherwise the name is moved into the content text and the unit cleared.
    for (RivoDayTime* d = plan.objDayChain->objNextDay.get(); d; d = d->objNextDay.get()) {
        for (std::size_t p = 0; p < d->strUnit.size(); ++p) {
            QString& unit = d->strUnit[p];
            if (unit.isEmpty() || !isSubjectPeriod(plan, *d, p, field))
                continue;
            QString now = unit;
            if (const auto r = renamed.find(unit); r != renamed.end())
                now = r->second;
            const bool kept = std::any_of(units.begin(), units.end(),
                                          [&](const TeachingUnit& u) { return u.strName == now; });
            if (kept) {
                changed = changed || now != unit;
                unit = now;
            } else {
                // The unit is gone; what the period was about stays as its text.
                d->strContent[p] = periodContentText(unit, d->strContent[p]);
                unit.clear();
                changed = true;
            }
        }
    }
    const auto at = plan.objUnitPlan.find(field);
    const bool had = at != plan.objUnitPlan.end();
    // Identical lists and an empty list for an absent subject store nothing; an empty list removes
    // the subject, and any other list replaces it.
    if (had && at->second == units)
        return changed;
    if (!had && units.empty())
        return changed;
    if (units.empty())
        plan.objUnitPlan.erase(at);
    else
        plan.objUnitPlan[field] = units;
    return true;
}

bool setImportedUnits(Plan& plan, const UnitPlan& units)
{
    bool changed = false;
    for (const auto& [field, list] : units)
        changed = setSubjectUnits(plan, field, list) || changed;
    return changed;
}

int periodsNamingUnit(const Plan& plan, Field field, const QString& name)
{
    int n = 0;
    // Only periods of this field count, so the same name in another subject is not counted.
    for (const RivoDayTime* d = plan.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        for (std::size_t p = 0; p < d->strUnit.size(); ++p)
            if (d->strUnit[p] == name && isSubjectPeriod(plan, *d, p, field))
                ++n;
    return n;
}
