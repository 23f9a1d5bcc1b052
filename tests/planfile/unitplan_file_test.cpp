// The unit plan in the plan file: the units and the unit each period teaches go into their extension
// sections and come back; a plan without units keeps its bytes; a damaged section is refused with its
// line.
#include "planbuilder.h"
#include "planlines.h"

#include "core/mirteerror.h"
#include "planfile/codepage.h"
#include "planfile/planformat.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A registered Monday of 2005 with 国語 in periods 1 and 2 and 算数 in period 3.
Plan plan2005()
{
    Plan s = plainPlan(2005, 3);
    addDay(s, QDate(2005, 10, 17), u"　国国算理社　"_s, u"遠足"_s);
    return s;
}

void withUnits(Plan& s)
{
    s.objUnitPlan[Field::sannsuu] = {{u"わり算の筆算"_s, 24, 10}};
    s.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 24, 6}, {u"漢字 の 広場"_s, 5, 0}};
    RivoDayTime& day = const_cast<RivoDayTime&>(*recordOf(s, QDate(2005, 10, 17)));
    day.strUnit[1] = u"白いぼうし"_s;
    day.strContent[1] = u"場面の様子を読む"_s;
    day.strUnit[2] = u"漢字 の 広場"_s;
    day.strUnit[3] = u"わり算の筆算"_s;
}

int refusedLine(const QByteArray& bytes)
{
    try {
        readPlan(bytes, u"x.rv"_s);
    } catch (const PlanFileError& e) {
        return e.line();
    }
    return -1;
}

} // namespace

TEST(UnitPlanFile, UnitsAndPeriodUnitsRoundTripInTheirSections)
{
    Plan s = plan2005();
    const QByteArray before = serializePlan(s);
    withUnits(s);
    const QByteArray bytes = serializePlan(s);
    const QStringList lines = linesOf(bytes);
    const int basic = planFileLineCount(s.intHolidayCount, 1);
    // The basic layout is as it was: the extension follows it.
    EXPECT_EQ(lines.mid(0, basic), linesOf(before));
    // Subjects in the annual plan's order (国語 before 算数), each unit in teaching order; a name with
    // spaces is the rest of its line.
    EXPECT_EQ(
        lines.mid(basic),
        (QStringList{u"#ミルテ拡張 1"_s, u"#jugyounaiyou 1"_s, u"2005-10-17 1 場面の様子を読む"_s,
                     u"#tangen 3"_s, u"kokugo 24 6 白いぼうし"_s, u"kokugo 5 0 漢字 の 広場"_s,
                     u"sannsuu 24 10 わり算の筆算"_s, u"#jugyoutangen 3"_s, u"2005-10-17 1 白いぼうし"_s,
                     u"2005-10-17 2 漢字 の 広場"_s, u"2005-10-17 3 わり算の筆算"_s, u"#終わり"_s}));
    const Plan back = readPlan(bytes, u"x.rv"_s);
    EXPECT_EQ(back.objUnitPlan, s.objUnitPlan);
    const RivoDayTime* day = recordOf(back, QDate(2005, 10, 17));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->strUnit, recordOf(s, QDate(2005, 10, 17))->strUnit);
    EXPECT_EQ(day->strContent[1], u"場面の様子を読む"_s);
    EXPECT_EQ(serializePlan(back), bytes);
}

TEST(UnitPlanFile, APlanWithoutUnitsKeepsItsBytes)
{
    // A 2005 plan read from its bytes and written again, and the same plan after units came and went.
    Plan s = plan2005();
    const QByteArray bytes = serializePlan(s);
    EXPECT_FALSE(linesOf(bytes).join(QString()).contains(u'#'));
    EXPECT_EQ(serializePlan(readPlan(bytes, u"x.rv"_s)), bytes);
    s.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 24, 6}};
    EXPECT_NE(serializePlan(s), bytes);
    s.objUnitPlan.clear();
    EXPECT_EQ(serializePlan(s), bytes);
    // A link whose subject was changed since (period 4 is 理科 now) is no link: nothing is written.
    s.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 24, 6}};
    const_cast<RivoDayTime*>(recordOf(s, QDate(2005, 10, 17)))->strUnit[4] = u"白いぼうし"_s;
    EXPECT_FALSE(linesOf(serializePlan(s)).contains(u"#jugyoutangen 1"_s));
}

TEST(UnitPlanFile, DamagedSectionsAreRefusedAtTheirLine)
{
    Plan s = plan2005();
    withUnits(s);
    const QStringList good = linesOf(serializePlan(s));
    const int units = static_cast<int>(good.indexOf(u"#tangen 3"_s)) + 1; // the header's line number
    const int links = static_cast<int>(good.indexOf(u"#jugyoutangen 3"_s)) + 1;
    ASSERT_GT(units, 0);
    ASSERT_GT(links, 0);
    const struct {
        int line; // the damaged line, from 1
        QString text;
    } cases[] = {
        {units + 1, u"kokugo 24 13 白いぼうし"_s},           // month 13
        {units + 1, u"uchikiri 24 6 白いぼうし"_s},          // cut periods have no units
        {units + 1, u"kokugo 24 6"_s},                       // no name
        {units + 2, u"kokugo 5 0 白いぼうし"_s},             // the same name twice
        {units + 1, u"kokugo 24 6 "_s + QString(41, u'あ')}, // 41 characters
        {links + 1, u"2005-10-18 1 白いぼうし"_s},           // no day block for that date
        {links + 1, u"2005-10-17 7 白いぼうし"_s},           // period 7
        {links + 3, u"2005-10-17 4 わり算の筆算"_s},         // period 4 is 理科
        {links + 2, u"2005-10-17 1 漢字 の 広場"_s},         // period 1 named twice
        {links + 1, u"2005-10-17 1 ごんぎつね"_s},           // no such unit
    };
    for (const auto& c : cases) {
        QStringList lines = good;
        lines[c.line - 1] = c.text;
        EXPECT_EQ(refusedLine(bytesOf(lines)), c.line) << c.text.toStdString();
    }
    // A unit's name and the period's text over 60 characters together.
    QStringList lines = good;
    lines[good.indexOf(u"2005-10-17 1 場面の様子を読む"_s)] = u"2005-10-17 1 "_s + QString(55, u'あ');
    EXPECT_EQ(refusedLine(bytesOf(lines)), links + 1);
}
