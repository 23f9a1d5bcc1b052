// mirte-cli weekplan FILE --date YYYY-MM-DD [--json | --csv [--encoding cp932]]: the plan book of the
// week holding the date, the week the week view shows for it. The CSV has the columns the plan book
// import reads (日付,時限,教科,内容), one row for each period of the week's school days.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"
#include "csvoutput.h"
#include "json.h"

#include "core/subjects.h"
#include "totals/lessonbook.h"

using namespace Qt::StringLiterals;

namespace {

// The Holiday case breaks out to the shared final return, so Holiday, and any value outside the
// four cases, is named "holiday".
QString kindName(LessonBookDayKind kind)
{
    switch (kind) {
    case LessonBookDayKind::Timetable: return u"timetable"_s;
    case LessonBookDayKind::Planned: return u"planned"_s;
    case LessonBookDayKind::Registered: return u"registered"_s;
    case LessonBookDayKind::Holiday: break;
    }
    return u"holiday"_s;
}

// The subject's name as the week view shows it; the initial itself for one no catalogue names.
QString nameOf(const Plan& plan, QChar initial)
{
    // The full-width space is the mark of an empty period, which has no name, so its CSV cell
    // stays empty.
    if (initial == u'　')
        return {};
    // The plan's own catalogue is asked first, then the lookup of core/subjects. Only when both
    // are empty does the initial itself stand as the name.
    QString name = plan.catalogue().subjectName(initial);
    if (name.isEmpty())
        name = subjectName(initial);
    return name.isEmpty() ? QString(initial) : name;
}

QChar initialOf(const LessonBookDay& day, int period)
{
    // A period past the end of the day's subject string reads as the empty mark. A day with fewer
    // than seven initials still yields all seven periods.
    return period < day.subjects.size() ? day.subjects.at(period) : QChar(u'　');
}

Json daysJson(const Plan& plan, const LessonBookWeek& week)
{
    Json days = Json::array();
    for (const LessonBookDay& day : week.days) {
        Json periods = Json::array();
        // Every day gets periods 0 to 6, however many initials it has. `contents` and `units` are
        // indexed by `p` without a check, so both must hold at least seven entries.
        for (int p = 0; p < 7; ++p) {
            Json period = Json::object();
            period.add(u"period"_s, p);
            // The subject is null when the catalogue gives the initial no field. It is also null
            // on a holiday, even where the day's initials would map to a field.
            const std::optional<Field> field = plan.catalogue().fieldOfInitial(initialOf(day, p));
            period.add(u"subject"_s,
                       field && day.kind != LessonBookDayKind::Holiday ? Json(fieldName(*field)) : Json());
            period.add(u"content"_s, day.contents[static_cast<std::size_t>(p)]);
            // The unit it teaches with its hours up to and including this period.
            const std::optional<UnitLessonMark>& unit = day.units[static_cast<std::size_t>(p)];
            // The three unit keys are null together when the period teaches no unit.
            period.add(u"unit"_s, unit ? Json(unit->name) : Json());
            period.add(u"unitDone"_s, unit ? Json(int(unit->done)) : Json());
            period.add(u"unitPlanned"_s, unit ? Json(int(unit->planned)) : Json());
            periods.add(std::move(period));
        }
        Json d = Json::object();
        d.add(u"date"_s, isoDate(day.date)).add(u"kind"_s, kindName(day.kind)).add(u"event"_s, day.event);
        d.add(u"periods"_s, std::move(periods));
        days.add(std::move(d));
    }
    return days;
}

Json hoursJson(const LessonBookWeek& week)
{
    Json hours = Json::array();
    for (const LessonBookHours& h : week.hours) {
        Json row = Json::object();
        row.add(u"field"_s, fieldName(h.field));
        row.add(u"weekPlanned"_s, int(h.weekPlanned)).add(u"weekDone"_s, int(h.weekDone));
        row.add(u"doneToDate"_s, int(h.doneToDate)).add(u"yearPlan"_s, int(h.yearPlan));
        row.add(u"remaining"_s, h.remaining);
        hours.add(std::move(row));
    }
    return hours;
}

} // namespace

