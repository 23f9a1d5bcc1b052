// The school's calendar put into a class's plan: days off with their names, events on registered,
// planned and new days, shortened days; every error named by its CSV line with nothing changed; a
// second import that finds nothing to do.
#include "document/schoolcalendar.h"

#include "calendar/schoolday.h"
#include "document/classcalendars.h"
#include "document/plandocument.h"
#include "planbuilder.h"
#include "planfile/planfile.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// 令和8年度, grade 3, every Saturday off, the timetable kTimetable, 8 April registered.
Plan classPlan()
{
    return PlanBuilder(2026, 3)
        .saturdays(SaturdayRule::AllOff)
        .timetable(kTimetable)
        .day(QDate(2026, 4, 8), kTimetable[2])
        .build();
}

CsvTable table(const QString& rows, const QString& headings = u"日付,区分,内容,時限"_s)
{
    return readCsv((headings + u"\r\n"_s + rows).toUtf8(), u"gyouji.csv"_s);
}

const QString kSchoolYear = u"2026/6/1,休業日,開校記念日,\r\n"
                            u"2026/5/3,休業日,憲法記念日,\r\n"
                            u"2026/10/2,行事,運動会,\r\n"
                            u"2026/4/8,行事,授業参観,\r\n"
                            u"2026/11/20,短縮,個人面談,4\r\n"_s;

} // namespace

TEST(SchoolCalendar, DaysOffEventsAndShortenedDays)
{
    PlanDocument document;
    document.startFrom(classPlan());
    const SchoolCalendarChanges changes = schoolCalendarChanges(document.plan(), table(kSchoolYear));
    ASSERT_TRUE(changes.errors.isEmpty()) << changes.errors.join(u'\n').toStdString();
    document.importSchoolCalendar(changes);
    const Plan& plan = document.plan();

    // Monday 1 June is off and named; 3 May was off already (a Sunday and 憲法記念日).
    EXPECT_EQ(plan.intHolidayCount, 15);
    EXPECT_EQ(plan.dateHoliday[14], QDate(2026, 6, 1));
    EXPECT_EQ(plan.dayOffNames, (QMap<QDate, QString>{{QDate(2026, 6, 1), u"開校記念日"_s}}));
    EXPECT_FALSE(IsSchoolDay(plan, QDate(2026, 6, 1)));

    // 運動会 on Friday 2 October, not registered: a planned day with Friday's timetable.
    const RivoDayTime* sports = recordOf(plan, QDate(2026, 10, 2));
    ASSERT_NE(sports, nullptr);
    EXPECT_TRUE(sports->boolNowPlanning) << "a planned day counts nowhere";
    EXPECT_EQ(sports->strSubject, kTimetable[4]);
    EXPECT_EQ(sports->strComment, u"運動会"_s);
    // The registered day keeps its lessons and gets its event.
    const RivoDayTime* visit = recordOf(plan, QDate(2026, 4, 8));
    ASSERT_NE(visit, nullptr);
    EXPECT_FALSE(visit->boolNowPlanning);
    EXPECT_EQ(visit->strSubject, kTimetable[2]);
    EXPECT_EQ(visit->strComment, u"授業参観"_s);
    // Friday 20 November ends after period 4: periods 5 and 6 are empty.
    const RivoDayTime* short1120 = recordOf(plan, QDate(2026, 11, 20));
    ASSERT_NE(short1120, nullptr);
    EXPECT_EQ(short1120->strSubject, u"　国算社体　　"_s);
    EXPECT_EQ(short1120->strComment, u"個人面談"_s);
    EXPECT_TRUE(short1120->boolNowPlanning);
    EXPECT_EQ(recordCount(plan), 3);

    ASSERT_EQ(changes.report.size(), 4) << changes.report.join(u'\n').toStdString();
    EXPECT_TRUE(changes.report[0].startsWith(u"4月8日（水）"_s)) << "in date order";

    // Imported again: nothing to do, the same plan, no new revision.
    const QByteArray once = serializePlan(plan);
    const std::uint64_t revision = document.revision();
    const SchoolCalendarChanges again = schoolCalendarChanges(plan, table(kSchoolYear));
    EXPECT_TRUE(again.errors.isEmpty());
    EXPECT_TRUE(again.isEmpty());
    document.importSchoolCalendar(again);
    EXPECT_EQ(serializePlan(document.plan()), once);
    EXPECT_EQ(document.revision(), revision);
}

