/*
 * Applies one school-calendar table to every plan file in a folder as an all-or-nothing batch,
 * then turns the outcome into a report. The import loads each file and works out its changes,
 * keeping the plans in a list parallel to the per-class results, so index i in both refers to the
 * same file. A second pass applies and saves the changed plans, each after a backup copy, but only
 * when no class had an error. The report walks the same results, one paragraph per class.
 */
#include "document/classcalendars.h"

#include "calendar/dates.h"
#include "core/mirteerror.h"
#include "document/schoolcalendar.h"
#include "planfile/planbackup.h"
#include "planfile/planfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

bool ClassCalendarsImport::hasErrors() const
{
    return std::any_of(classes.begin(), classes.end(),
                       [](const ClassCalendarImport& c) { return !c.errors.isEmpty(); });
}

namespace {

QString classNameOf(const Plan& plan)
{
    QString name = schoolYearName(plan.intYear);
    if (plan.intGrade > 0)
        name += u" %1年"_s.arg(plan.intGrade);
    if (!plan.strClass.isEmpty())
        name += u" %1組"_s.arg(plan.strClass);
    return name;
}

} // namespace

ClassCalendarsImport importIntoClassPlans(const QString& folder, const CsvTable& table)
{
    ClassCalendarsImport result;
    std::vector<std::pair<Plan, SchoolCalendarChanges>> plans;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u"*.rv"_s}, QDir::Files, QDir::Name)) {
        ClassCalendarImport one;
        one.file = dir.filePath(name);
        try {
            Plan plan = LoadPlanFile(one.file);
            one.className = classNameOf(plan);
            SchoolCalendarChanges changes = schoolCalendarChanges(plan, table);
            one.report = changes.report;
            one.errors = changes.errors;
            plans.emplace_back(std::move(plan), std::move(changes));
        } catch (const PlanFileError& e) {
            one.errors.append(e.line() > 0 ? u"%1行目: %2"_s.arg(e.line()).arg(e.message()) : e.message());
            // An empty placeholder keeps plans and result.classes the same length, so the index
            // pairing of the saving loop holds. An unreadable file has an error, so the early
            // return below means this entry is never saved.
            plans.emplace_back(Plan(), SchoolCalendarChanges());
        }
        result.classes.push_back(std::move(one));
    }
    if (result.hasErrors())
        return result;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        auto& [plan, changes] = plans[i];
        ClassCalendarImport& one = result.classes[i];
        // A plan the table leaves unchanged is neither backed up nor written, so its saved flag
        // stays false.
        if (changes.isEmpty())
            continue;
        applySchoolCalendar(plan, changes);
        try {
            // The backup is taken before the write. If either throws a PlanFileError, the message
            // goes into this class's errors and the remaining plans are still saved.
            copyToBackup(one.file);
            SavePlanFile(plan, one.file);
            one.saved = true;
        } catch (const PlanFileError& e) {
            one.errors.append(e.message());
        }
    }
    return result;
}

QString classCalendarsReport(const ClassCalendarsImport& result)
{
    QStringList paragraphs;
    if (result.isEmpty())
        return u"このフォルダには計画ファイル（.rv）がありません。"_s;
    // The notice that no plan changed is shown only when no class was saved. Errors from a failed
    // save alongside successful saves leave it out.
    if (result.hasErrors() && std::none_of(result.classes.begin(), result.classes.end(),
                                           [](const ClassCalendarImport& c) { return c.saved; }))
        paragraphs << u"読み込めない学級があったので、どの学級の計画も変えていません。"_s;
    for (const ClassCalendarImport& c : result.classes) {
        QStringList lines{u"■ %1（%2）"_s.arg(c.className.isEmpty() ? u"読めない計画"_s : c.className,
                                              QFileInfo(c.file).fileName())};
        if (!c.errors.isEmpty()) {
            lines << c.errors;
        } else if (c.report.isEmpty()) {
            lines << u"変わったところはありません。"_s;
        } else {
            lines << c.report;
            lines << (c.saved ? u"保存しました（前のファイルは %1）。"_s.arg(
                                    QFileInfo(backupFileName(c.file)).fileName())
                              : u"保存していません。"_s);
        }
        paragraphs << lines.join(u'\n');
    }
    return paragraphs.join(u"\n\n"_s);
}
