// Plans with 外国語 and 外国語活動 in the plan file: the extension sections round trip, a plan that does
// not use them keeps the basic layout, and a damaged extension is refused with its line.
#include "planbuilder.h"
#include "planfiletesting.h"
#include "totals/weektotals.h"

#include "core/mirteerror.h"
#include "planfile/codepage.h"
#include "planfile/planformat.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"
#include "totals/yeartotals.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Grade 5 of 2024 with 外国語 in the timetable, the base, the plan and two recorded days.
Plan plan2024()
{
    Plan s = plainPlan(2024, 5);
    setTimetable(s, {kE + u"国外算体理社"_s, kE + u"国国算算理社"_s, kE + u"国算社理体音"_s,
                     kE + u"国算外理図図"_s, kE + u"国算社理体学"_s, QString()});
    s.objYearBase->gaikokugo = 210;
    s.objYearBase->recomputeSubtotals();
    auto terms = s.objYearPlan->terms();
    terms[0]->gaikokugo = 72;
    terms[1]->gaikokugo = 78;
    terms[2]->gaikokugo = 60;
    terms[1]->gaikokugokatsudou = -2; // typed; a grade 5 has none, but what is typed is kept
    for (auto* t : terms)
        t->recomputeSubtotals();
    calculate(*s.objYearPlan);
    addDay(s, QDate(2024, 4, 15), kE + u"国外算体理社"_s, u"外国語の日"_s);
    addDay(s, QDate(2024, 4, 18), kE + u"国算外理図図"_s);
    return s;
}

} // namespace

TEST(LaterSubjectsFile, RoundTripOfA2024Plan)
{
    const Plan s = plan2024();
    const QByteArray bytes = serializePlan(s);
    const QStringList lines = linesOf(bytes);
    const int basic = planFileLineCount(s.intHolidayCount, 2);
    ASSERT_EQ(lines.size(), basic + 12);
    const QStringList extension = lines.mid(basic);
    EXPECT_EQ(extension,
              (QStringList{u"#ミルテ拡張 1"_s, u"#gaikokugo 4"_s, u" 210 "_s, u" 72 "_s, u" 78 "_s, u" 60 "_s,
                           u"#gaikokugokatsudou 4"_s, u" 0 "_s, u" 0 "_s, u"-2 "_s, u" 0 "_s, u"#終わり"_s}));

    const Plan back = readPlan(bytes, u"x.rv"_s);
    EXPECT_EQ(back.objYearBase->gaikokugo, 210);
    EXPECT_EQ(back.objYearPlan->terms()[1]->gaikokugo, 78);
    EXPECT_EQ(back.objYearPlan->terms()[1]->gaikokugokatsudou, -2);
    EXPECT_EQ(back.objYearPlan->gaikokugo, 210);
    EXPECT_EQ(back.objYearPlan->KyoukaSyoukei, 210);
    // The timetable's totals are rebuilt with the catalogue of 2024: two 外 periods a week.
    EXPECT_EQ(weekTimetableTotals(back).gaikokugo, 6);
    EXPECT_EQ(serializePlan(back), bytes);
}

TEST(LaterSubjectsFile, PlansThatDoNotUseThemKeepTheBasicLayout)
{
    // 2024 without 外 or 英 anywhere, and 2005 whose catalogue gives those initials no meaning.
    Plan s2024 = plainPlan(2024, 5);
    setTimetable(s2024, {kE + u"国算社理体音"_s, {}, {}, {}, {}, {}});
    addDay(s2024, QDate(2024, 4, 15), kE + u"国算社理体音"_s);
    Plan s2005 = plainPlan(2005, 5);
    addDay(s2005, QDate(2005, 4, 11), kE + u"英外国　　　"_s);
    for (const Plan* s : {&s2024, &s2005}) {
        const QStringList lines = linesOf(serializePlan(*s));
        EXPECT_EQ(lines.size(), planFileLineCount(s->intHolidayCount, 1)) << s->intYear;
        EXPECT_FALSE(lines.join(QString()).contains(u"#"_s)) << s->intYear;
    }
}

TEST(LaterSubjectsFile, AnInitialAloneMakesTheFileCarryTheExtension)
{
    Plan s = plainPlan(2015, 5);
    addDay(s, QDate(2015, 4, 13), kE + u"英国算　　　"_s);
    const QStringList lines = linesOf(serializePlan(s));
    const int basic = planFileLineCount(s.intHolidayCount, 1);
    // 2015 has only 外国語活動.
    EXPECT_EQ(lines.mid(basic), (QStringList{u"#ミルテ拡張 1"_s, u"#gaikokugokatsudou 4"_s, u" 0 "_s,
                                             u" 0 "_s, u" 0 "_s, u" 0 "_s, u"#終わり"_s}));
}