TEST(SchoolCalendar, ErrorsNameTheirLinesAndChangeNothing)
{
    const struct {
        QString rows;
        QStringList errors; // the lines named, with a word of each message
    } cases[] = {
        {u"2027/4/1,行事,遠足,\r\n"_s, {u"2行目: 2027年4月1日は令和8年度"_s}},
        {u"2026/3/31,休業日,,\r\n"_s, {u"2行目: 2026年3月31日は"_s}},
        {u"2026/4/8,休業日,臨時休業,\r\n"_s, {u"2行目: 4月8日（水）は授業が登録されている"_s}},
        {u"2026/8/3,行事,水泳教室,\r\n"_s, {u"2行目: 8月3日（月）は休みの日"_s}},
        {u"2026/6/1,休業日,開校記念日,\r\n2026/6/1,短縮,午前授業,3\r\n"_s,
         {u"3行目: 6月1日（月）は休みの日"_s}},
        {u"2026/10/2,行事,運動会,\r\n2026/10/2,行事,運動会予備日,\r\n"_s,
         {u"3行目: 10月2日（金）の行事の行は2行目にも"_s}},
        {u"2026/10/2,行事,🎒遠足,\r\n"_s, {u"2行目: 内容の🎒は計画ファイルに保存できない"_s}},
        {u"2026/10/2,行事,%1,\r\n"_s.arg(QString(41, u'あ')), {u"2行目: 内容が長すぎます"_s}},
        {u"2026/10/2,休み,,\r\n"_s, {u"2行目: 区分「休み」"_s}},
        {u"2026/10/2,短縮,,\r\n"_s, {u"2行目: 短縮の日の時限"_s}},
        {u"10月2日,行事,運動会,\r\n"_s, {u"2行目: 日付「10月2日」"_s}},
        // A row the plan cannot take is named beside rows that are wrong in themselves.
        {u"2026/8/3,行事,水泳教室,\r\n2027/4/2,行事,入学式,\r\n"_s,
         {u"2行目: 8月3日（月）は休みの日"_s, u"3行目: 2027年4月2日"_s}},
        {u"2026/10/2,行事,,\r\n2026/10/5,行事,遠足,1\r\n2026/10/6,行事,\"二行の\n行事\",\r\n"_s,
         {u"2行目: 行事の内容がありません"_s, u"3行目: 時限は短縮の行にだけ"_s, u"4行目: 内容に改行"_s}},
    };
    for (const auto& c : cases) {
        PlanDocument document;
        document.startFrom(classPlan());
        const QByteArray before = serializePlan(document.plan());
        const std::uint64_t revision = document.revision();
        const SchoolCalendarChanges changes = schoolCalendarChanges(document.plan(), table(c.rows));
        ASSERT_EQ(changes.errors.size(), c.errors.size()) << changes.errors.join(u'\n').toStdString();
        for (qsizetype i = 0; i < c.errors.size(); ++i)
            EXPECT_TRUE(changes.errors[i].startsWith(c.errors[i])) << changes.errors[i].toStdString();
        document.importSchoolCalendar(changes);
        EXPECT_EQ(document.revision(), revision);
        EXPECT_EQ(serializePlan(document.plan()), before);
    }
    // A file without the headings is refused at the heading line.
    const SchoolCalendarChanges noKind =
        schoolCalendarChanges(classPlan(), table(u"2026/6/1,開校記念日\r\n"_s, u"日付,内容"_s));
    ASSERT_EQ(noKind.errors.size(), 1);
    EXPECT_TRUE(noKind.errors[0].startsWith(u"1行目: 見出し「区分」"_s)) << noKind.errors[0].toStdString();
}

