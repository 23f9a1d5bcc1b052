/*
 * Reads the school's calendar CSV against a plan and turns its rows into SchoolCalendarChanges,
 * then applies them. Reader parses every row, keeps every error under its line, and drops repeated
 * rows. It works out days off before events and shortened days, so that the latter can refuse a
 * date that the same file makes a day off. Errors and report lines are collected in multimaps
 * keyed by line and by date, so they come out in that order whatever order they were found in.
 * applySchoolCalendar only adds and names days off and applies the day edits; it does no checking
 * of its own beyond whether a day off is already picked.
 */
#include "document/schoolcalendar.h"

#include "calendar/dates.h"
#include "calendar/daysoff.h"
#include "calendar/schoolday.h"
#include "planfile/codepagetext.h"
#include "planfile/planformat.h"
#include "totals/lessonbook.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

const QChar kEmptyPeriod(0x3000);
// Days are handled as seven period positions, 0 to 6.
inline constexpr int kPeriods = 7;

enum class Kind { DayOff, Event, Shortened };

struct Row {
    int line = 0;
    QDate date;
    Kind kind = Kind::DayOff;
    QString text;
    int lastPeriod = 0; // 短縮: the last period that keeps its lesson
};

// These names are both the accepted values of the kind column and the words used in messages, so
// matching and messages always agree.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::DayOff: return u"休業日"_s;
    case Kind::Event: return u"行事"_s;
    case Kind::Shortened: return u"短縮"_s;
    }
    return {};
}

