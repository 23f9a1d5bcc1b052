/*
 * Writes a plan's school year as an iCalendar file. It adds an all-day event for each weekday off
 * from 1 April to 31 March, one for each day with a comment, and optionally a timed event for each
 * period that has both a length and a subject. Every line goes through Writer, which folds it to
 * 75 octets and ends it with CRLF. Text values are escaped by icalText. UIDs are built from the
 * year, grade, class, date and kind, so exporting the same plan again gives the same UIDs.
 */
#include "summary/icalendar.h"

#include "calendar/dates.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// An ideographic space is used for a period past the end of the day's subjects, and goes through
// subjectName like any initial.
const QChar kEmptyPeriod(0x3000);
inline constexpr int kPeriods = 7;
inline constexpr int kMinutesPerUnit = 15;

// Both ends must be valid and from must not be the zero date; both ends count as inside.
bool within(const QDate& date, const QDate& from, const QDate& to)
{
    return from.isValid() && to.isValid() && !isZeroDate(from) && date >= from && date <= to;
}

// Lessons are given in Japan's time whatever zone the teacher's device is in; Japan keeps no
// daylight saving time, so one standard rule describes the zone.
const QString kZone = u"Asia/Tokyo"_s;

QString dateValue(const QDate& date)
{
    return date.toString(u"yyyyMMdd"_s);
}

QString localTime(const QDate& date, const QTime& time)
{
    return dateValue(date) + u'T' + time.toString(u"HHmmss"_s);
}

// Stable for a class and a date: the school year, the grade and the class's own text (in hex, as
// a UID is best kept to ASCII).
QString uid(const Plan& plan, const QDate& date, const QString& what)
{
    // The class text is hex of its UTF-8, so a class "A" appears as "41".
    return u"%1-%2-%3-%4-%5@mirte"_s.arg(plan.intYear)
        .arg(plan.intGrade)
        .arg(QString::fromLatin1(plan.strClass.toUtf8().toHex()))
        .arg(dateValue(date), what);
}

// Collects the folded lines as bytes in the order they are written.
class Writer {
public:
    void line(const QString& text) { m_bytes += foldedLine(text); }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// DTEND is the next day because an all-day event's end is exclusive; TRANSP:TRANSPARENT keeps the
// day from showing as busy time.
void allDay(Writer& out, const Plan& plan, const QDate& date, const QString& what, const QString& summary,
            const QString& category, const QString& stamp)
{
    out.line(u"BEGIN:VEVENT"_s);
    out.line(u"UID:"_s + uid(plan, date, what));
    out.line(u"DTSTAMP:"_s + stamp);
    out.line(u"DTSTART;VALUE=DATE:"_s + dateValue(date));
    out.line(u"DTEND;VALUE=DATE:"_s + dateValue(date.addDays(1)));
    out.line(u"SUMMARY:"_s + icalText(summary));
    out.line(u"CATEGORIES:"_s + icalText(category));
    out.line(u"TRANSP:TRANSPARENT"_s);
    out.line(u"END:VEVENT"_s);
}

// Sunday gets no lessons. Each weekday's period lengths are one digit per period in strTimeCredit,
// in units of 15 minutes; a missing or non-digit character counts as 0. Period 0 starts before
// firstPeriodStart by its own length, and each later period starts where the one before ended. For
// example, a start of 8:45 and lengths "13" make period 0 run 8:30–8:45 and period 1 run
// 8:45–9:30.
void lessons(Writer& out, const Plan& plan, const RivoDayTime& day, const ICalendarOptions& options,
             const QString& stamp)
{
    const int weekday = day.dateThisDay.dayOfWeek(); // Monday = 1
    if (weekday > 6)
        return;
    const QString& lengths = plan.strTimeCredit[static_cast<std::size_t>(weekday - 1)];
    const auto length = [&](int period) {
        return period < lengths.size() && lengths[period].isDigit() ? lengths[period].digitValue() : 0;
    };
    // Period 0 comes before period 1's start, the others follow one another.
    QTime start = options.firstPeriodStart.addSecs(-60 * kMinutesPerUnit * length(0));
    for (int period = 0; period < kPeriods; ++period) {
        const int minutes = kMinutesPerUnit * length(period);
        const QTime end = start.addSecs(60 * minutes);
        const QChar initial = period < day.strSubject.size() ? day.strSubject[period] : kEmptyPeriod;
        const QString subject = plan.catalogue().subjectName(initial);
        if (minutes > 0 && !subject.isEmpty()) {
            out.line(u"BEGIN:VEVENT"_s);
            out.line(u"UID:"_s + uid(plan, day.dateThisDay, u"period%1"_s.arg(period)));
            out.line(u"DTSTAMP:"_s + stamp);
            out.line(u"DTSTART;TZID=%1:%2"_s.arg(kZone, localTime(day.dateThisDay, start)));
            out.line(u"DTEND;TZID=%1:%2"_s.arg(kZone, localTime(day.dateThisDay, end)));
            out.line(u"SUMMARY:"_s + icalText(u"%1時限 %2"_s.arg(period).arg(subject)));
            if (!day.strComment.isEmpty())
                out.line(u"DESCRIPTION:"_s + icalText(day.strComment));
            out.line(u"CATEGORIES:"_s + icalText(u"授業"_s));
            out.line(u"END:VEVENT"_s);
        }
        // Start advances even when no event was written, so a period without a subject still takes
        // its time.
        start = end;
    }
}

// The name of a weekday off, the law's names worked out once for the year.
QString nameOfDayOff(const Plan& plan, const QDate& date, const QHash<QDate, QString>& lawNames)
{
    const QString lawName = lawNames.value(date);
    if (!lawName.isEmpty())
        return lawName;
    if (const QString name = plan.dayOffNames.value(date); !name.isEmpty())
        return name;
    if (within(date, plan.dateSpringFrom, plan.dateSpringTo) ||
        within(date, plan.dateYearEndFrom, plan.dateYearEndTo))
        return u"春休み"_s;
    if (within(date, plan.dateSummerFrom, plan.dateSummerTo))
        return u"夏休み"_s;
    if (within(date, plan.dateWinterFrom, plan.dateWinterTo))
        return u"冬休み"_s;
    return u"休業日"_s;
}

} // namespace

