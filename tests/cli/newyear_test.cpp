// mirte-cli for the start of a school year, as scripts call it: last year's plan rolled over, the
// school's calendar imported, and the year written for calendar apps and read back by a real
// iCalendar parser.
#include "clirun.h"
#include "planbuilder.h"

#include "planfile/planfile.h"
#include "planfile/planwriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own fixture, so m_dir is a fresh temporary directory that QTemporaryDir
// removes, with everything in it, when the test ends. Every plan, CSV and iCalendar file the tests
// write lives there.
class CliNewYear : public ::testing::Test {
protected:
    // Writes the plan in its file form into the test's directory and returns the full path for
    // mirte-cli. A failed open is recorded as a test failure, but the path is still returned.
    QString save(const Plan& plan, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(serializePlan(plan));
        return path;
    }
    // Only builds a path and creates nothing, so tests pass it as an --output target and then
    // check whether the command wrote it.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CliNewYear, RolloverWritesTheNewYearsPlanAndSaysWhatItDid)
{
    // Grade 4 of 2025 with days off on 15 and 6 October, given out of order, and April's timetable
    // registered. Both rollovers below start from this one file.
    const QString old =
        save(PlanBuilder(2025, 4)
                 .classOf(u"1"_s, u"山田花子"_s)
                 .timetable({u"　国社理英体　"_s, u"　国算音図図　"_s, u"　国算理体道　"_s,
                             u"　国英算音学　"_s, u"　国算社体総　"_s, QString(7, QChar(0x3000))})
                 .dayOff(QDate(2025, 10, 15))
                 .dayOff(QDate(2025, 10, 6))
                 .registerTimetable(QDate(2025, 4, 7), QDate(2025, 4, 30))
                 .build(),
             u"r7-4-1.rv"_s);

    // Only 10/15 of the two October days off is named for carrying, so 10/6 stays in the old year.
    const CliRun r =
        cli({u"rollover"_s, old, u"--carry-days-off"_s, u"10/15"_s, u"--output"_s, path(u"r8.rv"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // One year and one grade on from 2025 and grade 4 gives 令和8年度 and grade 5.
    EXPECT_TRUE(r.out.contains(u"令和8年度 5年 1組の計画を作りました。"_s)) << r.out.toStdString();
    // The report names 外国語活動, and the timetable check below shows the first day's 英 slot emptied
    // in the new plan.
    EXPECT_TRUE(r.out.contains(u"外国語活動"_s));
    EXPECT_TRUE(r.out.contains(u"引き継いだ休業日: 10月15日"_s));
    const Plan plan = LoadPlanFile(path(u"r8.rv"_s));
    EXPECT_EQ(plan.intYear, 2026);
    EXPECT_EQ(plan.intGrade, 5);
    // Registered days of the old year are not carried over.
    EXPECT_EQ(recordCount(plan), 0);
    // The rollover below without --carry-days-off has 14 days off. The carried day adds one to
    // make 15 and sits last, at index 14, moved to 2026.
    EXPECT_EQ(plan.intHolidayCount, 15);
    EXPECT_EQ(plan.dateHoliday[14], QDate(2026, 10, 15));
    EXPECT_EQ(timetableDay(plan, 1).strSubject, u"　国社理　体　"_s);

    // Another year, grade and class.
    const CliRun other = cli({u"rollover"_s, old, u"--year"_s, u"2027"_s, u"--grade"_s, u"6"_s, u"--class"_s,
                              u"さくら"_s, u"--output"_s, path(u"r9.rv"_s)});
    // --year, --grade and --class replace the year, grade and class the command would otherwise
    // take from the old plan.
    ASSERT_EQ(other.exitCode, 0) << other.err.toStdString();
    const Plan later = LoadPlanFile(path(u"r9.rv"_s));
    EXPECT_EQ(later.intYear, 2027);
    EXPECT_EQ(later.intGrade, 6);
    EXPECT_EQ(later.strClass, u"さくら"_s);
    EXPECT_EQ(later.intHolidayCount, 14);

    // Wrong arguments change nothing and say how it is used.
    const QList<QStringList> wrong = {
        {u"rollover"_s, old},
        {u"rollover"_s, old, u"--year"_s, u"2031"_s, u"--output"_s, path(u"x.rv"_s)},
        {u"rollover"_s, old, u"--grade"_s, u"7"_s, u"--output"_s, path(u"x.rv"_s)},
        {u"rollover"_s, old, u"--carry-days-off"_s, u"10/16"_s, u"--output"_s, path(u"x.rv"_s)},
    };
    // The list covers a missing --output, a year and a grade the command refuses, and a
    // --carry-days-off date that is no day off of the old plan (only 10/6 and 10/15 are). Each
    // case must exit with 2 and print the usage.
    for (const QStringList& args : wrong) {
        const CliRun bad = cli(args);
        EXPECT_EQ(bad.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(bad.err.contains(u"mirte-cli rollover"_s)) << bad.err.toStdString();
    }
    // All refused runs share one output path, so its absence shows that none of them wrote a file.
    EXPECT_FALSE(QFile::exists(path(u"x.rv"_s)));
}

TEST_F(CliNewYear, CalendarImportWritesThePlanOrNothing)
{
    // A grade 3 plan for 2026 with every Saturday off; kTimetable comes from planbuilder.h.
    const QString plan = save(
        PlanBuilder(2026, 3).saturdays(SaturdayRule::AllOff).timetable(kTimetable).build(), u"r8-3-1.rv"_s);
    // The CSV has a UTF-8 byte order mark, CRLF line ends, a heading row, an empty 時限 column and
    // quoted fields, so the import must accept each of these.
    QFile csv(path(u"gyouji.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    // Written by a spreadsheet: a byte order mark, quoted fields.
    csv.write("\xEF\xBB\xBF"
              "日付,区分,内容,時限\r\n2026/6/1,休業日,開校記念日,\r\n\"2026/10/2\",行事,\"運動会\",\r\n");
    csv.close();
    const CliRun r = cli({u"calendar-import"_s, plan, csv.fileName(), u"--output"_s, path(u"out.rv"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // A 休業日 row becomes a named day off, and a 行事 row becomes a planned day, as the message says.
    // Each line starts with the date and its weekday.
    EXPECT_EQ(r.out,
              u"6月1日（月） 休業日: 開校記念日\n10月2日（金） 行事: 運動会（予定の日として記入）\n"_s);
    const Plan out = LoadPlanFile(path(u"out.rv"_s));
    EXPECT_EQ(out.dayOffNames.value(QDate(2026, 6, 1)), u"開校記念日"_s);
    ASSERT_NE(recordOf(out, QDate(2026, 10, 2)), nullptr);

    // Imported again into its own output: nothing changes.
    const CliRun again =
        cli({u"calendar-import"_s, path(u"out.rv"_s), csv.fileName(), u"--output"_s, path(u"out2.rv"_s)});
    // Importing the same CSV into a plan that already holds it reports no change, so running an
    // import twice is harmless.
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, u"変わったところはありません。\n"_s);

    // A file with an error writes nothing and names its line.
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("日付,区分,内容\n2026/6/1,休業日,開校記念日\n2027/4/2,行事,遠足\n");
    csv.close();
    const CliRun bad = cli({u"calendar-import"_s, plan, csv.fileName(), u"--output"_s, path(u"bad.rv"_s)});
    // A bad input file exits with 1, while wrong arguments exit with 2. The error also names the
    // file and its line.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(csv.fileName() + u": 3行目: 2027年4月2日は令和8年度"_s))
        << bad.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(u"bad.rv"_s)));
}

namespace {

// The events of an iCalendar file as python3-icalendar reads them; skips without the parser.
QJsonObject parsedCalendar(const QString& file)
{
    // A failure to start or exit code 77 from the reader both give an empty object, which the
    // caller turns into a skip.
    const CliRun r = run(QStringLiteral(MIRTE_SYSTEM_PYTHON), {QStringLiteral(MIRTE_ICALENDAR_READER), file});
    if (!r.started || r.exitCode == 77)
        return {};
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.json().object();
}

} // namespace

TEST_F(CliNewYear, TheYearForACalendarAppReadByARealParser)
{
    // 令和8年度 grade 3 with the vacations and equinox days (23 September, 21 March) the holiday rules
    // page offers and every Saturday off: 195
    // school days (counted by hand), so of the 261 weekdays from Wednesday 1 April 2026 to Wednesday
    // 31 March 2027, 66 are off; 1 June is picked as 開校記念日, 67.
    Plan plan = PlanBuilder(2026, 3)
                    .holidayRules(initialHolidayBoxes(2026), SaturdayRule::AllOff)
                    .timetable(kTimetable)
                    .dayOff(QDate(2026, 6, 1))
                    .day(QDate(2026, 4, 8), kTimetable[2], u"授業参観; 懇談会, 学年"_s)
                    .day(QDate(2026, 10, 2), u"学国算社体総　"_s, u"運動会"_s, true)
                    .build();
    // Names the day off added above, so its all-day event's summary is 開校記念日.
    plan.dayOffNames.insert(QDate(2026, 6, 1), u"開校記念日"_s);
    const QString file = save(plan, u"r8-3-1.rv"_s);
    const QString ics = path(u"r8.ics"_s);
    // --lessons adds one timed event for each period, next to the all-day events for days off and
    // days with a text.
    const CliRun r = cli({u"ical"_s, file, u"--lessons"_s, u"--output"_s, ics});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    QFile bytes(ics);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    const QByteArray text = bytes.readAll();
    // iCalendar lines end in CRLF, so the file must end with END:VCALENDAR and CRLF and hold no
    // empty line.
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    EXPECT_FALSE(text.contains("\n\n"));
    // Lines are folded at 75 octets. Splitting at '\n' leaves the CR on each piece, so 76 is the
    // limit.
    for (const QByteArray& line : text.split('\n'))
        EXPECT_LE(line.size(), 76) << "75 octets and the CR: " << line.toStdString();

#ifdef _WIN32
    // The byte checks above still run under a Windows build; only the parser part is skipped.
    GTEST_SKIP() << "under Wine the Linux Python starts but cannot open the Windows path of the file";
#endif
    const QJsonObject calendar = parsedCalendar(ics);
    if (calendar.isEmpty())
        GTEST_SKIP() << "python3-icalendar is not installed";
    EXPECT_EQ(calendar[u"name"_s].toString(), u"令和8年度 3年 2組"_s);
    EXPECT_EQ(calendar[u"zones"_s].toArray(), QJsonArray{u"Asia/Tokyo"_s});
    QMap<QString, QString> offs;        // start date → summary
    QMap<QString, QString> events;      // start date → summary
    QMap<QString, QJsonObject> lessons; // start → event
    QSet<QString> uids;
    for (const QJsonValue& value : calendar[u"events"_s].toArray()) {
        const QJsonObject e = value.toObject();
        EXPECT_FALSE(uids.contains(e[u"uid"_s].toString())) << "UIDs are unique";
        uids.insert(e[u"uid"_s].toString());
        const QString start = e[u"start"_s].toString();
        // Events with no tzid are all-day. Those whose UID contains "-off@" go to offs and the
        // rest to events. Timed events are lessons, keyed by their start.
        if (e[u"tzid"_s].toString().isEmpty()) {
            // All-day: the next day ends it.
            EXPECT_EQ(QDate::fromString(e[u"end"_s].toString(), Qt::ISODate),
                      QDate::fromString(start, Qt::ISODate).addDays(1));
            (e[u"uid"_s].toString().contains(u"-off@"_s) ? offs : events)
                .insert(start, e[u"summary"_s].toString());
        } else {
            EXPECT_EQ(e[u"tzid"_s].toString(), u"Asia/Tokyo"_s);
            EXPECT_EQ(e[u"offset"_s].toString(), u"9:00:00"_s)
                << "Japan's time, as the parser reads the zone";
            lessons.insert(start, e);
        }
    }
    EXPECT_EQ(offs.size(), 67);
    // Only these days off are checked by name; the others count only toward the 67.
    const std::pair<const char*, const char*> named[] = {
        {"2026-04-01", "春休み"},     {"2026-04-29", "昭和の日"},   {"2026-05-06", "振替休日"},
        {"2026-06-01", "開校記念日"}, {"2026-07-20", "海の日"},     {"2026-07-21", "夏休み"},
        {"2026-08-11", "山の日"},     {"2026-09-22", "国民の休日"}, {"2026-12-25", "冬休み"},
        {"2027-01-01", "元日"},       {"2027-03-19", "春休み"},     {"2027-03-22", "振替休日"},
    };
    for (const auto& [date, name] : named)
        EXPECT_EQ(offs.value(QString::fromUtf8(date)), QString::fromUtf8(name)) << date;
    // Only the two days given a text become all-day events. The semicolon and comma in the first
    // text must survive iCalendar escaping unchanged.
    EXPECT_EQ(events, (QMap<QString, QString>{{u"2026-04-08"_s, u"授業参観; 懇談会, 学年"_s},
                                              {u"2026-10-02"_s, u"運動会"_s}}));

    // Friday 2 October, grade 3's lengths 1333330: period 0 is 15 minutes before 8:45, the others
    // 45 minutes each after it. Wednesday 8 April has no lesson in period 0.
    const std::tuple<const char*, const char*, const char*> friday[] = {
        {"2026-10-02T08:30:00", "2026-10-02T08:45:00", "0時限 学活"},
        {"2026-10-02T08:45:00", "2026-10-02T09:30:00", "1時限 国語"},
        {"2026-10-02T09:30:00", "2026-10-02T10:15:00", "2時限 算数"},
        {"2026-10-02T10:15:00", "2026-10-02T11:00:00", "3時限 社会"},
        {"2026-10-02T11:00:00", "2026-10-02T11:45:00", "4時限 体育"},
        {"2026-10-02T11:45:00", "2026-10-02T12:30:00", "5時限 総合"},
    };
    // Each period of 2 October carries the day's text 運動会 as its description.
    for (const auto& [start, end, summary] : friday) {
        const QJsonObject e = lessons.value(QString::fromUtf8(start));
        EXPECT_EQ(e[u"end"_s].toString(), QString::fromUtf8(end)) << start;
        EXPECT_EQ(e[u"summary"_s].toString(), QString::fromUtf8(summary)) << start;
        EXPECT_EQ(e[u"description"_s].toString(), u"運動会"_s);
    }
    // Lessons exist only for the two days added with .day: six periods on 2 October and five on 8
    // April, which has no period 0.
    EXPECT_EQ(lessons.size(), 6 + 5);

    // Exported again later: the same UIDs, so a calendar app updates its events.
    const CliRun second = cli({u"ical"_s, file, u"--lessons"_s, u"--output"_s, path(u"again.ics"_s)});
    ASSERT_EQ(second.exitCode, 0);
    QSet<QString> again;
    for (const QJsonValue& value : parsedCalendar(path(u"again.ics"_s))[u"events"_s].toArray())
        again.insert(value.toObject()[u"uid"_s].toString());
    // A second export gives equal UIDs, so they must not depend on when the export runs.
    EXPECT_EQ(again, uids);
}
