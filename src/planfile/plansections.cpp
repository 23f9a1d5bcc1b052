#include "planfile/plansections.h"

#include "calendar/dates.h"
#include "calendar/daysoff.h"
#include "calendar/schoolday.h"
#include "calendar/weekrange.h"
#include "core/mirteerror.h"
#include "core/plandefaults.h"
#include "planfile/planformat.h"

#include <QRegularExpression>
#include <QSet>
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
template <Field F> bool laterSubjectNeeded(const Plan& s)
{
    return laterSubjectOfYear<F>(s) && usesLaterSubjects(s);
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

// The plan book: what each period of a recorded day is about, and each week's aim and reflection.
// A plan without them carries neither section, so its file stays in the basic layout.
bool neverOfYear(const Plan&)
{
    return false;
}

bool hasContents(const Plan& s)
{
    if (s.objDayChain)
        for (const RivoDayTime* d = s.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
            if (hasContent(d->strContent))
                return true;
    return false;
}

bool hasWeekNotes(const Plan& s)
{
    return !s.objWeekNotes.empty();
}

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// "2026-10-12 2 白いぼうし② 場面の様子を読む": one line for each period with a content, in date order.
QStringList contentValues(const Plan& s)
{
    QStringList values;
    for (const RivoDayTime* d = s.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        for (std::size_t p = 0; p < d->strContent.size(); ++p)
            if (!d->strContent[p].isEmpty())
                values.append(u"%1 %2 %3"_s.arg(isoDate(d->dateThisDay)).arg(p).arg(d->strContent[p]));
    return values;
}

// "2026-10-12 ねらい …" and "2026-10-12 反省 …", by the week's Monday.
const QString kAimWord = u"ねらい"_s;
const QString kReflectionWord = u"反省"_s;

QStringList weekNoteValues(const Plan& s)
{
    QStringList values;
    for (const auto& [monday, notes] : s.objWeekNotes) {
        if (!notes.strAim.isEmpty())
            values.append(u"%1 %2 %3"_s.arg(isoDate(monday), kAimWord, notes.strAim));
        if (!notes.strReflection.isEmpty())
            values.append(u"%1 %2 %3"_s.arg(isoDate(monday), kReflectionWord, notes.strReflection));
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

// A value line "DATE WORD TEXT": the date, the word and the text (the rest of the line, spaces kept).
struct DatedValue {
    QDate date;
    QString word;
    QString text;
};

DatedValue splitDatedValue(const ExtensionSection& section, qsizetype k, const QString& fileName,
                           const QString& wordMeaning)
{
    const QString& value = section.values[k];
    const int line = section.firstLine + static_cast<int>(k);
    const qsizetype first = value.indexOf(u' ');
    const qsizetype second = first < 0 ? -1 : value.indexOf(u' ', first + 1);
    const QDate date = first == 10 ? QDate::fromString(value.left(10), Qt::ISODate) : QDate();
    if (!date.isValid() || second < 0)
        throw PlanFileError(fileName, line,
                            u"「日付（YYYY-MM-DD） %1 内容」の形ではありません。"_s.arg(wordMeaning));
    return {date, value.sliced(first + 1, second - first - 1), value.sliced(second + 1)};
}

void checkText(const QString& text, int longest, int line, const QString& what, const QString& fileName)
{
    if (text.isEmpty())
        throw PlanFileError(fileName, line, u"%1が空です（空の%1は書かれません）。"_s.arg(what));
    if (text.size() > longest)
        throw PlanFileError(
            fileName, line,
            u"%1が長すぎます（%2文字。%3文字までです）。"_s.arg(what).arg(text.size()).arg(longest));
}

// A value line of a period of a recorded day: "DATE PERIOD TEXT". `what` names the text in messages
// ("内容", "単元"). Throws PlanFileError for a period outside 0–6, a date without a day block (the
// line would be lost on the next save) and a period given twice.
struct PeriodValue {
    RivoDayTime* day = nullptr;
    int period = 0;
    QString text;
    int line = 0;
};

PeriodValue periodValue(Plan& plan, const ExtensionSection& section, qsizetype k, const QString& fileName,
                        QSet<QString>& seen, const QString& what)
{
    const int line = section.firstLine + static_cast<int>(k);
    const DatedValue v = splitDatedValue(section, k, fileName, u"時限"_s);
    if (v.word.size() != 1 || v.word[0] < u'0' || v.word[0] > u'6')
        throw PlanFileError(fileName, line, u"時限「%1」は 0～6 ではありません。"_s.arg(v.word));
    const int period = v.word[0].unicode() - u'0';
    RivoDayTime* day = nullptr;
    for (RivoDayTime* d = plan.objDayChain->objNextDay.get(); d && !day; d = d->objNextDay.get())
        if (d->dateThisDay == v.date)
            day = d;
    if (!day)
        throw PlanFileError(fileName, line,
                            u"%1 の日の記録がありません（授業の%2は日の記録に付きます）。"_s.arg(
                                v.date.toString(u"yyyy/M/d"_s), what));
    const QString key = isoDate(v.date) + v.word;
    if (seen.contains(key))
        throw PlanFileError(
            fileName, line,
            u"%1 の%2時限の%3が二度あります。"_s.arg(v.date.toString(u"yyyy/M/d"_s)).arg(period).arg(what));
    seen.insert(key);
    return {day, period, v.text, line};
}

void applyContents(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    QSet<QString> seen;
    for (qsizetype k = 0; k < section.values.size(); ++k) {
        const PeriodValue v = periodValue(plan, section, k, fileName, seen, u"内容"_s);
        checkText(v.text, kMaxContentLength, v.line, u"授業の内容"_s, fileName);
        v.day->strContent[static_cast<std::size_t>(v.period)] = v.text;
    }
}

void applyWeekNotes(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    const QDate firstMonday = weekMonday(DateSerial(plan.intYear, 4, 1));
    const QDate lastDay = DateSerial(plan.intYear + 1, 3, 31);
    QSet<QString> seen;
    for (qsizetype k = 0; k < section.values.size(); ++k) {
        const int line = section.firstLine + static_cast<int>(k);
        const DatedValue v = splitDatedValue(section, k, fileName, u"ねらい／反省"_s);
        if (v.date.dayOfWeek() != Qt::Monday || v.date < firstMonday || v.date > lastDay)
            throw PlanFileError(fileName, line,
                                u"%1 は%2の週の月曜日ではありません。"_s.arg(v.date.toString(u"yyyy/M/d"_s),
                                                                             schoolYearName(plan.intYear)));
        if (v.word != kAimWord && v.word != kReflectionWord)
            throw PlanFileError(
                fileName, line,
                u"「%1」は「%2」でも「%3」でもありません。"_s.arg(v.word, kAimWord, kReflectionWord));
        const QString key = isoDate(v.date) + v.word;
        if (seen.contains(key))
            throw PlanFileError(fileName, line,
                                u"%1 の週の%2が二度あります。"_s.arg(v.date.toString(u"yyyy/M/d"_s), v.word));
        seen.insert(key);
        const bool aim = v.word == kAimWord;
        checkText(v.text, kMaxWeekNoteLength, line, aim ? u"今週のねらい"_s : u"反省"_s, fileName);
        WeekNotes& notes = plan.objWeekNotes[v.date];
        (aim ? notes.strAim : notes.strReflection) = v.text;
    }
}

// The unit plan, one line a unit in teaching order, subjects in the annual plan's order:
// "kokugo 24 6 白いぼうし" (the subject's field, the planned hours as a unit count, the month 1–12 or 0
// for none, the name: the rest of the line). A plan without units has no such section.
bool hasUnits(const Plan& s)
{
    return !s.objUnitPlan.empty();
}

QStringList unitValues(const Plan& s)
{
    QStringList values;
    for (Field f : unitSubjects(s.catalogue()))
        if (const auto units = s.objUnitPlan.find(f); units != s.objUnitPlan.end())
            for (const TeachingUnit& u : units->second)
                values.append(
                    u"%1 %2 %3 %4"_s.arg(fieldName(f)).arg(u.intPlanned).arg(u.intMonth).arg(u.strName));
    return values;
}

void applyUnits(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    static const QRegularExpression form(u"^([A-Za-z]+) (-?\\d{1,6}) (\\d{1,2}) (.+)$"_s);
    const std::vector<Field> fields = unitSubjects(plan.catalogue());
    for (qsizetype k = 0; k < section.values.size(); ++k) {
        const int line = section.firstLine + static_cast<int>(k);
        const QRegularExpressionMatch match = form.match(section.values[k]);
        if (!match.hasMatch())
            throw PlanFileError(
                fileName, line,
                u"単元は「教科 時数 月 単元名」の形です（「%1」）。"_s.arg(section.values[k].left(20)));
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](Field f) { return fieldName(f) == match.captured(1); });
        if (field == fields.end())
            throw PlanFileError(fileName, line,
                                u"「%1」は%2の計画で単元を持てる教科ではありません。"_s.arg(
                                    match.captured(1), schoolYearName(plan.intYear)));
        const int planned = match.captured(2).toInt();
        const int month = match.captured(3).toInt();
        if (planned < 0 || planned > 32767)
            throw PlanFileError(fileName, line,
                                u"単元の時数「%1」は 0～32767 ではありません。"_s.arg(planned));
        if (month > 12)
            throw PlanFileError(fileName, line,
                                u"単元の月「%1」は 1～12（なしは 0）ではありません。"_s.arg(month));
        const QString name = match.captured(4);
        checkText(name, kMaxUnitNameLength, line, u"単元名"_s, fileName);
        if (unitIndex(plan.objUnitPlan, *field, name) >= 0)
            throw PlanFileError(fileName, line,
                                u"%1の単元「%2」が二度あります。"_s.arg(fieldLabel(*field), name));
        plan.objUnitPlan[*field].push_back({name, static_cast<Units>(planned), month});
    }
}

// The unit a period teaches: "2026-10-12 2 白いぼうし" (the date, the period 0–6, the unit's name among
// the units of the period's subject). A link whose subject no longer has that unit is not written.
bool resolves(const Plan& s, const RivoDayTime& d, std::size_t p)
{
    const QString& unit = d.strUnit[p];
    if (unit.isEmpty() || static_cast<qsizetype>(p) >= d.strSubject.size())
        return false;
    const std::optional<Field> field = s.catalogue().fieldOfInitial(d.strSubject[static_cast<qsizetype>(p)]);
    return field && unitIndex(s.objUnitPlan, *field, unit) >= 0;
}

bool hasPeriodUnits(const Plan& s)
{
    if (s.objDayChain && !s.objUnitPlan.empty())
        for (const RivoDayTime* d = s.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
            for (std::size_t p = 0; p < d->strUnit.size(); ++p)
                if (resolves(s, *d, p))
                    return true;
    return false;
}

QStringList periodUnitValues(const Plan& s)
{
    QStringList values;
    for (const RivoDayTime* d = s.objDayChain->objNextDay.get(); d; d = d->objNextDay.get())
        for (std::size_t p = 0; p < d->strUnit.size(); ++p)
            if (resolves(s, *d, p))
                values.append(u"%1 %2 %3"_s.arg(isoDate(d->dateThisDay)).arg(p).arg(d->strUnit[p]));
    return values;
}

void applyPeriodUnits(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    QSet<QString> seen;
    for (qsizetype k = 0; k < section.values.size(); ++k) {
        const PeriodValue v = periodValue(plan, section, k, fileName, seen, u"単元"_s);
        const QString& subjects = v.day->strSubject;
        const std::optional<Field> field =
            v.period < subjects.size() ? plan.catalogue().fieldOfInitial(subjects[v.period]) : std::nullopt;
        if (!field || unitIndex(plan.objUnitPlan, *field, v.text) < 0)
            throw PlanFileError(fileName, v.line,
                                u"%1 の%2時限の教科には単元「%3」がありません。"_s
                                    .arg(v.day->dateThisDay.toString(u"yyyy/M/d"_s))
                                    .arg(v.period)
                                    .arg(v.text));
        const QString shown =
            periodContentText(v.text, v.day->strContent[static_cast<std::size_t>(v.period)]);
        if (shown.size() > kMaxContentLength)
            throw PlanFileError(
                fileName, v.line,
                u"単元名と授業の内容が長すぎます（%1文字。%2文字までです）。"_s.arg(shown.size())
                    .arg(kMaxContentLength));
        v.day->strUnit[static_cast<std::size_t>(v.period)] = v.text;
    }
}

// Names of the days off picked on the calendar, one a line: "10/15 開校記念日". A plan that has none
// has no such section, so every plan without names keeps its file as it was.
bool hasDayOffNames(const Plan& s)
{
    return !s.dayOffNames.isEmpty();
}

QStringList dayOffNameValues(const Plan& s)
{
    QStringList values;
    for (auto it = s.dayOffNames.cbegin(); it != s.dayOffNames.cend(); ++it)
        values.append(u"%1/%2 %3"_s.arg(it.key().month()).arg(it.key().day()).arg(it.value()));
    return values;
}

void applyDayOffNames(Plan& plan, const ExtensionSection& section, const QString& fileName)
{
    static const QRegularExpression form(u"^(\\d{1,2})/(\\d{1,2}) (.+)$"_s);
    for (qsizetype k = 0; k < section.values.size(); ++k) {
        const int line = section.firstLine + static_cast<int>(k);
        const QRegularExpressionMatch match = form.match(section.values[k]);
        if (!match.hasMatch())
            throw PlanFileError(
                fileName, line,
                u"休業日の名前は「月/日 名前」の形です（「%1」）。"_s.arg(section.values[k].left(20)));
        const int month = match.captured(1).toInt();
        const QDate date(month <= 3 ? plan.intYear + 1 : plan.intYear, month, match.captured(2).toInt());
        if (!isPickedDayOff(plan, date))
            throw PlanFileError(fileName, line,
                                u"%1/%2 はカレンダーで選んだ休業日ではありません。"_s.arg(match.captured(1),
                                                                                          match.captured(2)));
        const QString name = match.captured(3);
        if (name.size() > kMaxEventLength)
            throw PlanFileError(fileName, line,
                                u"休業日の名前が長すぎます（%1文字。%2文字までです）。"_s.arg(name.size())
                                    .arg(kMaxEventLength));
        if (plan.dayOffNames.contains(date))
            throw PlanFileError(fileName, line, u"%1/%2 の名前が二度あります。"_s.arg(month).arg(date.day()));
        plan.dayOffNames.insert(date, name);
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
        {u"jugyounaiyou", u"授業の内容", neverOfYear, hasContents, contentValues, applyContents},
        {u"shuuan", u"週のねらいと反省", neverOfYear, hasWeekNotes, weekNoteValues, applyWeekNotes},
        {u"tangen", u"単元計画", neverOfYear, hasUnits, unitValues, applyUnits},
        {u"jugyoutangen", u"授業の単元", neverOfYear, hasPeriodUnits, periodUnitValues, applyPeriodUnits},
        {u"kyuugyoubi", u"休業日の名前", neverOfYear, hasDayOffNames, dayOffNameValues, applyDayOffNames},
        {u"timetables", u"途中からの週時間割", neverOfYear, timetablesNeeded, timetablesValues,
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
    const std::vector<SectionKind>& kinds = sectionKinds();
    const bool anyNeeded =
        std::any_of(kinds.begin(), kinds.end(), [&](const SectionKind& kind) { return kind.needed(plan); });
    // An extension written at all holds every section of the plan's year, which the reader requires.
    std::vector<ExtensionSection> sections;
    for (const SectionKind& kind : kinds)
        if (kind.needed(plan) || (anyNeeded && kind.ofYear(plan)))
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