TEST(SchoolCalendar, NamesOfDaysOffStayInTheFileAndGoWithTheDay)
{
    PlanDocument document;
    document.startFrom(classPlan());
    document.importSchoolCalendar(schoolCalendarChanges(document.plan(), table(kSchoolYear)));
    const QByteArray bytes = serializePlan(document.plan());
    EXPECT_TRUE(bytes.contains("#kyuugyoubi 1\r\n6/1 "));
    const Plan back = readPlan(bytes, u"back.rv"_s);
    EXPECT_EQ(back.dayOffNames.value(QDate(2026, 6, 1)), u"開校記念日"_s);
    EXPECT_EQ(serializePlan(back), bytes);

    // Taken off the calendar again, the day loses its name and the file is the basic layout again.
    document.removeDayOff(QDate(2026, 6, 1));
    EXPECT_TRUE(document.plan().dayOffNames.isEmpty());
    EXPECT_FALSE(serializePlan(document.plan()).contains("#"));
}

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SchoolCalendar, OneFileForEveryClassOfAFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Classes 3-1 and 3-2 and 5-1 of the same school; 3-2 registered 1 June already.
    Plan second = classPlan();
    second.strClass = u"2"_s;
    addDay(second, QDate(2026, 6, 1), kTimetable[0]);
    Plan fifth = PlanBuilder(2026, 5).saturdays(SaturdayRule::AllOff).timetable(kTimetable).build();
    const QStringList files = {dir.filePath(u"3-1.rv"_s), dir.filePath(u"3-2.rv"_s),
                               dir.filePath(u"5-1.rv"_s)};
    Plan first = classPlan();
    first.strClass = u"1"_s;
    fifth.strClass = u"1"_s;
    write(files[0], serializePlan(first));
    write(files[1], serializePlan(second));
    write(files[2], serializePlan(fifth));
    std::vector<QByteArray> before;
    for (const QString& f : files)
        before.push_back(contents(f));

    // 1 June cannot be a day off for 3-2: no class changes, and the report says where and why.
    const ClassCalendarsImport refused = importIntoClassPlans(dir.path(), table(kSchoolYear));
    ASSERT_EQ(refused.classes.size(), 3u);
    EXPECT_TRUE(refused.hasErrors());
    EXPECT_TRUE(refused.classes[0].errors.isEmpty());
    ASSERT_EQ(refused.classes[1].errors.size(), 1);
    EXPECT_TRUE(refused.classes[1].errors[0].startsWith(u"2行目: 6月1日（月）は授業が登録されている"_s));
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(contents(files[i]), before[i]) << files[i].toStdString();
        EXPECT_FALSE(refused.classes[i].saved);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(u"3-1.bak"_s)));
    const QString refusal = classCalendarsReport(refused);
    EXPECT_TRUE(refusal.contains(u"どの学級の計画も変えていません"_s)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(u"■ 令和8年度 3年 2組（3-2.rv）\n2行目:"_s)) << refusal.toStdString();

    // Without that row every class takes the file; each is saved with its backup.
    const QString rows = QString(kSchoolYear)
                             .remove(u"2026/6/1,休業日,開校記念日,\r\n"_s)
                             .remove(u"2026/4/8,行事,授業参観,\r\n"_s);
    const ClassCalendarsImport done = importIntoClassPlans(dir.path(), table(rows));
    EXPECT_FALSE(done.hasErrors());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(done.classes[i].saved) << files[i].toStdString();
        EXPECT_EQ(done.classes[i].report.size(), 2) << done.classes[i].report.join(u'\n').toStdString();
        EXPECT_EQ(contents(QString(files[i]).replace(u".rv"_s, u".bak"_s)), before[i]);
        const Plan plan = LoadPlanFile(files[i]);
        ASSERT_NE(recordOf(plan, QDate(2026, 10, 2)), nullptr);
        EXPECT_EQ(recordOf(plan, QDate(2026, 10, 2))->strComment, u"運動会"_s);
    }
    EXPECT_EQ(done.classes[2].className, u"令和8年度 5年 1組"_s);
    // A second time nothing changes and nothing is written.
    const QByteArray once = contents(files[0]);
    const ClassCalendarsImport again = importIntoClassPlans(dir.path(), table(rows));
    EXPECT_FALSE(again.hasErrors());
    EXPECT_FALSE(again.classes[0].saved);
    EXPECT_TRUE(again.classes[0].report.isEmpty());
    EXPECT_EQ(contents(files[0]), once);
    EXPECT_TRUE(classCalendarsReport(again).contains(u"変わったところはありません。"_s));
}
