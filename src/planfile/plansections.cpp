#include "planfile/plansections.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"
#include "core/mirteerror.h"
#include "core/plandefaults.h"
#include "planfile/planformat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One kind of section: its name, when a plan needs it and its values, and how it is read back.
struct SectionKind {
    const char16_t* name;
    const char16_t* what;        // what the section holds, for messages
    bool (*ofYear)(const Plan&); // whether the plan's school year has this section at all
    bool (*needed)(const Plan&);
    QStringList (*values)(const Plan&);
    void (*apply)(Plan&, const ExtensionSection&, const QString& fileName);
};

// The later subjects' hours: a plan needs them once it uses such a subject anywhere, in its hours
// or as an initial in its timetable or its recorded days. The initials count too, so that a reader
// of the basic layout refuses the file instead of reading those periods as empty.
bool usesLaterSubjects(const Plan& s)
{
    const Catalogue& catalogue = s.catalogue();
    if (catalogue.laterFields.empty())
        return false;
    for (Field f : catalogue.laterFields) {
        if (s.objYearBase && (*s.objYearBase)[f] != 0)
            return true;
        if (s.objYearPlan)
            for (const RivoSeasonTotal* term : s.objYearPlan->terms())
                if (term && (*term)[f] != 0)
                    return true;
    }
    for (int t = 0; t < (s.objWeekTimetable ? timetableCount(s) : 0); ++t)
        for (const RivoDayTime* d = timetableAt(s, t).objFirstDay; d; d = d->objNextDay.get())
            if (catalogue.holdsLaterInitial(d->strSubject))
                return true;
    if (s.objDayChain)
        for (const RivoDayTime* d = s.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
            if (catalogue.holdsLaterInitial(d->strSubject))
                return true;
    return false;
}

template <Field F> bool laterSubjectOfYear(const Plan& s)
{
    return s.catalogue().has(F);
}

// Four unit counts: the base hours, then the plan of terms 1, 2 and 3.
// Also in a plan whose later timetables make it write an extension at all: a reader then finds every
// section of the year and refuses a file that lost one.
template <Field F> bool laterSubjectNeeded(const Plan& s)
{
    return laterSubjectOfYear<F>(s) && (usesLaterSubjects(s) || !s.laterTimetables.empty());
}

template <Field F> QStringList laterSubjectValues(const Plan& s)
{
    QStringList values{unitCountText(s.objYearBase ? (*s.objYearBase)[F] : Units(0))};
    for (const RivoSeasonTotal* term :
         s.objYearPlan ? s.objYearPlan->terms() : std::array<RivoSeasonTotal*, 3>{})
        values.append(unitCountText(term ? (*term)[F] : Units(0)));
    return values;
}

template <Field F>
void applyLaterSubject(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    const int header = section.firstLine - 1;
    const QString name = fieldLabel(F);
    if (!plan.catalogue().has(F))
        throw PlanFileError(fileName, header,
                            u"%1は%2の計画にはない教科です。"_s.arg(name, schoolYearName(plan.intYear)));
    if (section.values.size() != 4)
        throw PlanFileError(
            fileName, header,
            u"%1の時数は4行（基本時数と1～3学期の計画）です（%2行あります）。"_s.arg(name).arg(
                section.values.size()));
    static const char16_t* const kWhat[4] = {u"基本時数", u"1学期の計画", u"2学期の計画", u"3学期の計画"};
    std::array<Units, 4> units{};
    for (qsizetype k = 0; k < 4; ++k) {
        std::int16_t value = 0;
        if (parseNumber(section.values[k], value) != NumberFault::None)
            throw PlanFileError(fileName, section.firstLine + static_cast<int>(k),
                                u"%1の%2「%3」は範囲（-32768～32767）の数値として読めません。"_s.arg(
                                    name, QString::fromUtf16(kWhat[k]), section.values[k].left(20)));
        units[static_cast<std::size_t>(k)] = value;
    }
    (*plan.objYearBase)[F] = units[0];
    const auto terms = plan.objYearPlan->terms();
    for (std::size_t t = 0; t < 3; ++t)
        (*terms[t])[F] = units[t + 1];
}

// Timetables that start during the year: per timetable its start (month and day lines, as a day
// block has them) and its subjects of Monday to Saturday. A plan with one timetable has none.
constexpr int kTimetableValues = 8;

bool timetablesOfYear(const Plan&)
{
    return false; // never required by the year: only a plan that holds one writes it
}

bool timetablesNeeded(const Plan& s)
{
    return !s.laterTimetables.empty();
}

QStringList timetablesValues(const Plan& s)
{
    QStringList values;
    for (const LaterTimetable& later : s.laterTimetables) {
        values.append(smallNumberText(later.dateFrom.month()));
        values.append(smallNumberText(later.dateFrom.day()));
        for (const RivoDayTime* d = later.objWeek->objFirstDay; d; d = d->objNextDay.get())
            values.append(d->strSubject);
    }
    return values;
}

void applyTimetables(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    const int header = section.firstLine - 1;
    if (section.values.isEmpty() || section.values.size() % kTimetableValues != 0)
        throw PlanFileError(
            fileName, header,
            u"途中からの週時間割は一つにつき%1行（開始の月・日と月曜日～土曜日）です（%2行あります）。"_s
                .arg(kTimetableValues)
                .arg(section.values.size()));
    QDate previous = timetableStart(plan, 0);
    for (qsizetype k = 0; k < section.values.size(); k += kTimetableValues) {
        const int monthLine = section.firstLine + static_cast<int>(k);
        std::int16_t month = 0;
        std::int16_t day = 0;
        if (parseNumber(section.values[k], month) != NumberFault::None || month < 1 || month > 12)
            throw PlanFileError(fileName, monthLine,
                                u"途中からの週時間割の開始の月「%1」は 1～12 の数値ではありません。"_s.arg(
                                    section.values[k].left(20)));
        if (parseNumber(section.values[k + 1], day) != NumberFault::None)
            throw PlanFileError(fileName, monthLine + 1,
                                u"途中からの週時間割の開始の日「%1」は数値として読めません。"_s.arg(
                                    section.values[k + 1].left(20)));
        QDate from;
        try {
            from = SchoolYearDate(plan.intYear, month, day);
        } catch (const ConversionError&) {
            throw PlanFileError(
                fileName, monthLine + 1,
                u"途中からの週時間割の開始「%1月%2日」は日付になりません。"_s.arg(month).arg(day));
        }
        // Each starts after the one before it; the first of all is the plan's own, from 1 April.
        if (from <= previous)
            throw PlanFileError(
                fileName, monthLine,
                u"途中からの週時間割の開始%1は、その前の週時間割の開始%2より後でなければなりません。"_s.arg(
                    from.toString(u"M月d日"_s), previous.toString(u"M月d日"_s)));
        LaterTimetable later{from, makeWeekTimetable()};
        qsizetype v = k + 2;
        for (RivoDayTime* d = later.objWeek->ownedDays.get(); d; d = d->objNextDay.get())
            d->strSubject = section.values[v++];
        plan.laterTimetables.push_back(std::move(later));
        previous = from;
    }
}

const std::vector<SectionKind>& sectionKinds()
{
    static const std::vector<SectionKind> kinds = {
        {u"gaikokugo", u"外国語の時数", laterSubjectOfYear<Field::gaikokugo>,
         laterSubjectNeeded<Field::gaikokugo>, laterSubjectValues<Field::gaikokugo>,
         applyLaterSubject<Field::gaikokugo>},
        {u"gaikokugokatsudou", u"外国語活動の時数", laterSubjectOfYear<Field::gaikokugokatsudou>,
         laterSubjectNeeded<Field::gaikokugokatsudou>, laterSubjectValues<Field::gaikokugokatsudou>,
         applyLaterSubject<Field::gaikokugokatsudou>},
        {u"timetables", u"途中からの週時間割", timetablesOfYear, timetablesNeeded, timetablesValues,
         applyTimetables},
    };
    return kinds;
}

const SectionKind* kindOf(QStringView name)
{
    for (const SectionKind& kind : sectionKinds())
        if (name == QStringView(kind.name))
            return &kind;
    return nullptr;
}

} // namespace