// Empty for weekends and school days. Each call works out the law's names for the whole year,
// where planICalendar does so once for all its days.
QString dayOffName(const Plan& plan, const QDate& date)
{
    if (date.dayOfWeek() > 5 || IsSchoolDay(plan, date))
        return {};
    return nameOfDayOff(plan, date, planRestDayNames(plan));
}

QByteArray planICalendar(const Plan& plan, const ICalendarOptions& options)
{
    // DTSTAMP must be in UTC, hence the Z suffix.
    const QString stamp = options.stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    Writer out;
    out.line(u"BEGIN:VCALENDAR"_s);
    out.line(u"VERSION:2.0"_s);
    out.line(u"PRODID:-//ミルテ//ミルテ//JA"_s);
    out.line(u"CALSCALE:GREGORIAN"_s);
    QString name = schoolYearName(plan.intYear);
    // A grade of 0 or less and an empty class are left out of the calendar's name.
    if (plan.intGrade > 0)
        name += u" %1年"_s.arg(plan.intGrade);
    if (!plan.strClass.isEmpty())
        name += u" %1組"_s.arg(plan.strClass);
    out.line(u"X-WR-CALNAME:"_s + icalText(name));
    // The time zone is declared only with lessons, since only lesson events carry a TZID.
    if (options.lessons) {
        out.line(u"X-WR-TIMEZONE:"_s + kZone);
        for (const QString& zone :
             {u"BEGIN:VTIMEZONE"_s, u"TZID:"_s + kZone, u"BEGIN:STANDARD"_s, u"DTSTART:19700101T000000"_s,
              u"TZOFFSETFROM:+0900"_s, u"TZOFFSETTO:+0900"_s, u"TZNAME:JST"_s, u"END:STANDARD"_s,
              u"END:VTIMEZONE"_s})
            out.line(zone);
    }

    // Every weekday off of the school year, with the school's names where the plan has them.
    const QHash<QDate, QString> lawNames = planRestDayNames(plan);
    const SchoolDays schoolDays(plan);
    // The school year runs from 1 April of intYear to 31 March of the next year.
    const QDate last(plan.intYear + 1, 3, 31);
    for (QDate date(plan.intYear, 4, 1); date <= last; date = date.addDays(1)) {
        // Only Monday to Friday can be a day off here; weekends are never listed.
        if (date.dayOfWeek() > 5 || schoolDays.contains(date))
            continue;
        allDay(out, plan, date, u"off"_s, nameOfDayOff(plan, date, lawNames), u"休み"_s, stamp);
    }
    // The walk starts at the head's next day, so the chain's head itself gives no event.
    for (const RivoDayTime* day = plan.objDayChain->objNextDay.get(); day; day = day->objNextDay.get())
        if (!day->strComment.isEmpty())
            allDay(out, plan, day->dateThisDay, u"event"_s, day->strComment, u"行事"_s, stamp);
    if (options.lessons)
        for (const RivoDayTime* day = plan.objDayChain->objNextDay.get(); day; day = day->objNextDay.get())
            lessons(out, plan, *day, options, stamp);
    out.line(u"END:VCALENDAR"_s);
    return out.bytes();
}

// Folds at 75 octets, and the continuation's leading space counts as one of them. A UTF-8 sequence
// or surrogate pair is never split. For example, 30 kana of three octets each put 25 on the first
// line (75 octets) and the other 5 after the fold, the continuation then holding 1 + 15 octets.
QByteArray foldedLine(const QString& line)
{
    constexpr qsizetype kMaxOctets = 75;
    QByteArray out;
    qsizetype used = 0;
    for (qsizetype i = 0; i < line.size();) {
        // One character whole: a surrogate pair is one character of four octets.
        const qsizetype count = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        const QByteArray octets = line.mid(i, count).toUtf8();
        if (used + octets.size() > kMaxOctets) {
            out += "\r\n ";
            used = 1;
        }
        out += octets;
        used += octets.size();
        i += count;
    }
    out += "\r\n";
    return out;
}

// Backslash, semicolon and comma get a backslash, a line feed becomes \n, and a carriage return is
// dropped, so CRLF gives a single \n.
QString icalText(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            out += u'\\';
        if (c == u'\n') {
            out += u"\\n"_s;
            continue;
        }
        if (c == u'\r')
            continue;
        out += c;
    }
    return out;
}
