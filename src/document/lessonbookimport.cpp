/*
 * Turns a CSV of lesson-book rows into day edits for the plan. The bytes are decoded and split
 * into records with the lines they start on. Each data row is then checked, and failures are
 * collected rather than thrown, so one run reports every bad line. Accepted rows build up the
 * seven-period record of their day in a date-keyed map, starting from the stored record or the
 * timetable. Only when no row failed are these days returned as edits; otherwise throwCsvErrors
 * reports them and nothing changes.
 */
#include "document/lessonbookimport.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"
#include "core/mirteerror.h"
#include "planfile/codepage.h"
#include "planfile/planformat.h"
#include "totals/lessonbook.h"

#include <QStringList>
#include <QStringView>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPeriods = 7;
constexpr qsizetype kErrorsShownAtMost = 20;

QString decoded(const QByteArray& bytes)
{
    QByteArrayView all(bytes);
    // A UTF-8 byte order mark settles the encoding and is dropped. Without it, text that is valid
    // UTF-8 (plain ASCII included) is read as UTF-8 before the code page is tried.
    if (all.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(all.sliced(3));
    if (QUtf8StringView(all.data(), all.size()).isValidUtf8())
        return QString::fromUtf8(all);
    if (std::optional<QString> text = decodeCodePage(all))
        return *text;
    throw MirteError(u"CSV ファイルの文字が読めません（UTF-8 でもシフトJIS（CP932）でもありません）。"_s);
}

// Seven periods, each one initial.
QString sevenPeriods(QString subjects)
{
    // Longer strings are cut to seven and shorter ones are padded with the empty-period initial,
    // so any period from 0 to 6 can be indexed.
    subjects = subjects.left(kPeriods);
    while (subjects.size() < kPeriods)
        subjects += QChar(kEmptyPeriod);
    return subjects;
}

// A content that begins with the name of a unit of the period's subject, alone or followed by a space
// (half- or full-width) and free text, names that unit; the longest name wins where one name begins
// another.
struct UnitInContent {
    QString unit;
    QString rest;
};

UnitInContent unitInContent(const Plan& plan, QChar initial, const QString& content)
{
    const std::optional<Field> field = plan.catalogue().fieldOfInitial(initial);
    const auto units = field ? plan.objUnitPlan.find(*field) : plan.objUnitPlan.end();
    UnitInContent best{{}, content};
    if (units == plan.objUnitPlan.end())
        return best;
    for (const TeachingUnit& u : units->second) {
        const QString& name = u.strName;
        // Only a name longer than the best so far can replace it. The longest prefix therefore
        // wins, and an empty name never matches.
        if (!content.startsWith(name) || name.size() <= best.unit.size())
            continue;
        // A name that is only the start of a longer word, such as 白い in 白いぼうし, names no unit, and
        // the whole content then stays as the rest.
        if (content.size() == name.size())
            best = {name, {}};
        else if (content[name.size()] == u' ' || content[name.size()] == u'\u3000')
            best = {name, content.mid(name.size() + 1)};
    }
    return best;
}

} // namespace

void throwCsvErrors(const QString& heading, QStringList errors)
{
    // With 25 errors, more is 5: the first 20 are kept, and one line telling of 5 more is added.
    const qsizetype more = errors.size() - kErrorsShownAtMost;
    if (more > 0) {
        errors.resize(kErrorsShownAtMost);
        errors << u"ほかに %1 か所あります。"_s.arg(more);
    }
    throw MirteError(heading + u'\n' + errors.join(u'\n'));
}