std::vector<ExtensionSection> planSections(const Plan& plan)
{
    std::vector<ExtensionSection> sections;
    for (const SectionKind& kind : sectionKinds())
        if (kind.needed(plan))
            sections.push_back({QString::fromUtf16(kind.name), kind.values(plan), 0});
    return sections;
}

bool isPlanSection(QStringView name)
{
    return kindOf(name) != nullptr;
}

void applyPlanSection(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    const SectionKind* kind = kindOf(section.name);
    if (!kind)
        throw PlanFileError(fileName, section.firstLine - 1,
                            u"拡張の区分「%1」はこの版のミルテにはありません。"_s.arg(section.name));
    kind->apply(plan, section, fileName);
}

void checkPlanSections(const Plan& plan, const std::vector<ExtensionSection>& read, const PlanTail& tail,
                       const QString& fileName)
{
    const auto wasRead = [&](QStringView name) {
        return std::any_of(read.begin(), read.end(),
                           [&](const ExtensionSection& s) { return s.name == name; });
    };
    const std::vector<SectionKind>& kinds = sectionKinds();
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        // The writer puts every section of the year into an extension it writes at all; without
        // one, the plan's own later initials show that it was there.
        const bool required = tail.endLine != 0 ? kind->ofYear(plan) : kind->needed(plan);
        if (!required || wasRead(kind->name))
            continue;
        if (tail.endLine == 0)
            throw PlanFileError(
                fileName, tail.afterDays,
                u"ファイルが途中で終わっています（この計画が使う%1を書く拡張「%2」がありません）。"_s.arg(
                    QString::fromUtf16(kind->what), extensionMarker()));
        // Named where the writer puts it: before the next section it writes, or before the end.
        int line = tail.endLine;
        for (auto later = std::next(kind); later != kinds.end(); ++later)
            for (const ExtensionSection& s : read)
                if (s.name == QStringView(later->name) && s.firstLine - 1 < line)
                    line = s.firstLine - 1;
        throw PlanFileError(fileName, line,
                            u"%1の区分「#%2」がありません（%3の計画には欠かせない区分です）。"_s.arg(
                                QString::fromUtf16(kind->what), QString::fromUtf16(kind->name),
                                schoolYearName(plan.intYear)));
    }
}
