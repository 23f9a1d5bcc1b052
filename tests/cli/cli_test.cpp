// mirte-cli as scripts call it: its figures against hand-counted ones, its exit codes, and the
// example plan its generator writes.
#include "clirun.h"
#include "planbuilder.h"

#include "core/plandefaults.h"
#include "planfile/planfile.h"
#include "planfile/planwriter.h"
#include "totals/yeartotals.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// An empty QByteArray is returned when the file cannot be opened, so a missing output file fails a
// byte comparison instead of stopping the test.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test of the fixture gets its own QTemporaryDir; every plan, CSV and PDF is written there,
// so tests reusing names such as plan.rv never meet each other's files.
class Cli : public ::testing::Test {
protected:
    // Writes the bytes serializePlan gives and returns the path for the command line; a failed
    // open is reported but the path is returned anyway, so the following CLI call fails visibly.
    QString save(const Plan& plan, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(serializePlan(plan));
        return path;
    }
    // The raw-bytes form writes malformed plans, CSV files and captured output exactly as given,
    // with no serialising step in between.
    QString save(const QByteArray& bytes, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

// School year 2001, grade 3, no Saturday off by rule; a timetable whose week is easy to add up:
// 国 23, 社 3, 算 12, 理 6, 音 8, 図 6, 体 9, 総 9, 道 3, 学 4 units.
Plan tallyPlan()
{
    // Each timetable string has seven characters, one for each period from position 0 on; a
    // full-width space is an empty period, and the six strings are Monday to Saturday.
    Plan s = plainPlan(2001, 3);
    setTimetable(s, {u"学国算国体音　"_s, u"国国算理音図　"_s, u"　国社算体道　"_s, u"　国算理図総　"_s,
                     u"国国総体音総　"_s, u"　国学　　　　"_s});
    // Terms 1 to 3 plan 250, 300 and 150 units of 国語; each term's subtotals are recomputed before
    // calculate, and the year plan then reads 700, the sum the tally test expects.
    auto terms = s.objYearPlan->terms();
    terms[0]->kokugo = 250;
    terms[1]->kokugo = 300;
    terms[2]->kokugo = 150;
    for (RivoSeasonTotal* t : terms)
        t->recomputeSubtotals();
    calculate(*s.objYearPlan);
    // 4 June lies in term 1, so its 国語 counts in the year's actual figure but in neither the
    // October week nor term 2.
    addDay(s, QDate(2001, 6, 4), u"学国算国体音　"_s);
    // The week of 15 October: Tuesday with a cut and a spare period, Wednesday withdrawn.
    addDay(s, QDate(2001, 10, 15), u"学国算国体音　"_s);
    // Tuesday carries 切 and 予 in two of its periods and an event text; they feed the uchikiri and
    // yobi rows of the tally.
    addDay(s, QDate(2001, 10, 16), u"国国算切予図　"_s, u"交通教室"_s);
    // The fourth argument true keeps this day planned rather than registered: check reports five
    // recorded days, four registered and one planned, and the week's tally counts none of its
    // periods.
    addDay(s, QDate(2001, 10, 17), u"　国社算体道　"_s, {}, true);
    addDay(s, QDate(2001, 10, 19), u"国国総体音総　"_s);
    return s;
}

// The key must be present, and a value that is not a number reads as -99999, so a null or missing
// field cannot pass as a 0 count.
int field(const QJsonValue& map, const char* name)
{
    EXPECT_TRUE(map.toObject().contains(QLatin1String(name))) << name;
    return map.toObject().value(QLatin1String(name)).toInt(-99999);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// holidays

TEST(CliHolidays, FixedEntriesOfFiveSchoolYears)
{
    // Each row names a school year, an entry index 0–13, the date that entry must get and its day
    // of the calendar year.
    struct Expect {
        int year;
        int entry;
        const char* date;
        int dayOfYear;
    };
    // Worked example: in 2001, 29 April is a Sunday, so entry 0 moves to Monday 30 April, day 31 +
    // 28 + 31 + 30 = 120.
    const Expect expected[] = {
        {2000, 7, "2000-10-09", 283}, // second Monday of October, 1 October a Sunday
        {2000, 11, "2001-01-08", 8},  // second Monday of January
        {2000, 12, "2001-02-12", 43}, // 11 February 2001 is a Sunday
        {2001, 0, "2001-04-30", 120}, // 29 April 2001 is a Sunday
        {2001, 6, "2001-09-24", 267}, // the equinox box's 23 September is a Sunday
        {2001, 10, "2001-12-24", 358},
        {2003, 4, "2003-07-21", 202}, // 20 July 2003 is a Sunday; still a
                                      // fixed date before 2004
        {2003, 5, "2003-09-15", 258},
        {2004, 4, "2004-07-19", 201}, // third Monday of July from 2004
        {2004, 5, "2004-09-20", 264},
        {2004, 7, "2004-10-11", 285},
        {2004, 11, "2005-01-10", 10},
        {2004, 13, "2005-03-21", 80}, // vernal box 20: 20 March 2005 is a Sunday
        {2008, 2, "2008-05-06", 127}, // 4 May 2008 is a Sunday: its substitute passes 5 May
        {2008, 3, "2008-05-05", 126},
    };
    // Every year gives exactly fourteen entries numbered 0 to 13 in order, and the first falls in
    // the calendar year the school year starts in.
    for (int year : {2000, 2001, 2003, 2004, 2008}) {
        const CliRun r = cli({u"holidays"_s, QString::number(year), u"--json"_s});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonArray entries = r.json().array();
        ASSERT_EQ(entries.size(), 14) << year;
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(entries[i].toObject().value(u"entry"_s).toInt(), i);
        EXPECT_EQ(entries[0].toObject().value(u"date"_s).toString().left(4), QString::number(year));
        // Only the expected rows of the current year are checked; the other entries are covered by
        // the count and numbering checks.
        for (const Expect& e : expected) {
            if (e.year != year)
                continue;
            const QJsonObject o = entries[e.entry].toObject();
            EXPECT_EQ(o.value(u"date"_s).toString(), QLatin1String(e.date)) << year << " entry " << e.entry;
            EXPECT_EQ(o.value(u"dayOfYear"_s).toInt(), e.dayOfYear) << year << " entry " << e.entry;
        }
    }
}

TEST(CliHolidays, EquinoxDaysAndTextOutput)
{
    // The equinox days can be given as "--option value" or "--option=value"; --autumn-equinox 22
    // moves entry 6 to 22 September 2004.
    const CliRun r = cli(
        {u"holidays"_s, u"2004"_s, u"--autumn-equinox"_s, u"22"_s, u"--vernal-equinox=21"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray e = r.json().array();
    EXPECT_EQ(e[6].toObject().value(u"date"_s).toString(), u"2004-09-22"_s);
    // With vernal day 21, entry 13 is 21 March 2005, day 31 + 28 + 21 = 80.
    EXPECT_EQ(e[13].toObject().value(u"dayOfYear"_s).toInt(), 80);

    // Without --json the output opens with the era year and gives each entry as its number, the
    // date with the weekday in brackets, and the day of the year.
    const CliRun text = cli({u"holidays"_s, u"2001"_s});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.startsWith(u"平成13年度"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u" 0  2001-04-30(月)  120\n"_s)) << text.out.toStdString();
}

TEST(CliHolidays, LaterYearsTakeTheLawsDaysAndMarkEstimates)
{
    // 令和8年度 without options: 春分の日 21 March 2027 is a Sunday, its day off the 22nd; 天皇誕生日 is
    // 23 February 2027.
    const CliRun r = cli({u"holidays"_s, u"2026"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray e = r.json().array();
    ASSERT_EQ(e.size(), 14);
    // 3 May 2026 is a Sunday, so entry 1 is its substitute, Wednesday 6 May, after 4 and 5 May.
    EXPECT_EQ(e[1].toObject().value(u"date"_s).toString(), u"2026-05-06"_s);
    EXPECT_EQ(e[10].toObject().value(u"date"_s).toString(), u"2027-02-23"_s);
    EXPECT_EQ(e[13].toObject().value(u"date"_s).toString(), u"2027-03-22"_s);
    // Where no date is an estimate, the provisional key is left out altogether, not written as
    // false.
    for (const QJsonValue& entry : e)
        EXPECT_FALSE(entry.toObject().contains(u"provisional"_s));

    // 令和12年度: both equinox days are estimates.
    const CliRun later = cli({u"holidays"_s, u"2030"_s, u"--json"_s});
    ASSERT_EQ(later.exitCode, 0) << later.err.toStdString();
    const QJsonArray l = later.json().array();
    EXPECT_EQ(l[6].toObject().value(u"date"_s).toString(), u"2030-09-23"_s);
    // Only the two equinox entries of 2030 are marked; entry 5 shows that a fixed holiday of the
    // same year carries no provisional key.
    EXPECT_TRUE(l[6].toObject().value(u"provisional"_s).toBool());
    EXPECT_TRUE(l[13].toObject().value(u"provisional"_s).toBool());
    EXPECT_FALSE(l[5].toObject().contains(u"provisional"_s));
    const CliRun text = cli({u"holidays"_s, u"2030"_s});
    EXPECT_TRUE(text.out.startsWith(u"令和12年度"_s)) << text.out.toStdString();
    // In text the estimate is the word 予定 after the day of the year, here 266 for 23 September
    // 2030.
    EXPECT_TRUE(text.out.contains(u"2030-09-23(月)  266  予定\n"_s)) << text.out.toStdString();
}

// ---------------------------------------------------------------------------------------------
// restdays

TEST(CliRestDays, EveryRestDayOfTheSchoolYearInDateOrder)
{
    // restdays lists the law's rest days, not the fourteen holiday entries, so substitute days and
    // 国民の休日 appear as rows of their own.
    const CliRun r = cli({u"restdays"_s, u"2009"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray days = r.json().array();
    // 平成21年度, written from the law: 18 rest days.
    const QStringList expected = {
        u"2009-04-29 昭和の日 祝日"_s,     u"2009-05-03 憲法記念日 祝日"_s,
        u"2009-05-04 みどりの日 祝日"_s,   u"2009-05-05 こどもの日 祝日"_s,
        u"2009-05-06 振替休日 振替休日"_s, u"2009-07-20 海の日 祝日"_s,
        u"2009-09-21 敬老の日 祝日"_s,     u"2009-09-22 国民の休日 国民の休日"_s,
        u"2009-09-23 秋分の日 祝日"_s,     u"2009-10-12 体育の日 祝日"_s,
        u"2009-11-03 文化の日 祝日"_s,     u"2009-11-23 勤労感謝の日 祝日"_s,
        u"2009-12-23 天皇誕生日 祝日"_s,   u"2010-01-01 元日 祝日"_s,
        u"2010-01-11 成人の日 祝日"_s,     u"2010-02-11 建国記念の日 祝日"_s,
        u"2010-03-21 春分の日 祝日"_s,     u"2010-03-22 振替休日 振替休日"_s,
    };
    // Date, name and kind are joined into one string per row, so a single list comparison checks
    // both the content and the date order.
    QStringList got;
    for (const QJsonValue& v : days) {
        const QJsonObject o = v.toObject();
        got << o.value(u"date"_s).toString() + u' ' + o.value(u"name"_s).toString() + u' ' +
                   o.value(u"kind"_s).toString();
        EXPECT_FALSE(o.contains(u"provisional"_s));
    }
    EXPECT_EQ(got, expected);
    // The raw output is checked too: each object is written on one line with ", " and ": "
    // separators, so its text is fixed and not only its parsed values.
    EXPECT_TRUE(
        r.out.contains(u"{\"date\": \"2009-09-22\", \"name\": \"国民の休日\", \"kind\": \"国民の休日\"}"_s))
        << r.out.toStdString();
}

TEST(CliRestDays, EstimatedDaysAndTheTextOutput)
{
    const CliRun r = cli({u"restdays"_s, u"2030"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList provisional;
    for (const QJsonValue& v : r.json().array())
        if (v.toObject().value(u"provisional"_s).toBool())
            provisional << v.toObject().value(u"date"_s).toString();
    // Only the two equinox days of 2030 carry provisional, in date order.
    EXPECT_EQ(provisional, (QStringList{u"2030-09-23"_s, u"2031-03-21"_s}));

    const CliRun text = cli({u"restdays"_s, u"2019"_s});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.startsWith(u"令和元年度の休日"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"2019-10-22(火)  即位礼正殿の儀の行われる日  祝日\n"_s))
        << text.out.toStdString();
    // One heading line plus one line per rest day: 25 newlines for the 24 rest days of 令和元年度.
    EXPECT_EQ(text.out.count(u'\n'), 1 + 24) << "a heading and the 24 rest days of 令和元年度";
}

// ---------------------------------------------------------------------------------------------
// tally

TEST_F(Cli, TallyOfAWeekWithCutSpareAndWithdrawnPeriods)
{
    // --date may be any day of the week; 17 October gives the week from Monday 15 to Saturday 20
    // October.
    const QString file = save(tallyPlan(), u"tally.rv"_s);
    const CliRun r = cli({u"tally"_s, file, u"--date"_s, u"2001-10-17"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = r.json().object();
    const QJsonObject week = root.value(u"week"_s).toObject();
    EXPECT_EQ(week.value(u"first"_s).toString(), u"2001-10-15"_s);
    EXPECT_EQ(week.value(u"last"_s).toString(), u"2001-10-20"_s);
    // The plan object has the 21 rows of the tally for 2001, subtotals included.
    ASSERT_EQ(week.value(u"plan"_s).toObject().size(), 21);
    EXPECT_EQ(field(week[u"plan"_s], "kokugo"), 23);
    // SouJisuu here is SouJyugyouJisuu plus uchikiri plus yobi: plan 83 + 0 + 0, actual 41 + 3 + 3
    // = 47, and diff 47 − 83 = −36.
    EXPECT_EQ(field(week[u"plan"_s], "SouJisuu"), 83);
    // Monday 15, Tuesday 14 (with 切 and 予), Friday 16; Wednesday was withdrawn.
    const struct {
        const char* name;
        int actual;
        int diff;
    } rows[] = {
        {"kokugo", 14, -9},
        {"syakai", 0, -3},
        {"sannsuu", 6, -6},
        {"taiiku", 6, -3},
        {"doutoku", 0, -3},
        {"KyoukaSyoukei", 34, -33},
        {"gakkyuukatsudou", 1, -3},
        {"TokkatsuSyoukei", 1, -3},
        {"SouJyugyouJisuu", 41, -42},
        {"uchikiri", 3, 3},
        {"yobi", 3, 3},
        {"SouJisuu", 47, -36},
    };
    // Each diff is actual minus the week's plan, for example 国語 14 − 23 = −9; uchikiri and yobi
    // have no planned units, so their diff equals their actual.
    for (const auto& row : rows) {
        EXPECT_EQ(field(week[u"actual"_s], row.name), row.actual) << row.name;
        EXPECT_EQ(field(week[u"diff"_s], row.name), row.diff) << row.name;
    }
    const QJsonObject term = root.value(u"term"_s).toObject();
    // Term 2 is found from the date; its plan is the 300 units set in tallyPlan.
    EXPECT_EQ(term.value(u"number"_s).toInt(), 2);
    EXPECT_EQ(field(term[u"plan"_s], "kokugo"), 300);
    EXPECT_EQ(field(term[u"actual"_s], "kokugo"), 14);
    EXPECT_EQ(field(term[u"diff"_s], "kokugo"), -286);
    const QJsonObject year = root.value(u"year"_s).toObject();
    EXPECT_EQ(field(year[u"plan"_s], "kokugo"), 700);
    // The year's 20 is the week's 14 plus the 6 of the June day, which has Monday's subjects.
    EXPECT_EQ(field(year[u"actual"_s], "kokugo"), 20) << "the June day counts in the year only";
    EXPECT_EQ(field(year[u"actual"_s], "SouJisuu"), 62);

    // The text table: the tally window's rows and labels with hour text.
    const CliRun text = cli({u"tally"_s, file, u"--date=2001-10-17"_s});
    ASSERT_EQ(text.exitCode, 0);
    const QStringList lines = text.out.split(u'\n');
    ASSERT_GE(lines.size(), 23);
    EXPECT_TRUE(lines[0].contains(u"2001-10-15～2001-10-20"_s) && lines[0].contains(u"2学期"_s));
    // simplified collapses the column padding, so only the values and their order are compared.
    EXPECT_EQ(lines[2].simplified(), u"国語 7.2 4.2 -3.0 100.0 4.2 -95.1 233.1 6.2 -226.2"_s);
    EXPECT_TRUE(lines[15].startsWith(u"ｸﾗﾌﾞ"_s));
    EXPECT_EQ(lines[21].simplified(), u"予備時数 0.0 1.0 1.0 0.0 1.0 1.0 0.0 1.0 1.0"_s);
    EXPECT_EQ(lines[20].simplified(), u"打切時数 0.0 1.0 1.0 0.0 1.0 1.0 0.0 1.0 1.0"_s);
    EXPECT_TRUE(lines[22].startsWith(u"総時数"_s));
}

TEST_F(Cli, TallyWeeksClippedAtTheEndsOfTheSchoolYear)
{
    // Each day has a single 国 period at position 1, so the planned week is six days of one period:
    // 18 units.
    Plan s = plainPlan(2003, 3);
    setTimetable(s, {u"　国　　　　　"_s, u"　国　　　　　"_s, u"　国　　　　　"_s, u"　国　　　　　"_s,
                     u"　国　　　　　"_s, u"　国　　　　　"_s});
    addDay(s, QDate(2003, 4, 5), u"　国　　　　　"_s);
    addDay(s, QDate(2004, 3, 26), u"　国　　　　　"_s);
    addDay(s, QDate(2004, 3, 29), u"　国　　　　　"_s);
    addDay(s, QDate(2004, 3, 30), u"　国　　　　　"_s);
    const QString file = save(s, u"clip.rv"_s);

    struct Case {
        QString date;
        QString first;
        QString last;
        int term;
        int weekActual;
        int termActual;
    };
    // Each case gives the date asked, the clipped week, its term and the 国語 units done in the week
    // and in the term.
    const Case cases[] = {
        // 1 April 2003 is a Tuesday: the week starts on it and belongs to term 1, not to March.
        {u"2003-04-02"_s, u"2003-04-01"_s, u"2003-04-05"_s, 1, 3, 3},
        // No date given: the week of 1 April.
        {QString(), u"2003-04-01"_s, u"2003-04-05"_s, 1, 3, 3},
        // 31 March 2004 is a Wednesday: the week ends on it.
        {u"2004-03-31"_s, u"2004-03-29"_s, u"2004-03-31"_s, 3, 6, 9},
    };
    // With no --date the tally takes the week of 1 April, the school year's first day.
    for (const Case& c : cases) {
        QStringList args{u"tally"_s, file, u"--json"_s};
        if (!c.date.isEmpty())
            args << u"--date"_s << c.date;
        const CliRun r = cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject root = r.json().object();
        const QJsonObject week = root[u"week"_s].toObject();
        EXPECT_EQ(week[u"first"_s].toString(), c.first) << c.date.toStdString();
        EXPECT_EQ(week[u"last"_s].toString(), c.last) << c.date.toStdString();
        EXPECT_EQ(root[u"term"_s][u"number"_s].toInt(), c.term) << c.date.toStdString();
        EXPECT_EQ(field(week[u"plan"_s], "kokugo"), 18) << "the plan is always the full week";
        EXPECT_EQ(field(week[u"actual"_s], "kokugo"), c.weekActual) << c.date.toStdString();
        // The 31 March case gives term 3 nine units: 26, 29 and 30 March, three each, six of them
        // inside the clipped week.
        EXPECT_EQ(field(root[u"term"_s][u"actual"_s], "kokugo"), c.termActual) << c.date.toStdString();
    }
}

TEST_F(Cli, TallyDifferenceBeyondSixteenBitsIsNull)
{
    Plan s = tallyPlan();
    // A term plan of −32768 makes the term's difference at least 0 − (−32768) = 32768, one past
    // the 16-bit maximum.
    s.objYearPlan->terms()[1]->kokugo = -32768;
    calculate(*s.objYearPlan);
    const QString file = save(s, u"far.rv"_s);
    const CliRun r = cli({u"tally"_s, file, u"--date"_s, u"2001-10-15"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject diff = r.json()[u"term"_s][u"diff"_s].toObject();
    // That overflowing difference is written as JSON null, while the 算数 difference of the same
    // term is still a number.
    EXPECT_TRUE(diff.contains(u"kokugo"_s) && diff[u"kokugo"_s].isNull()) << r.out.toStdString();
    EXPECT_EQ(diff[u"sannsuu"_s].toInt(), 6);
    // The year's difference is 20 − (250 − 32768 + 150) = 32388, which still fits and is written
    // as a number.
    EXPECT_EQ(field(r.json()[u"year"_s][u"diff"_s], "kokugo"), 20 - (250 - 32768 + 150));

    // As text, in the words the tally window and the sheets use.
    const CliRun text = cli({u"tally"_s, file, u"--date"_s, u"2001-10-15"_s});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // The text form puts 桁あふれ in the one overflowing cell only.
    EXPECT_EQ(text.out.count(u"桁あふれ"_s), 1) << text.out.toStdString();
}

// ---------------------------------------------------------------------------------------------
// projection and school days

TEST_F(Cli, ProjectionAndSchoolDaysOfAHandCountedYear)
{
    // School year 2001 with the initial vacations and every Saturday a school day: 14, 14 and 8
    // school Mondays, 14, 15 and 10 school Saturdays.
    Plan s = plainPlan(2001, 3);
    // Monday has one 国 period and Saturday 切 and 予; the other days are empty strings.
    setTimetable(s, {u"　国　　　　　"_s, QString(), QString(), QString(), QString(), u"　切予　　　　"_s});
    const QString file = save(s, u"projection.rv"_s);

    const CliRun r = cli({u"projection"_s, file, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray rows = r.json()[u"rows"_s].toArray();
    // Rows run from kokugo to uchikiri, yobi and a final total row, eighteen in all.
    ASSERT_EQ(rows.size(), 18);
    auto units = [&](int row) {
        QList<int> u;
        for (const QJsonValue v : rows[row][u"units"_s].toArray())
            u << v.toInt();
        return u;
    };
    EXPECT_EQ(rows[0][u"field"_s].toString(), u"kokugo"_s);
    // 14, 14 and 8 school Mondays of 3 units give 42, 42 and 24, and 108 for the year.
    EXPECT_EQ(units(0), (QList<int>{42, 42, 24, 108}));
    EXPECT_EQ(rows[15][u"field"_s].toString(), u"uchikiri"_s);
    // 14, 15 and 10 school Saturdays give 42, 45 and 30 units of 切, 117 for the year.
    EXPECT_EQ(units(15), (QList<int>{42, 45, 30, 117}));
    EXPECT_EQ(rows[16][u"field"_s].toString(), u"yobi"_s);
    EXPECT_EQ(units(16), (QList<int>{0, 0, 0, 0})) << "spare time is never projected";
    EXPECT_EQ(rows[17][u"field"_s].toString(), u"total"_s);
    // The total adds 国語 and 切 term by term: 42 + 42 = 84, 42 + 45 = 87, 24 + 30 = 54, and 225 for
    // the year.
    EXPECT_EQ(units(17), (QList<int>{84, 87, 54, 225}));

    const CliRun text = cli({u"projection"_s, file});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains(u"\n国語"_s));
    // The text table gives hours: 42 units appear as 14.0.
    EXPECT_EQ(text.out.split(u'\n')[1].simplified(), u"国語 14.0 14.0 8.0 36.0"_s);

    const CliRun days = cli({u"schooldays"_s, file, u"--json"_s});
    ASSERT_EQ(days.exitCode, 0);
    const QJsonObject d = days.json().object();
    EXPECT_EQ(d[u"term1"_s].toInt(), 87);
    EXPECT_EQ(d[u"term2"_s].toInt(), 92);
    EXPECT_EQ(d[u"term3"_s].toInt(), 58);
    // The year count is the sum of the three terms: 87 + 92 + 58 = 237.
    EXPECT_EQ(d[u"year"_s].toInt(), 237);
    EXPECT_EQ(cli({u"schooldays"_s, file}).out.split(u'\n')[0], u"１学期の授業日数　87日"_s);
}

// ---------------------------------------------------------------------------------------------
// check, resave, exit codes

// The figures of mondaysOf2026 on 15 October, counted by hand in tests/totals/forecast_test.cpp:
// 国語 3 units done, 1 period registered ahead, 16 Mondays of two periods by the later timetable.
TEST_F(Cli, ForecastOfAHandCountedYearAsJson)
{
    // mondaysOf2026(5) is the grade 5 plan that tests/totals/forecast_test.cpp counts by hand.
    Plan s = mondaysOf2026(5);
    addDay(s, QDate(2026, 10, 5), u"　国国国"_s);
    addDay(s, QDate(2026, 10, 19), u"　国算"_s);
    // The planned 26 October has only 算数, so it adds nothing to the 国語 row.
    addDay(s, QDate(2026, 10, 26), u"　算算算"_s, {}, true);
    const CliRun r =
        cli({u"forecast"_s, save(s, u"forecast.rv"_s), u"--date"_s, u"2026-10-15"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = r.json().object();
    EXPECT_EQ(root[u"date"_s].toString(), u"2026-10-15"_s);
    EXPECT_EQ(root[u"schoolYear"_s].toInt(), 2026);
    EXPECT_EQ(root[u"grade"_s].toInt(), 5);
    const QJsonArray rows = root[u"rows"_s].toArray();
    ASSERT_EQ(rows[0][u"field"_s].toString(), u"kokugo"_s);
    // done is the three 国 periods of 5 October, 9 units; planned is the single 国 of 19 October, 3
    // units.
    EXPECT_EQ(field(rows[0], "done"), 9);
    EXPECT_EQ(field(rows[0], "planned"), 3);
    EXPECT_EQ(field(rows[0], "timetable"), 96);
    // forecast is done + planned + timetable: 9 + 3 + 96 = 108, the 96 being 16 Mondays of two
    // 3-unit periods.
    EXPECT_EQ(field(rows[0], "forecast"), 108);
    EXPECT_EQ(field(rows[0], "standard"), 525); // grade 5 of the 2017 course: 175 hours
    EXPECT_TRUE(rows[4][u"standard"_s].isNull()) << "生活 has no standard in grade 5";
    EXPECT_EQ(field(root[u"total"_s], "forecast"), 120);
    EXPECT_EQ(field(root[u"total"_s], "standard"), 3045);
    EXPECT_EQ(field(root[u"line"_s], "hours"), 1086);
    EXPECT_FALSE(root[u"line"_s][u"forecastAbove"_s].toBool(true));
    // periodsPerWeek has one entry per timetable in force, each with the date it starts from.
    const QJsonArray weeks = root[u"periodsPerWeek"_s].toArray();
    ASSERT_EQ(weeks.size(), 2);
    EXPECT_EQ(weeks[0][u"from"_s].toString(), u"2026-04-01"_s);
    EXPECT_EQ(weeks[1][u"from"_s].toString(), u"2026-09-01"_s);
    EXPECT_EQ(field(weeks[1], "units"), 6);

    Plan old = plainPlan(2005, 3);
    const CliRun before2020 =
        cli({u"forecast"_s, save(old, u"old.rv"_s), u"--date"_s, u"2005-10-17"_s, u"--json"_s});
    ASSERT_EQ(before2020.exitCode, 0);
    // For the 2005 plan the line object is null rather than left out.
    EXPECT_TRUE(before2020.json()[u"line"_s].isNull());
}

TEST_F(Cli, CheckSummarisesAPlan)
{
    const CliRun r = cli({u"check"_s, save(tallyPlan(), u"plan.rv"_s)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"平成13年度"_s));
    EXPECT_TRUE(r.out.contains(u"学年: 3年"_s));
    EXPECT_TRUE(r.out.contains(u"学級: 1組"_s));
    EXPECT_TRUE(r.out.contains(u"担任: 山田 花子"_s));
    // Five recorded days: four registered and the one planned Wednesday.
    EXPECT_TRUE(r.out.contains(u"記録された日: 5日（うち登録済み 4日、計画 1日）"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
}

TEST_F(Cli, BadFileIsReportedWithItsLine)
{
    // The writer's lines end in "\r\n", so splitting on '\n' leaves the '\r' on each line and the
    // replacement line must keep it.
    QList<QByteArray> lines = serializePlan(tallyPlan()).split('\n');
    lines[10] = " 13\r"; // the month the spring vacation starts
    const QString file = save(lines.join('\n'), u"bad.rv"_s);
    for (const QString& command : {u"check"_s, u"tally"_s, u"projection"_s, u"schooldays"_s}) {
        const CliRun r = cli({command, file});
        EXPECT_EQ(r.exitCode, 1) << command.toStdString();
        EXPECT_TRUE(r.err.startsWith(file + u":11: 春休み"_s)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // A missing file also exits with 1, its message prefixed with the path and ": ".
    const CliRun missing = cli({u"check"_s, m_dir.filePath(u"none.rv"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith(m_dir.filePath(u"none.rv"_s) + u": "_s));
}

// A named pipe would block the reader until something writes to it; a folder or a device is no plan.
TEST_F(Cli, AnythingButARegularFileIsRefusedAtOnce)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes or devices among its files";
#else
    const QString fifo = m_dir.filePath(u"pipe.rv"_s);
    // Mode 0600 makes a pipe only this user can open.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The pipe, the temporary folder itself and /dev/zero must each be refused with exit code 1
    // before anything is read.
    for (const QString& path : {fifo, m_dir.path(), u"/dev/zero"_s}) {
        const CliRun r = cli({u"check"_s, path});
        EXPECT_EQ(r.exitCode, 1) << path.toStdString();
        EXPECT_TRUE(r.err.startsWith(path + u": "_s) && r.err.contains(u"計画ファイルではありません"_s))
            << r.err.toStdString();
    }
#endif
}

TEST_F(Cli, UsageErrorsExitWithTwo)
{
    const QString file = save(tallyPlan(), u"plan.rv"_s);
    // Each argument list is a usage error: missing or extra arguments, unknown commands or
    // options, malformed dates, dates outside the plan's school year and years outside 2000–2030.
    const QList<QStringList> wrong = {
        {},
        {u"frobnicate"_s},
        {u"check"_s},
        {u"check"_s, file, u"extra"_s},
        {u"tally"_s, file, u"--date"_s},
        {u"tally"_s, file, u"--date"_s, u"15.10.2001"_s},
        {u"tally"_s, file, u"--date"_s, u"2002-04-01"_s}, // outside 平成13年度
        {u"tally"_s, file, u"--weekly"_s},
        {u"holidays"_s, u"abc"_s},
        {u"holidays"_s, u"2004"_s, u"--autumn-equinox"_s, u"31"_s},
        {u"holidays"_s, u"1999"_s},
        {u"holidays"_s, u"2031"_s},
        {u"restdays"_s},
        {u"restdays"_s, u"1999"_s},
        {u"restdays"_s, u"2031"_s},
        {u"restdays"_s, u"2026"_s, u"--all"_s},
        {u"resave"_s, file},
        {u"forecast"_s, file},                               // no date
        {u"forecast"_s, file, u"--date"_s, u"2001-03-31"_s}, // before 平成13年度
    };
    for (const QStringList& args : wrong) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        // A usage error prints the usage text, which names mirte-cli, to stderr and writes nothing
        // to stdout.
        EXPECT_TRUE(r.err.contains(u"mirte-cli"_s)) << "usage text: " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(Cli, ResaveGivesTheWritersBytes)
{
    const QByteArray written = serializePlan(tallyPlan());
    QByteArray lineFeeds = written;
    // The second input has only line feeds; both must be written back as the exact bytes of
    // serializePlan, "\r\n" endings included.
    lineFeeds.replace("\r\n", "\n");
    for (const QByteArray& input : {written, lineFeeds}) {
        const QString in = save(input, u"in.rv"_s);
        const QString out = m_dir.filePath(u"out.rv"_s);
        const CliRun r = cli({u"resave"_s, in, out});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(readFile(out), written);
    }
}

// ---------------------------------------------------------------------------------------------
// The example plan

TEST_F(Cli, ExampleGeneratorWritesTheCommittedExamples)
{
    // Each example names the generator's options, the committed file it must reproduce, and the
    // year, grade and class check must report.
    const struct {
        QStringList options;
        const char* committed;
        QString year, grade, cls;
    } examples[] = {
        {{}, "/examples/sample.rv", u"平成13年度"_s, u"3年"_s, u"2組"_s},
        {{u"--year"_s, u"2024"_s}, "/examples/sample2024.rv", u"令和6年度"_s, u"5年"_s, u"1組"_s},
    };
    for (const auto& e : examples) {
        const QString out = m_dir.filePath(u"sample.rv"_s);
        // MIRTE_MAKE_EXAMPLE and MIRTE_SOURCE_DIR are macros the build defines: the generator's
        // path and the source tree holding the committed files.
        const CliRun r = run(QStringLiteral(MIRTE_MAKE_EXAMPLE), e.options + QStringList{out});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray committed = readFile(QStringLiteral(MIRTE_SOURCE_DIR) + QLatin1String(e.committed));
        ASSERT_FALSE(committed.isEmpty()) << e.committed;
        // The generated file must match the committed one byte for byte; the message says what to
        // run when they differ.
        EXPECT_EQ(readFile(out), committed) << "run make-example and commit " << e.committed;

        const CliRun check = cli({u"check"_s, out});
        ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
        EXPECT_TRUE(check.out.contains(e.year) && check.out.contains(e.grade) && check.out.contains(e.cls))
            << check.out.toStdString();
        EXPECT_TRUE(check.out.contains(u"計画 1日"_s));
    }
    // Today's example uses 外国語, so its file carries the extension.
    EXPECT_TRUE(
        readFile(QStringLiteral(MIRTE_SOURCE_DIR "/examples/sample2024.rv")).contains("#gaikokugo 4"));

    // The benchmarks' full year: every school day of the year recorded, the withdrawn one among them.
    const QString full = m_dir.filePath(u"full.rv"_s);
    // The full year records every school day, so the recorded days check reports must equal the
    // year's school days from schooldays.
    ASSERT_EQ(run(QStringLiteral(MIRTE_MAKE_EXAMPLE), {u"--full-year"_s, full}).exitCode, 0);
    const QRegularExpression schoolDays(u"年間の授業日数　(\\d+)日"_s);
    const QRegularExpressionMatch days = schoolDays.match(cli({u"schooldays"_s, full}).out);
    ASSERT_TRUE(days.hasMatch());
    const QString check = cli({u"check"_s, full}).out;
    EXPECT_TRUE(check.contains(u"記録された日: %1日"_s.arg(days.captured(1)))) << check.toStdString();
    EXPECT_TRUE(check.contains(u"計画 1日"_s)) << check.toStdString();
}

// ---------------------------------------------------------------------------------------------
// print

TEST_F(Cli, PrintWritesEachSheetAsOneA4Page)
{
    const QString plan = save(tallyPlan(), u"plan.rv"_s);
    const struct {
        const char* sheet;
        const char* title;
    } sheets[] = {{"year", "特 別 活 動"},
                  {"week", "時 間 割"},
                  {"term1-timetable", "１学期の時間割表"},
                  {"term1-tally", "１学期の時数集計表"},
                  {"term2-timetable", "２学期の時間割表"},
                  {"term2-tally", "２学期の時数集計表"},
                  {"term3-timetable", "３学期の時間割表"},
                  {"term3-tally", "３学期の時数集計表"},
                  {"weekplan", "10月15日（月）"}};
    for (const auto& s : sheets) {
        const QString pdf = m_dir.filePath(QLatin1String(s.sheet) + u".pdf"_s);
        QStringList args{u"print"_s, plan, u"--sheet"_s, QLatin1String(s.sheet), u"--output"_s, pdf};
        if (QLatin1String(s.sheet) == u"weekplan"_s)
            args << u"--date"_s << u"2001-10-17"_s;
        const CliRun r = cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray bytes = readFile(pdf);
        ASSERT_TRUE(bytes.startsWith("%PDF")) << s.sheet;
        // "/Type /Page" is counted only when a newline, carriage return or space follows it, so
        // "/Type /Pages" is not taken for a page.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  1)
            << s.sheet << ": one page";
        // pdftotext is only a second check; when it cannot run, the page count alone is checked
        // for that sheet.
        const CliRun text = run(u"pdftotext"_s, {pdf, u"-"_s});
        if (text.exitCode != 0)
            continue; // poppler-utils missing or out of reach (under Wine): the page count above still holds
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(s.title)))
            << s.sheet << text.out.left(400).toStdString();
        EXPECT_TRUE(text.out.contains(u"山田 花子"_s)) << s.sheet << ": the teacher's name";
    }
}

// The first page of a PDF as grey levels (0 black … 255 white), rendered by poppler; empty when
// poppler-utils is not installed.
struct GreyPage {
    // width and height are in pixels; pixels holds one grey byte per pixel, row by row.
    int width = 0;
    int height = 0;
    QByteArray pixels;
    // A pixel darker than 200 counts as printed.
    bool inked(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]) < 200; }
};

GreyPage renderGrey(const QString& pdf, int dpi, const QString& stem)
{
    // -singlefile makes pdftoppm write the first page to stem.pgm without a page number in the
    // name.
    const CliRun r =
        run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-gray"_s, u"-singlefile"_s, pdf, stem});
    QFile f(stem + u".pgm"_s);
    // A failed run or a missing file gives a GreyPage of width 0, which the caller takes as "not
    // installed".
    if (r.exitCode != 0 || !f.open(QIODevice::ReadOnly))
        return {};
    // P5, width, height, 255, then one byte a pixel.
    QList<QByteArray> header;
    // The header is four whitespace-separated words: magic, width, height and the largest grey
    // value; the bytes after it are the pixels.
    while (header.size() < 4) {
        const QByteArray word = [&] {
            QByteArray w;
            char c = 0;
            while (f.getChar(&c) && !QChar::isSpace(c))
                w += c;
            return w;
        }();
        if (!word.isEmpty())
            header << word;
    }
    // header[1] and header[2] are the width and height; readAll takes the pixel bytes left after
    // the header.
    GreyPage page{header[1].toInt(), header[2].toInt(), f.readAll()};
    EXPECT_EQ(header[0], "P5");
    // The byte count must be width × height, so a header read wrongly shows up here.
    EXPECT_EQ(page.pixels.size(), qsizetype(page.width) * page.height);
    return page;
}

// Both sheets with wide margins: everything printed lies inside them, drawn smaller as a whole.
TEST_F(Cli, PrintWithMarginsKeepsEachSheetInsideThem)
{
    const QString plan = save(tallyPlan(), u"plan.rv"_s);
    // At 50 dpi a 10 mm margin is 10 / 25.4 × 50 ≈ 19.7 pixels.
    constexpr int kDpi = 50;
    for (const char* sheet : {"year", "week"}) {
        for (const int mm : {10, 25, 40}) {
            const QString what = u"%1 %2 mm"_s.arg(QLatin1String(sheet)).arg(mm);
            const QString pdf = m_dir.filePath(u"sheet.pdf"_s);
            const CliRun r = cli({u"print"_s, plan, u"--sheet"_s, QLatin1String(sheet), u"--output"_s, pdf,
                                  u"--margins"_s, QString::number(mm)});
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            const GreyPage page = renderGrey(pdf, kDpi, m_dir.filePath(u"page"_s));
            if (page.width == 0)
                GTEST_SKIP() << "pdftoppm is not installed";
            // left and top start past the page and right and bottom at −1, so right stays −1 when
            // no pixel is inked.
            int left = page.width, top = page.height, right = -1, bottom = -1;
            for (int y = 0; y < page.height; ++y)
                for (int x = 0; x < page.width; ++x)
                    if (page.inked(x, y)) {
                        left = std::min(left, x);
                        top = std::min(top, y);
                        right = std::max(right, x);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << what.toStdString() << ": something is printed";
            const double margin = mm / 25.4 * kDpi; // in pixels
            // One pixel of slack on each side allows for rounding when the page is rendered.
            EXPECT_GE(left, margin - 1) << what.toStdString();
            EXPECT_GE(top, margin - 1) << what.toStdString();
            EXPECT_LE(right, page.width - margin + 1) << what.toStdString();
            EXPECT_LE(bottom, page.height - margin + 1) << what.toStdString();
            // Drawn smaller, not tiny: the frame still reaches well across the printable width.
            EXPECT_GT(right - left, (page.width - 2 * margin) * 0.75) << what.toStdString();
        }
    }
}

TEST_F(Cli, PrintRefusesWrongArgumentsAndBadFiles)
{
    const QString plan = save(tallyPlan(), u"plan.rv"_s);
    const QString pdf = m_dir.filePath(u"out.pdf"_s);
    // Each list is refused with exit 2: unknown sheet names, a missing --output or plan, margins
    // that are not a number, out of range or without a value, weekplan without a date, a date for
    // a sheet that takes none, a date outside the school year, a malformed date.
    for (const QStringList& args :
         {QStringList{u"print"_s, plan, u"--sheet"_s, u"term"_s, u"--output"_s, pdf},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"term4-tally"_s, u"--output"_s, pdf},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"year"_s},
          QStringList{u"print"_s, u"--sheet"_s, u"year"_s, u"--output"_s, pdf},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"year"_s, u"--output"_s, pdf, u"--margins"_s,
                      u"abc"_s},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"week"_s, u"--output"_s, pdf, u"--margins"_s, u"-1"_s},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"week"_s, u"--output"_s, pdf, u"--margins"_s, u"71"_s},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"week"_s, u"--output"_s, pdf, u"--margins"_s},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"weekplan"_s, u"--output"_s, pdf},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"year"_s, u"--output"_s, pdf, u"--date"_s,
                      u"2001-10-17"_s},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"weekplan"_s, u"--output"_s, pdf, u"--date"_s,
                      u"2002-04-01"_s},
          QStringList{u"print"_s, plan, u"--sheet"_s, u"weekplan"_s, u"--output"_s, pdf, u"--date"_s,
                      u"10/17"_s}}) {
        EXPECT_EQ(cli(args).exitCode, 2) << args.join(u' ').toStdString();
    }
    // A file that cannot be read as a plan exits with 1, its message prefixed with the path, and
    // no PDF file is created.
    const QString bad = save(QByteArray("1333320\r\n"), u"bad.rv"_s);
    const CliRun r = cli({u"print"_s, bad, u"--sheet"_s, u"year"_s, u"--output"_s, pdf});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(bad + u":"_s)) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf)) << "nothing is printed from a file that cannot be read";
}

// ---------------------------------------------------------------------------------------------
// Later subjects and the standard hours

namespace {

// Grade 5 of 2024 (Monday 1333330, Tuesday 1333331): Monday 15 April 国外算体理 in periods 1–5,
// Tuesday 16 April 外外算体理社 in periods 1–6, the last of one unit.
Plan plan2024()
{
    // U+3000, the full-width space, leaves period 0 empty, so the subjects that follow start at
    // period 1.
    const QString e = QString(QChar(0x3000));
    Plan s = plainPlan(2024, 5);
    // Base hours of 525 for 国語 and 210 for 外国語 are recomputed into the base subtotals.
    s.objYearBase->kokugo = 525;
    s.objYearBase->gaikokugo = 210;
    s.objYearBase->recomputeSubtotals();
    auto terms = s.objYearPlan->terms();
    // The three terms plan 72 + 78 + 60 = 210 units of 外国語, the year plan's figure.
    terms[0]->gaikokugo = 72;
    terms[1]->gaikokugo = 78;
    terms[2]->gaikokugo = 60;
    for (RivoSeasonTotal* t : terms)
        t->recomputeSubtotals();
    calculate(*s.objYearPlan);
    addDay(s, QDate(2024, 4, 15), e + u"国外算体理　"_s);
    addDay(s, QDate(2024, 4, 16), e + u"外外算体理社"_s);
    return s;
}

} // namespace

TEST_F(Cli, TallyOf2024CountsForeignLanguageInsideTheSubjectSubtotal)
{
    const CliRun r =
        cli({u"tally"_s, save(plan2024(), u"p.rv"_s), u"--date"_s, u"2024-04-17"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = r.json().object();
    const QJsonObject weekActual = root[u"week"_s].toObject()[u"actual"_s].toObject();
    // Monday's one 外 and Tuesday's two give 3 + 6 = 9 units.
    EXPECT_EQ(field(weekActual, "gaikokugo"), 9);
    // 31 is Monday's five periods (15), Tuesday's first five (15) and the one-unit sixth period,
    // with 外国語 counted inside the subject subtotal.
    EXPECT_EQ(field(weekActual, "KyoukaSyoukei"), 31);
    EXPECT_EQ(field(weekActual, "gaikokugokatsudou"), 0);
    EXPECT_EQ(field(root[u"year"_s].toObject()[u"plan"_s], "gaikokugo"), 210);
    // The year's difference is actual minus plan, 9 − 210.
    EXPECT_EQ(field(root[u"year"_s].toObject()[u"diff"_s], "gaikokugo"), 9 - 210);
    // The rows keep the tally window's order: 外国語 right before 教科小計.
    // (QJsonObject sorts its keys, so the order is looked for in the text.)
    EXPECT_LT(r.out.indexOf(u"\"taiiku\""_s), r.out.indexOf(u"\"gaikokugo\""_s));
    EXPECT_LT(r.out.indexOf(u"\"gaikokugo\""_s), r.out.indexOf(u"\"KyoukaSyoukei\""_s));

    const CliRun text = cli({u"tally"_s, save(plan2024(), u"p.rv"_s), u"--date"_s, u"2024-04-17"_s});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains(u"外国語"_s));
    EXPECT_TRUE(text.out.contains(u"外国語活動"_s));
}

TEST_F(Cli, PlanOf2005HasNoLaterSubjectInItsTally)
{
    Plan s = plainPlan(2005, 5);
    const CliRun r = cli({u"tally"_s, save(s, u"p.rv"_s), u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(u"gaikokugo"_s));
    // A plan of 2005 keeps the 21 rows of the older tally, so no 外国語 key appears anywhere.
    EXPECT_EQ(r.json().object()[u"year"_s].toObject()[u"plan"_s].toObject().size(), 21);
}

TEST_F(Cli, StandardComparesBasePlanAndActualWithTheGrade)
{
    const CliRun r = cli({u"standard"_s, save(plan2024(), u"p.rv"_s), u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = r.json().object();
    EXPECT_EQ(root[u"schoolYear"_s].toInt(), 2024);
    EXPECT_EQ(root[u"grade"_s].toInt(), 5);
    EXPECT_EQ(root[u"course"_s].toString(), u"2017"_s);
    const QJsonArray rows = root[u"rows"_s].toArray();
    // Grade 5: 国 社 算 理 音 図 家 体 外 総 道 学.
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0].toObject()[u"field"_s].toString(), u"kokugo"_s);
    EXPECT_EQ(field(rows[0], "standard"), 525);
    EXPECT_EQ(field(rows[0], "base"), 525);
    // The year plan sets no 国語, so its plan is 0 while base and standard are 525; actual 3 is
    // Monday's single 国.
    EXPECT_EQ(field(rows[0], "plan"), 0);
    EXPECT_EQ(field(rows[0], "actual"), 3);
    EXPECT_EQ(rows[8].toObject()[u"field"_s].toString(), u"gaikokugo"_s);
    EXPECT_EQ(field(rows[8], "standard"), 210);
    EXPECT_EQ(field(rows[8], "plan"), 210);
    EXPECT_EQ(field(rows[8], "actual"), 9);
    EXPECT_EQ(field(root[u"total"_s], "standard"), 3045);
    // The base total is 525 + 210 = 735; the plan total is 外国語's 210 alone.
    EXPECT_EQ(field(root[u"total"_s], "base"), 735);
    EXPECT_EQ(field(root[u"total"_s], "plan"), 210);
    EXPECT_EQ(field(root[u"total"_s], "actual"), 31);

    const CliRun text = cli({u"standard"_s, save(plan2024(), u"p.rv"_s)});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains(u"平成29年告示"_s));
    // 210 planned against 3045: 945 hours short of the standard.
    EXPECT_TRUE(text.out.contains(u"標準に足りない時数（計画）　945.0"_s)) << text.out.toStdString();

    // The 1989 course for 2001; no grade, no standard.
    const CliRun old = cli({u"standard"_s, save(plainPlan(2001, 4), u"o.rv"_s), u"--json"_s});
    ASSERT_EQ(old.exitCode, 0);
    EXPECT_EQ(old.json().object()[u"course"_s].toString(), u"1989"_s);
    // The plan of 2001 uses the 1989 course, whose total standard is also 3045.
    EXPECT_EQ(field(old.json().object()[u"total"_s], "standard"), 3045);
    Plan noGrade = plainPlan(2001, 4);
    noGrade.intGrade = 0;
    // Without a grade there is no standard to compare with, and standard exits with 1.
    EXPECT_EQ(cli({u"standard"_s, save(noGrade, u"n.rv"_s)}).exitCode, 1);
}

// ---------------------------------------------------------------------------------------------
// weekplan

// The week of 8 October 2001, counted by hand: Monday 体育の日, Tuesday registered (five 国語 of 45
// minutes, a content), Wednesday planned (five 算数), Thursday and Friday the timetable, Saturday 13 the
// second Saturday (off); the year's plan of 国語 795 units; one 国語 and one 算数 registered on 10 April.
TEST_F(Cli, WeekPlanGivesTheWeekAsTheFormatSays)
{
    Plan s = timetablePlan(2001);
    // The figures below follow from 3 units for each of periods 1 to 5 and none for periods 0 and
    // 6.
    s.strTimeCredit.fill(u"0333330"_s);
    addDay(s, QDate(2001, 4, 10), u"　国算　　　　"_s);
    addDay(s, QDate(2001, 10, 9), u"　国国国国国　"_s, u"授業参観"_s).strContent[1] = u"白いぼうし②"_s;
    addDay(s, QDate(2001, 10, 10), u"　算算算算算　"_s, {}, true).strContent[2] = u"わり算 3/8"_s;
    // The week's note is keyed by its Monday and gives the aim; the empty reflection comes back as
    // an empty string.
    s.objWeekNotes[QDate(2001, 10, 8)] = {u"場面の様子を読む"_s, {}};
    s.objYearPlan->terms()[0]->kokugo = 795;
    s.objYearPlan->terms()[0]->recomputeSubtotals();
    calculate(*s.objYearPlan);
    const QString plan = save(s, u"plan.rv"_s);

    const CliRun r = cli({u"weekplan"_s, plan, u"--date"_s, u"2001-10-11"_s, u"--json"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(root[u"schoolYear"_s].toInt(), 2001);
    EXPECT_EQ(root[u"week"_s].toObject()[u"from"_s].toString(), u"2001-10-08"_s);
    EXPECT_EQ(root[u"week"_s].toObject()[u"to"_s].toString(), u"2001-10-13"_s);
    // Weeks are numbered from the week of 2 April, week 1, which holds the first school day, 6
    // April.
    EXPECT_EQ(root[u"week"_s].toObject()[u"number"_s].toInt(), 28); // 6 April (week of 2 April) is week 1
    EXPECT_EQ(root[u"aim"_s].toString(), u"場面の様子を読む"_s);
    EXPECT_EQ(root[u"reflection"_s].toString(), QString());
    const QJsonArray days = root[u"days"_s].toArray();
    ASSERT_EQ(days.size(), 6);
    const char* kinds[] = {"holiday", "registered", "planned", "timetable", "timetable", "holiday"};
    for (int i = 0; i < 6; ++i) {
        const QJsonObject day = days[i].toObject();
        EXPECT_EQ(day[u"date"_s].toString(), QDate(2001, 10, 8).addDays(i).toString(Qt::ISODate));
        EXPECT_EQ(day[u"kind"_s].toString(), QLatin1String(kinds[i])) << i;
        ASSERT_EQ(day[u"periods"_s].toArray().size(), 7);
    }
    const QJsonObject monday = days[0].toObject();
    EXPECT_EQ(monday[u"event"_s].toString(), QString());
    for (const QJsonValue p : monday[u"periods"_s].toArray()) {
        // On a holiday each period's subject is null and its content an empty string.
        EXPECT_TRUE(p.toObject()[u"subject"_s].isNull());
        EXPECT_EQ(p.toObject()[u"content"_s].toString(), QString());
    }
    const QJsonObject tuesday1 = days[1].toObject()[u"periods"_s].toArray()[1].toObject();
    EXPECT_EQ(tuesday1[u"period"_s].toInt(), 1);
    EXPECT_EQ(tuesday1[u"subject"_s].toString(), u"kokugo"_s);
    EXPECT_EQ(tuesday1[u"content"_s].toString(), u"白いぼうし②"_s);
    EXPECT_EQ(days[1].toObject()[u"event"_s].toString(), u"授業参観"_s);
    EXPECT_TRUE(days[1].toObject()[u"periods"_s].toArray()[0].toObject()[u"subject"_s].isNull());

    const QJsonArray hours = root[u"hours"_s].toArray();
    ASSERT_EQ(hours.size(), 21); // the tally's rows of 2001, subtotals included
    EXPECT_EQ(hours[0].toObject()[u"field"_s].toString(), u"kokugo"_s);
    const QJsonObject kokugo = hours[0].toObject();
    // weekPlanned is Tuesday's 15 plus one 国 each on Thursday and Friday: 15 + 3 + 3 = 21.
    EXPECT_EQ(kokugo[u"weekPlanned"_s].toInt(), 21); // Tuesday 5, Thursday 1, Friday 1
    EXPECT_EQ(kokugo[u"weekDone"_s].toInt(), 15);
    // weekDone counts only the registered Tuesday; doneToDate adds the 3 units of 10 April, 18 in
    // all.
    EXPECT_EQ(kokugo[u"doneToDate"_s].toInt(), 18);
    EXPECT_EQ(kokugo[u"yearPlan"_s].toInt(), 795);
    // remaining is the year plan less what is done: 795 − 18 = 777.
    EXPECT_EQ(kokugo[u"remaining"_s].toInt(), 777);
    EXPECT_EQ(hours[20].toObject()[u"field"_s].toString(), u"SouJisuu"_s);
    EXPECT_EQ(hours[20].toObject()[u"weekPlanned"_s].toInt(), 60);

    // The CSV is what the plan book import reads: one row for each period of the school days.
    const CliRun csv = cli({u"weekplan"_s, plan, u"--date"_s, u"2001-10-11"_s, u"--csv"_s});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // Rows end with "\r\n"; SkipEmptyParts drops the empty string after the last one.
    const QStringList lines = csv.out.split(u"\r\n"_s, Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(0), u"日付,時限,教科,内容"_s); // after the byte order mark
    // One header and seven periods for each of the four school days, Tuesday to Friday; Monday and
    // Saturday are holidays and give no rows.
    EXPECT_EQ(lines.size(), 1 + 4 * 7);
    EXPECT_TRUE(lines.contains(u"2001-10-09,1,国語,白いぼうし②"_s));
    // An empty period is still a row, with its subject and content left blank.
    EXPECT_TRUE(lines.contains(u"2001-10-09,0,,"_s));

    // No date, a date outside the school year, and both --json and --csv at once are usage errors.
    for (const QStringList& wrong :
         {QStringList{u"weekplan"_s, plan}, QStringList{u"weekplan"_s, plan, u"--date"_s, u"2002-04-01"_s},
          QStringList{u"weekplan"_s, plan, u"--date"_s, u"2001-10-11"_s, u"--json"_s, u"--csv"_s}})
        EXPECT_EQ(cli(wrong).exitCode, 2) << wrong.join(u' ').toStdString();
}

// weekplan-import: the CSV weekplan writes, read into another plan, gives the same week; a bad CSV
// writes nothing and names its lines with the CSV's name.
TEST_F(Cli, WeekPlanImportReadsWhatWeekPlanWritesAndRefusesABadFileWhole)
{
    Plan source = timetablePlan(2001);
    // The contents hold a comma and double quotes, so the CSV has to quote them for the round trip
    // to hold.
    addDay(source, QDate(2001, 10, 9), u"　国国国国国　"_s, {}, true).strContent[1] = u"白いぼうし②, 場面"_s;
    addDay(source, QDate(2001, 10, 10), u"　算算算算算　"_s, {}, true).strContent[2] = u"わり算 \"3/8\""_s;
    const QString from = save(source, u"from.rv"_s);
    const QString target = save(timetablePlan(2001), u"to.rv"_s);
    const QString csvPath = m_dir.filePath(u"week.csv"_s);
    const CliRun csv =
        cli({u"weekplan"_s, from, u"--date"_s, u"2001-10-09"_s, u"--csv"_s, u"--encoding"_s, u"cp932"_s});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    save(csv.bytes, u"week.csv"_s);

    const QString out = m_dir.filePath(u"out.rv"_s);
    const CliRun r = cli({u"weekplan-import"_s, target, csvPath, u"--output"_s, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Subjects and contents come back; the timetable's days of the CSV are planned days now.
    const CliRun a = cli({u"weekplan"_s, from, u"--date"_s, u"2001-10-09"_s, u"--csv"_s});
    const CliRun b = cli({u"weekplan"_s, out, u"--date"_s, u"2001-10-09"_s, u"--csv"_s});
    // The CSV written from the imported plan must equal the one written from the source.
    EXPECT_EQ(a.out, b.out) << "the week read back is the week written";
    // A field with quotes is enclosed in quotes and each inner quote doubled.
    EXPECT_TRUE(a.out.contains(u"2001-10-10,2,算数,\"わり算 \"\"3/8\"\"\""_s)) << a.out.toStdString();
    const QJsonArray days = cli({u"weekplan"_s, out, u"--date"_s, u"2001-10-09"_s, u"--json"_s})
                                .json()
                                .object()[u"days"_s]
                                .toArray();
    // Thursday was a timetable day in the CSV; after the import it is a planned day.
    EXPECT_EQ(days[3].toObject()[u"kind"_s].toString(), u"planned"_s);

    const QString bad = save(
        u"日付,時限,教科,内容\r\n2001-10-09,1,国語,a\r\n2001-10-08,1,国語,b\r\n"_s.toUtf8(), u"bad.csv"_s);
    const QString out2 = m_dir.filePath(u"out2.rv"_s);
    const CliRun refused = cli({u"weekplan-import"_s, target, bad, u"--output"_s, out2});
    EXPECT_EQ(refused.exitCode, 1);
    // The error starts with the CSV's path, then names the line and the date refused; the whole
    // file is refused, so out2.rv is never written.
    EXPECT_TRUE(refused.err.startsWith(bad + u": "_s)) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(u"3行目: 2001-10-08 は休みの日です。"_s)) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(out2));
    // Without --output, weekplan-import is a usage error.
    EXPECT_EQ(cli({u"weekplan-import"_s, target, bad}).exitCode, 2);
}

// register: every open school day from the first unregistered one to --through, each as the week
// view shows it, written to OUT; the input file is left as it was.
TEST_F(Cli, RegisterTakesTheOpenSchoolDaysUpToTheGivenDate)
{
    Plan plan = timetablePlan(2001);
    // Every school day up to 7 October is registered from the timetable, so the first open day is
    // 9 October.
    registerTimetable(plan, QDate(2001, 4, 1), QDate(2001, 10, 7));
    addDay(plan, QDate(2001, 10, 10), u"　算算算算算　"_s, u"参観日"_s, true).strContent[1] = u"九九"_s;
    const QString in = save(plan, u"in.rv"_s);
    const QString out = m_dir.filePath(u"out.rv"_s);

    const CliRun r = cli({u"register"_s, in, u"--through"_s, u"2001-10-16"_s, u"--output"_s, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // By hand: 9 to 12 October (the 8th is 体育の日), the 13th a second Saturday, 15 and 16 October.
    EXPECT_TRUE(r.out.contains(u"2001-10-09から2001-10-16までの6日"_s)) << r.out.toStdString();
    const Plan registered = LoadPlanFile(out);
    const RivoDayTime* tuesday = recordOf(registered, QDate(2001, 10, 9));
    ASSERT_TRUE(tuesday && tuesday->isRegistered());
    // Tuesday is registered with the timetable's Tuesday string.
    EXPECT_EQ(tuesday->strSubject, kTimetable[1]);
    const RivoDayTime* planned = recordOf(registered, QDate(2001, 10, 10));
    ASSERT_TRUE(planned && planned->isRegistered());
    EXPECT_EQ(planned->strSubject, u"　算算算算算　"_s);
    // The planned 10 October becomes registered with its own subjects and content, not the
    // timetable's.
    EXPECT_EQ(planned->strContent[1], u"九九"_s);
    EXPECT_FALSE(recordOf(registered, QDate(2001, 10, 17)));
    // register writes only the --output file; the input still has no record for 9 October.
    EXPECT_FALSE(recordOf(LoadPlanFile(in), QDate(2001, 10, 9))) << "the input is not written";

    EXPECT_EQ(cli({u"register"_s, in, u"--output"_s, out}).exitCode, 2);
    EXPECT_EQ(cli({u"register"_s, in, u"--through"_s, u"2001-10-16"_s}).exitCode, 2);
    // A --through date outside the school year exits with 2 and says which year is allowed.
    const CliRun outside = cli({u"register"_s, in, u"--through"_s, u"2003-01-01"_s, u"--output"_s, out});
    EXPECT_EQ(outside.exitCode, 2);
    EXPECT_TRUE(outside.err.contains(u"--through は平成13年度"_s)) << outside.err.toStdString();
}

// ---------------------------------------------------------------------------------------------
// units, units-import and the units in weekplan

// units-import reads the unit plan, weekplan-import names units by their names, and units and weekplan
// show where they stand; a bad unit CSV writes nothing and names its line.
TEST_F(Cli, UnitPlanImportedNumberedAndStanding)
{
    const QString plan = save(timetablePlan(2001), u"plan.rv"_s);
    // Subjects may be given in short form, 国 for 国語, and hours may be decimal.
    const QString units = save(
        u"教科,単元,時数,月\r\n国語,白いぼうし,2,10\r\n国,漢字の広場,1.1,9\r\n"_s.toUtf8(), u"units.csv"_s);
    const QString withUnits = m_dir.filePath(u"units.rv"_s);
    const CliRun imported = cli({u"units-import"_s, plan, units, u"--output"_s, withUnits});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();

    // Periods 1–5 of 45 minutes (grade 3); 白いぼうし is planned for 2 hours (6 units).
    const QString week = save(u"日付,時限,教科,内容\r\n"
                              "2001-10-09,1,国語,白いぼうし 場面\r\n"
                              "2001-10-10,1,国語,白いぼうし\r\n"
                              "2001-10-10,2,国語,白いぼうし　音読\r\n"
                              "2001-10-11,1,国語,漢字の広場\r\n"_s.toUtf8(),
                              u"week.csv"_s);
    const QString planned = m_dir.filePath(u"planned.rv"_s);
    ASSERT_EQ(cli({u"weekplan-import"_s, withUnits, week, u"--output"_s, planned}).exitCode, 0);

    const QJsonArray days = cli({u"weekplan"_s, planned, u"--date"_s, u"2001-10-09"_s, u"--json"_s})
                                .json()
                                .object()[u"days"_s]
                                .toArray();
    // Tuesday 9 (index 1): 3 of 6 units; Wednesday 10 periods 1 and 2: 6 and 9 of 6, over.
    const QJsonObject tue1 = days[1].toObject()[u"periods"_s].toArray()[1].toObject();
    EXPECT_EQ(tue1[u"unit"_s].toString(), u"白いぼうし"_s);
    // After Tuesday's period 1, 3 of the 6 units planned for 白いぼうし are done.
    EXPECT_EQ(tue1[u"unitDone"_s].toInt(), 3);
    EXPECT_EQ(tue1[u"unitPlanned"_s].toInt(), 6);
    EXPECT_EQ(tue1[u"content"_s].toString(), u"場面"_s);
    const QJsonObject wed2 = days[2].toObject()[u"periods"_s].toArray()[2].toObject();
    // Wednesday's second period brings 白いぼうし to 9 of 6 units.
    EXPECT_EQ(wed2[u"unitDone"_s].toInt(), 9);
    EXPECT_EQ(wed2[u"content"_s].toString(), u"音読"_s);
    EXPECT_TRUE(days[1].toObject()[u"periods"_s].toArray()[2].toObject()[u"unit"_s].isNull());
    const CliRun text = cli({u"weekplan"_s, planned, u"--date"_s, u"2001-10-09"_s});
    // The text shows 9 units as 3 of 2 hours, marked 超過, before the period's content.
    EXPECT_TRUE(text.out.contains(u"白いぼうし 3/2（超過） 音読"_s)) << text.out.toStdString();

    // On 10 October the planned days count nowhere (on or before the date) and 11 October lies ahead.
    const QJsonObject root =
        cli({u"units"_s, planned, u"--date"_s, u"2001-10-10"_s, u"--json"_s}).json().object();
    EXPECT_EQ(root[u"date"_s].toString(), u"2001-10-10"_s);
    const QJsonObject kokugo = root[u"subjects"_s].toArray()[0].toObject();
    EXPECT_EQ(kokugo[u"field"_s].toString(), u"kokugo"_s);
    // 白いぼうし's 2 hours give 6 units and 漢字の広場's 1.1 hours give 4, 10 in all.
    EXPECT_EQ(kokugo[u"unitsPlanned"_s].toInt(), 10); // 6 + 4
    const QJsonArray list = kokugo[u"units"_s].toArray();
    EXPECT_EQ(list[0].toObject()[u"done"_s].toInt(), 0);
    EXPECT_EQ(list[0].toObject()[u"ahead"_s].toInt(), 0);
    EXPECT_EQ(list[0].toObject()[u"state"_s].toString(), u"未着手"_s);
    EXPECT_TRUE(list[0].toObject()[u"first"_s].isNull());
    EXPECT_EQ(list[1].toObject()[u"ahead"_s].toInt(), 3);
    EXPECT_EQ(list[1].toObject()[u"month"_s].toInt(), 9);
    // 漢字の広場 is planned for month 9 and not yet done on 10 October, so its state is 遅れ.
    EXPECT_EQ(list[1].toObject()[u"state"_s].toString(), u"遅れ"_s); // September, and it is October

    const QString bad = save(u"教科,単元,時数\r\n国語,a,1\r\n図工,b,1.5\r\n"_s.toUtf8(), u"bad.csv"_s);
    const QString out = m_dir.filePath(u"bad.rv"_s);
    const CliRun refused = cli({u"units-import"_s, plan, bad, u"--output"_s, out});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(u"3行目"_s)) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    // A --date outside the school year is a usage error for units too.
    EXPECT_EQ(cli({u"units"_s, plan, u"--date"_s, u"2002-04-01"_s}).exitCode, 2);
}