TEST(LaterSubjectsFile, ExtensionCutAtEachPointIsRefusedWithItsLine)
{
    const QStringList lines = linesOf(serializePlan(plan2024()));
    const qsizetype marker = lines.indexOf(u"#ミルテ拡張 1"_s);
    ASSERT_GT(marker, 0);
    // Keeping the marker and every line up to (not including) the end line: the first missing
    // line is named.
    for (qsizetype kept = marker + 1; kept < lines.size(); ++kept)
        EXPECT_EQ(failingLine(bytesOf(lines.mid(0, kept))), kept + 1) << "cut after line " << kept;
}

TEST(LaterSubjectsFile, SectionsThatDoNotFitThePlanAreRefused)
{
    const QStringList lines = linesOf(serializePlan(plan2024()));
    const int basic = static_cast<int>(lines.indexOf(u"#ミルテ拡張 1"_s));

    // A value that is no unit count, on its own line.
    QStringList bad = lines;
    bad[basic + 3] = u"7.5"_s;
    EXPECT_EQ(failingLine(bytesOf(bad)), basic + 4);

    // A section of three values where the hours take four.
    bad = lines;
    bad[basic + 1] = u"#gaikokugo 3"_s;
    bad.removeAt(basic + 5);
    EXPECT_EQ(failingLine(bytesOf(bad)), basic + 2);

    // Term values that fit one by one but take the year's 外国語 beyond 16 bits: the term that
    // tips it over is named on its own line of the extension (term 2, after base and term 1).
    bad = lines;
    bad[basic + 3] = u" 20000 "_s;
    bad[basic + 4] = u" 20000 "_s;
    EXPECT_EQ(failingLine(bytesOf(bad)), basic + 5);

    // 外国語 in a plan of 2015, which has no such subject.
    bad = lines;
    bad[6] = u" 2015"_s; // line 7: the school year
    EXPECT_EQ(failingLine(bytesOf(bad)), basic + 2);
}

// A section the plan's year and content need, missing from an otherwise whole file: the later
// subject's hours would read as zeros and be saved so. Refused where the section belongs.
TEST(LaterSubjectsFile, AMissingSectionIsADamagedFile)
{
    const QStringList lines = linesOf(serializePlan(plan2024()));
    const int marker = static_cast<int>(lines.indexOf(u"#ミルテ拡張 1"_s));
    ASSERT_EQ(lines[marker + 1], u"#gaikokugo 4"_s);
    ASSERT_EQ(lines[marker + 6], u"#gaikokugokatsudou 4"_s);
    ASSERT_EQ(lines.last(), u"#終わり"_s);

    // 外国語 removed, marker and end kept: named at the header it should stand before, with the
    // subject. After the removal that header is line marker + 2.
    QStringList bad = lines;
    bad.remove(marker + 1, 5);
    try {
        readPlan(bytesOf(bad), u"x.rv"_s);
        ADD_FAILURE() << "read without 外国語";
    } catch (const PlanFileError& e) {
        EXPECT_EQ(e.line(), marker + 2);
        EXPECT_EQ(
            e.message(),
            u"外国語の時数の区分「#gaikokugo」がありません（令和6年度の計画には欠かせない区分です）。"_s);
    }

    // 外国語活動 removed: it belongs before the end line.
    bad = lines;
    bad.remove(marker + 6, 5);
    EXPECT_EQ(failingLine(bytesOf(bad)), bad.size());

    // Both removed, an empty extension left.
    bad = lines;
    bad.remove(marker + 1, 10);
    EXPECT_EQ(failingLine(bytesOf(bad)), marker + 2);

    // The whole extension cut off from a plan whose timetable and days hold 外: the line after the
    // last day block.
    bad = lines.mid(0, marker);
    try {
        readPlan(bytesOf(bad), u"x.rv"_s);
        ADD_FAILURE() << "read without its extension";
    } catch (const PlanFileError& e) {
        EXPECT_EQ(e.line(), marker + 1);
        EXPECT_TRUE(e.message().startsWith(u"ファイルが途中で終わっています（この計画が使う外国語の時数"_s))
            << e.message().toStdString();
    }

    // 2015 has only 外国語活動: its one section is all its extension needs, and 外 is no initial there.
    Plan s2015 = plainPlan(2015, 5);
    addDay(s2015, QDate(2015, 4, 13), kE + u"英外算　　　"_s);
    const QStringList lines2015 = linesOf(serializePlan(s2015));
    EXPECT_NO_THROW(readPlan(bytesOf(lines2015), u"x.rv"_s));
    EXPECT_EQ(failingLine(bytesOf(lines2015.mid(0, lines2015.size() - 7))), lines2015.size() - 6);
}