// "2026/10/15" or "2026-10-15", as spreadsheets write dates.
QDate dateOf(const QString& text)
{
    // Each separator may be either / or -, so "2026/10-15" matches too. A match such as 2026/2/30
    // gives an invalid QDate, which readRow then reports.
    static const QRegularExpression form(u"^(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QString dayText(const QDate& date)
{
    static const QString weekdays = u"月火水木金土日"_s;
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, which gives indices 0 to 6 into the
    // weekday string.
    return u"%1月%2日（%3）"_s.arg(date.month()).arg(date.day()).arg(weekdays.at(date.dayOfWeek() - 1));
}

// The subjects of the timetable in force on the date, seven periods.
QString timetableDay(const Plan& plan, const QDate& date)
{
    // The result is cut to seven and padded with the empty-period mark, so every position from 0
    // to 6 exists. Two subjects become those two followed by five empty positions.
    return timetableSubjects(plan, date).left(kPeriods).leftJustified(kPeriods, kEmptyPeriod);
}

class Reader {
public:
    // Holds references only, so the plan and the table must outlive the Reader. changes() moves
    // m_out out, so a Reader serves a single call.
    Reader(const Plan& plan, const CsvTable& table) : m_plan(plan), m_table(table) {}

    SchoolCalendarChanges changes()
    {
        const int date = m_table.column(kCalendarDateHeading);
        const int kind = m_table.column(kCalendarKindHeading);
        const int text = m_table.column(kCalendarTextHeading);
        const int period = m_table.column(kCalendarPeriodHeading);
        // Only three headings are required; the period heading may be missing.
        for (const QString& heading : {kCalendarDateHeading, kCalendarKindHeading, kCalendarTextHeading})
            if (m_table.column(heading) < 0)
                error(m_table.headingLine,
                      u"見出し「%1」がありません（見出しは 日付,区分,内容 と、短縮の日の 時限）。"_s.arg(
                          heading));
        // Without a required column no row can be read, so only the heading errors are returned.
        if (!m_errors.empty())
            return finished();
        std::vector<Row> rows;
        for (const CsvRecord& record : m_table.records)
            if (std::optional<Row> row = readRow(record, date, kind, text, period))
                rows.push_back(*row);
        // Every row is checked against the plan too, so one reading names every error; a repeated
        // row is named once, as a repeat.
        const std::vector<Row> once = withoutRepeats(rows);
        // Must run before planDays, which reads m_newDaysOff.
        planDaysOff(once);
        planDays(once);
        return finished();
    }

private:
    // A line may hold several errors; they keep the order in which they were found.
    void error(int line, const QString& message) { m_errors.emplace(line, message); }

    // The errors in line order, or the report when there is none.
    SchoolCalendarChanges finished()
    {
        for (const auto& [line, message] : m_errors)
            m_out.errors.append(u"%1行目: %2"_s.arg(line).arg(message));
        // With errors there is no report, but daysOff and days may still hold entries from good
        // rows; callers go by errors.
        if (m_out.errors.isEmpty())
            for (const auto& [date, line] : m_report)
                m_out.report.append(line);
        return std::move(m_out);
    }

    std::optional<Row> readRow(const CsvRecord& record, int dateColumn, int kindColumn, int textColumn,
                               int periodColumn)
    {
        Row row;
        row.line = record.line;
        const QString dateText = CsvTable::field(record, dateColumn);
        row.date = dateOf(dateText);
        // A school year runs from 1 April to 31 March: intYear 2026 accepts dates from 2026-04-01
        // to 2027-03-31.
        const QDate first(m_plan.intYear, 4, 1);
        const QDate last(m_plan.intYear + 1, 3, 31);
        // ok gathers the checks, so a row's date, text and period errors are all named in one
        // reading.
        bool ok = true;
        if (!row.date.isValid()) {
            error(row.line,
                  u"日付「%1」が読めません（2026/10/15 のように書きます）。"_s.arg(dateText.left(20)));
            ok = false;
        } else if (row.date < first || row.date > last) {
            error(row.line,
                  u"%1年%2月%3日は%4（%5年4月1日～%6年3月31日）の日付ではありません。"_s.arg(row.date.year())
                      .arg(row.date.month())
                      .arg(row.date.day())
                      .arg(schoolYearName(m_plan.intYear))
                      .arg(m_plan.intYear)
                      .arg(m_plan.intYear + 1));
            ok = false;
        }
        const QString kind = CsvTable::field(record, kindColumn);
        if (kind == kindName(Kind::DayOff)) {
            row.kind = Kind::DayOff;
        } else if (kind == kindName(Kind::Event)) {
            row.kind = Kind::Event;
        } else if (kind == kindName(Kind::Shortened)) {
            row.kind = Kind::Shortened;
        } else {
            error(row.line, u"区分「%1」は 休業日・行事・短縮 のどれでもありません。"_s.arg(kind.left(20)));
            // An unknown kind stops at once, because the text and period rules depend on the kind.
            return std::nullopt;
        }
        row.text = CsvTable::field(record, textColumn);
        // checkText runs first, so its error is recorded even when ok is already false.
        ok = checkText(row) && ok;
        const QString period = CsvTable::field(record, periodColumn);
        if (row.kind == Kind::Shortened) {
            bool number = false;
            row.lastPeriod = period.toInt(&number);
            // Accepts 0 to 5. planDays keeps positions 0 to lastPeriod, so 3 keeps positions 0 to
            // 3 and empties 4 to 6; position 6 is always emptied.
            if (!number || row.lastPeriod < 0 || row.lastPeriod >= kPeriods - 1) {
                error(row.line,
                      u"短縮の日の時限「%1」は 0～5 の数で書きます（その時限までが授業です）。"_s.arg(
                          period.left(20)));
                ok = false;
            }
        } else if (!period.isEmpty()) {
            error(row.line, u"時限は短縮の行にだけ書きます。"_s);
            ok = false;
        }
        return ok ? std::optional<Row>(row) : std::nullopt;
    }

    // 内容 becomes a name or an event in the plan file: one line, at most as long as an event, in
    // characters the file holds.
    bool checkText(const Row& row)
    {
        // A day off may go unnamed, but an event needs a text.
        if (row.kind == Kind::Event && row.text.isEmpty()) {
            error(row.line, u"行事の内容がありません。"_s);
            return false;
        }
        if (row.text.contains(u'\n') || row.text.contains(u'\r')) {
            error(row.line, u"内容に改行があります。改行は計画ファイルに保存できません。"_s);
            return false;
        }
        if (row.text.size() > kMaxEventLength) {
            error(
                row.line,
                u"内容が長すぎます（%1文字。%2文字までです）。"_s.arg(row.text.size()).arg(kMaxEventLength));
            return false;
        }
        if (!fitsCodePage(row.text)) {
            error(row.line, u"内容の%1は計画ファイルに保存できない文字です。"_s.arg(
                                charactersOutsideCodePage(row.text).join(u'、')));
            return false;
        }
        return true;
    }

    // One row of a kind a date; an event and a shortened day of one date would both set its event.
    std::vector<Row> withoutRepeats(const std::vector<Row>& rows)
    {
        std::vector<Row> once;
        std::map<std::pair<QDate, int>, int> seen;
        for (const Row& row : rows) {
            // Events and shortened days share a key because both set the day's comment, so a date
            // allows one day-off row and one event-or-shortened row. The first row wins and each
            // later one is named with the earlier line.
            const int kindKey = row.kind == Kind::DayOff ? 0 : 1;
            const auto [it, inserted] = seen.emplace(std::make_pair(row.date, kindKey), row.line);
            if (inserted) {
                once.push_back(row);
                continue;
            }
            const int earlierLine = it->second;
            const Row& earlier =
                *std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.line == earlierLine; });
            if (earlier.kind == row.kind)
                error(row.line,
                      u"%1の%2の行は%3行目にもあります。"_s.arg(dayText(row.date), kindName(row.kind))
                          .arg(earlierLine));
            else
                error(
                    row.line,
                    u"%1には%2行目に%3の行があります。行事と短縮は一つの行にまとめてください（短縮の行の内容に行事を書きます）。"_s
                        .arg(dayText(row.date))
                        .arg(earlierLine)
                        .arg(kindName(earlier.kind)));
        }
        return once;
    }

    void planDaysOff(const std::vector<Row>& rows)
    {
        // Built from the plan as it is, so the days off this file adds are not in it.
        const SchoolDays schoolDays(m_plan);
        // Starts from the plan's count and rises with each new day off, so the limit takes in days
        // added by this same file.
        int count = m_plan.intHolidayCount;
        for (const Row& row : rows) {
            if (row.kind != Kind::DayOff)
                continue;
            // Any record the day chain finds for the date blocks it from becoming a day off.
            if (m_plan.objDayChain->searchDay(row.date)) {
                error(
                    row.line,
                    u"%1は授業が登録されているので休業日にできません（登録を取り消してから読み込んでください）。"_s
                        .arg(dayText(row.date)));
                continue;
            }
            if (isPickedDayOff(m_plan, row.date)) {
                // Already a picked day off: only a new name changes it.
                if (!row.text.isEmpty() && m_plan.dayOffNames.value(row.date) != row.text) {
                    m_out.daysOff.push_back({row.date, row.text});
                    m_report.emplace(row.date, u"%1 休業日の名前: %2"_s.arg(dayText(row.date), row.text));
                }
                continue;
            }
            // Skipped silently, with no error and no report line.
            if (!schoolDays.contains(row.date))
                continue; // off already (a Sunday, a vacation, a rest day): nothing changes
            if (count >= kMaxHolidayCount) {
                // The message shows how many days can be picked, not the size of the whole holiday
                // array.
                error(row.line, u"休業日が多すぎます（カレンダーで選べる休業日は%1日までです）。"_s.arg(
                                    kMaxHolidayCount - kFixedHolidayCount));
                continue;
            }
            ++count;
            m_out.daysOff.push_back({row.date, row.text});
            m_newDaysOff.append(row.date);
            m_report.emplace(row.date, row.text.isEmpty()
                                           ? u"%1 休業日"_s.arg(dayText(row.date))
                                           : u"%1 休業日: %2"_s.arg(dayText(row.date), row.text));
        }
    }

    void planDays(const std::vector<Row>& rows)
    {
        const SchoolDays schoolDays(m_plan);
        for (const Row& row : rows) {
            if (row.kind == Kind::DayOff)
                continue;
            // m_newDaysOff covers the days off this file adds, which schoolDays cannot see.
            if (!schoolDays.contains(row.date) || m_newDaysOff.contains(row.date)) {
                error(row.line,
                      u"%1は休みの日なので%2を入れられません。"_s.arg(dayText(row.date), kindName(row.kind)));
                continue;
            }
            const std::optional<DayRecord> record = recordOn(*m_plan.objDayChain, row.date);
            // With no record yet, a new one is built from the timetable in force on that date; the
            // report marks it as a planned day.
            DayRecord next = record ? *record : DayRecord{row.date, timetableDay(m_plan, row.date), {}, true};
            if (row.kind == Kind::Shortened) {
                // Padded to seven so that positions past the stored subjects can be set.
                QString subjects = next.strSubject.leftJustified(kPeriods, kEmptyPeriod);
                for (int k = row.lastPeriod + 1; k < kPeriods; ++k)
                    subjects[k] = kEmptyPeriod;
                // A registered day is what was taught: the file does not take lessons out of it.
                if (record && !record->boolNowPlanning &&
                    subjects != next.strSubject.leftJustified(kPeriods, kEmptyPeriod)) {
                    error(
                        row.line,
                        u"%1は%2時限より後にも授業が登録されています（その登録を取り消してから読み込んでください）。"_s
                            .arg(dayText(row.date))
                            .arg(row.lastPeriod));
                    continue;
                }
                next.strSubject = subjects;
                // A shortened row without text keeps the day's existing comment; an event row
                // always has text, as checkText ensures.
                if (!row.text.isEmpty())
                    next.strComment = row.text;
            } else {
                next.strComment = row.text;
            }
            // An unchanged result gives no edit and no report line.
            if (record && *record == next)
                continue;
            m_out.days.push_back({row.date, next});
            QString line = row.kind == Kind::Shortened
                               ? u"%1 短縮（%2時限まで）"_s.arg(dayText(row.date)).arg(row.lastPeriod)
                               : u"%1 行事"_s.arg(dayText(row.date));
            if (!next.strComment.isEmpty())
                line += u": "_s + next.strComment;
            if (!record)
                line += u"（予定の日として記入）"_s;
            m_report.emplace(row.date, line);
        }
    }

    const Plan& m_plan;
    const CsvTable& m_table;
    SchoolCalendarChanges m_out;
    std::multimap<int, QString> m_errors;
    // Keyed by date, so the report is in date order. A day-off line comes before an event line of
    // the same date, since planDaysOff runs first.
    std::multimap<QDate, QString> m_report;
    QList<QDate> m_newDaysOff;
};

} // namespace

SchoolCalendarChanges schoolCalendarChanges(const Plan& plan, const CsvTable& table)
{
    return Reader(plan, table).changes();
}

void applySchoolCalendar(Plan& plan, const SchoolCalendarChanges& changes)
{
    for (const NamedDayOff& day : changes.daysOff) {
        if (!isPickedDayOff(plan, day.date))
            addDayOff(plan, day.date);
        if (!day.name.isEmpty())
            plan.dayOffNames.insert(day.date, day.name);
    }
    // Day records are set after all days off have been added.
    applyDayEdits(*plan.objDayChain, changes.days);
}