std::vector<CsvRecord> parseCsv(const QString& text)
{
    std::vector<CsvRecord> records;
    CsvRecord record{1, {}};
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    int quoteLine = 0;
    // Each record carries the line it started on. endRecord gives the next record the line after
    // the break, and breaks inside quotes also advance the count, so later line numbers stay
    // right.
    const auto endField = [&] {
        record.fields << field;
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        // The last field is closed first, so a line holding only "" also becomes one empty field
        // and is dropped like a blank line.
        endField();
        // An empty line is no record.
        if (!(record.fields.size() == 1 && record.fields[0].isEmpty()))
            records.push_back(record);
        record = CsvRecord{line, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                // Inside quotes, a doubled quote is one literal quote, so "a""b" reads as a"b. A
                // single quote closes the field, and characters after it up to the comma are still
                // appended.
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only as a field's first character; a quote later in a field
        // is kept as an ordinary character.
        if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            quoteLine = line;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue; // the LF ends the record
        } else if (c == u'\n' || c == u'\r') {
            ++line;
            endRecord();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        throw MirteError(u"%1行目: 「\"」で始まる欄が閉じられていません。"_s.arg(quoteLine));
    // Text without a final line break still yields its last record, including an empty last field
    // after a trailing comma.
    if (fieldStarted || !field.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return records;
}

DayEdits lessonBookImportEdits(const Plan& plan, const QByteArray& csv)
{
    const std::vector<CsvRecord> records = parseCsv(decoded(csv));
    const QStringList header{u"日付"_s, u"時限"_s, u"教科"_s, u"内容"_s};
    if (records.empty() || records.front().fields != header)
        throw MirteError(u"%1行目: 1行目は「日付,時限,教科,内容」の見出しにしてください。"_s.arg(
            records.empty() ? 1 : records.front().line));

    const Catalogue& catalogue = plan.catalogue();
    const SchoolDays schoolDays(plan);
    const QDate first = DateSerial(plan.intYear, 4, 1);
    const QDate last = DateSerial(plan.intYear + 1, 3, 31);
    QStringList errors;
    // The days as they become, and where each period was set.
    std::map<QDate, DayRecord> days;
    std::map<std::pair<QDate, int>, int> periodLines;

    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& row = records[r];
        const auto fail = [&](const QString& message) {
            errors << u"%1行目: %2"_s.arg(row.line).arg(message);
        };
        if (row.fields.size() != 4) {
            fail(u"欄が%1個あります（日付,時限,教科,内容 の4個です）。"_s.arg(row.fields.size()));
            continue;
        }
        const QString dateText = row.fields[0].trimmed();
        const QDate date = QDate::fromString(dateText, u"yyyy-MM-dd"_s);
        if (!date.isValid()) {
            fail(u"日付「%1」は YYYY-MM-DD の形ではありません。"_s.arg(dateText));
            continue;
        }
        if (date < first || date > last) {
            fail(u"%1 は%2（%3～%4）の日付ではありません。"_s.arg(dateText, schoolYearName(plan.intYear),
                                                                  first.toString(Qt::ISODate),
                                                                  last.toString(Qt::ISODate)));
            continue;
        }
        if (!schoolDays.contains(date)) {
            fail(u"%1 は休みの日です。"_s.arg(dateText));
            continue;
        }
        const QString periodText = row.fields[1].trimmed();
        // Exactly one character from 0 to 6 is accepted, and it is used directly as an index into
        // the seven-character subject string.
        if (periodText.size() != 1 || periodText[0] < u'0' || periodText[0] > u'6') {
            fail(u"時限「%1」は 0～6 ではありません。"_s.arg(periodText));
            continue;
        }
        const int period = periodText[0].unicode() - u'0';
        const QString subjectText = row.fields[2].trimmed();
        QString initial(QChar{kEmptyPeriod});
        if (!subjectText.isEmpty()) {
            initial = catalogue.SubjectInitial(subjectText);
            // A single character that the name lookup does not recognise, but that is itself a
            // known initial, is taken as the initial.
            if ((initial.isEmpty() || initial == kEmptyPeriod) && subjectText.size() == 1 &&
                catalogue.fieldOfInitial(subjectText[0]))
                initial = subjectText;
            if (initial.isEmpty() || initial == kEmptyPeriod) {
                fail(
                    u"教科「%1」は%2の計画にはありません。"_s.arg(subjectText, schoolYearName(plan.intYear)));
                continue;
            }
        }
        const QString& content = row.fields[3];
        if (content.contains(u'\n') || content.contains(u'\r')) {
            fail(u"内容に改行があります。内容は1行です。"_s);
            continue;
        }
        if (content.size() > kMaxContentLength) {
            fail(
                u"内容が長すぎます（%1文字。%2文字までです）。"_s.arg(content.size()).arg(kMaxContentLength));
            continue;
        }
        if (!encodeCodePage(content)) {
            fail(u"内容にシフトJIS（CP932）にない文字があり、保存できません。"_s);
            continue;
        }
        const auto key = std::pair{date, period};
        if (const auto seen = periodLines.find(key); seen != periodLines.end()) {
            fail(u"%1 の%2時限は%3行目にもあります。"_s.arg(dateText).arg(period).arg(seen->second));
            continue;
        }
        auto day = days.find(date);
        if (day == days.end()) {
            // A day first touched here starts as a planned day from the timetable in force. It is
            // replaced by its stored record when one exists, and either way its subjects are
            // padded to seven.
            DayRecord start{date, sevenPeriods(timetableSubjects(plan, date)), {}, true, {}};
            if (std::optional<DayRecord> record = recordOn(*plan.objDayChain, date)) {
                start = *record;
                start.strSubject = sevenPeriods(start.strSubject);
            }
            day = days.emplace(date, start).first;
        }
        DayRecord& record = day->second;
        // On a registered day the row must repeat the subject already there; only its unit and
        // content are then written.
        if (!record.boolNowPlanning && record.strSubject.mid(period, 1) != initial) {
            fail(u"%1 は登録済みの日です。%2時限の教科は変えられません（内容だけ書けます）。"_s.arg(dateText)
                     .arg(period));
            continue;
        }
        // The period is claimed only after every check has passed, so a rejected row does not turn
        // a later valid row for the same period into a duplicate.
        periodLines.emplace(key, row.line);
        record.strSubject[period] = initial[0];
        // The content is split against the units of the period's new subject. For example, 白いぼうし
        // 場面の様子を読む gives the unit 白いぼうし and the rest 場面の様子を読む when that unit exists.
        const UnitInContent named = unitInContent(plan, initial[0], content);
        record.strUnit[static_cast<std::size_t>(period)] = named.unit;
        record.strContent[static_cast<std::size_t>(period)] = named.rest;
    }

    if (!errors.isEmpty())
        throwCsvErrors(u"週案の CSV を読み込めませんでした。どの日も変えていません。"_s, errors);
    DayEdits edits;
    for (auto& [date, record] : days) {
        // A registered day keeps the subject string as it was stored where nothing of it changed.
        if (const std::optional<DayRecord> before = recordOn(*plan.objDayChain, date);
            before && sevenPeriods(before->strSubject) == record.strSubject)
            record.strSubject = before->strSubject;
        edits.push_back({date, std::move(record)});
    }
    return edits;
}