// Takes one positional argument, the plan file, and requires --date. --json is checked before
// --csv, and with neither flag the week is printed as text.
int runWeekPlan(const QStringList& arguments, CliContext& context)
{
    const CliArgs args = parseArgs(arguments, 1, {u"--date"_s, u"--encoding"_s}, {u"--json"_s, u"--csv"_s});
    const CsvEncoding encoding = jsonOrCsvArguments(args);
    const std::optional<QString> dateText = args.value(u"--date"_s);
    if (!dateText)
        throw UsageError(u"--date YYYY-MM-DD で週を指定してください。"_s);
    const Plan plan = openPlan(args.positional[0]);
    // The date text is read against the plan's school year, and the week is built around that day.
    const LessonBookWeek week = lessonBookWeek(plan, schoolYearDateArgument(plan, *dateText));

    if (args.has(u"--json"_s)) {
        Json range = Json::object();
        range.add(u"from"_s, isoDate(week.first))
            .add(u"to"_s, isoDate(week.last))
            .add(u"number"_s, week.number);
        Json root = Json::object();
        root.add(u"schoolYear"_s, int(plan.intYear));
        root.add(u"week"_s, std::move(range));
        root.add(u"aim"_s, week.notes.strAim).add(u"reflection"_s, week.notes.strReflection);
        root.add(u"days"_s, daysJson(plan, week));
        root.add(u"hours"_s, hoursJson(week));
        context.out << root.toText() << u'\n';
        return kExitOk;
    }
    if (args.has(u"--csv"_s)) {
        // A header row, then one row per period of each school day.
        QList<QStringList> rows{{u"日付"_s, u"時限"_s, u"教科"_s, u"内容"_s}};
        for (const LessonBookDay& day : week.days) {
            // Holidays give no rows, so the import gets back only school days.
            if (day.kind == LessonBookDayKind::Holiday)
                continue;
            for (int p = 0; p < 7; ++p) {
                const QChar initial = initialOf(day, p);
                // The unit's name before the text, as the import reads it back.
                const std::optional<UnitLessonMark>& unit = day.units[static_cast<std::size_t>(p)];
                // The period is written 0-based, and the subject by its name. The content cell
                // joins the unit's name, or an empty string, with the period's text.
                rows << QStringList{isoDate(day.date), QString::number(p), nameOf(plan, initial),
                                    periodContentText(unit ? unit->name : QString(),
                                                      day.contents[static_cast<std::size_t>(p)])};
            }
        }
        writeCsv(context, rows, encoding);
        return kExitOk;
    }

    // The week number is a second `.arg` call because it is an int, while the first three
    // arguments are strings.
    context.out << u"%1　%2～%3　第%4週\n"_s
                       .arg(schoolYearName(plan.intYear), isoDate(week.first), isoDate(week.last))
                       .arg(week.number);
    // Indexed by the kind's integer value, so this order has to follow the declaration order of
    // LessonBookDayKind.
    static const QString kKinds[] = {u"休み"_s, u"時間割どおり"_s, u"計画"_s, u"登録済"_s};
    for (const LessonBookDay& day : week.days) {
        context.out << isoDate(day.date) << u'　' << kKinds[static_cast<int>(day.kind)];
        // A holiday gets one line with its reason and lists no periods.
        if (day.kind == LessonBookDayKind::Holiday) {
            context.out << u'　' << day.offReason << u'\n';
            continue;
        }
        if (!day.event.isEmpty())
            context.out << u"　行事: "_s << day.event;
        context.out << u'\n';
        for (int p = 0; p < 7; ++p) {
            const QChar initial = initialOf(day, p);
            const QString content = periodText(day, p);
            // A period with neither subject nor text is left out. One with text but no subject
            // shows "（なし）" in the subject's place.
            if (initial == u'　' && content.isEmpty())
                continue;
            context.out << u"  %1時限 %2 %3\n"_s.arg(p).arg(
                initial == u'　' ? u"（なし）"_s : nameOf(plan, initial), content);
        }
    }
    // The aim and the reflection are printed only when they are not empty.
    if (!week.notes.strAim.isEmpty())
        context.out << u"今週のねらい: "_s << week.notes.strAim << u'\n';
    if (!week.notes.strReflection.isEmpty())
        context.out << u"反省: "_s << week.notes.strReflection << u'\n';
    return kExitOk;
}
