// Timetables that change during the year in the plan file: a plan with one keeps the basic layout,
// later ones go into the extension and come back, and a damaged section is refused with its line.
#include "planbuilder.h"
#include "planfiletesting.h"

#include "core/mirteerror.h"
#include "planfile/codepage.h"
#include "planfile/planreader.h"
#include "planfile/planwriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, 6> kSecond = {kE + u"国国算算体"_s, kE + u"国算理理社"_s, kE + u"国算音図図"_s,
                                        kE + u"国算社理体"_s, kE + u"国算社体総"_s, QString()};
const std::array<QString, 6> kThird = {kE + u"国国算算体学"_s, kE + u"国算理理社"_s, kE + u"国算音図図"_s,
                                       kE + u"国算社理体"_s,   kE + u"国算社体総"_s, QString()};

} // namespace

TEST(TimetablesFile, OneTimetableKeepsTheBasicLayout)
{
    const QStringList lines = linesOf(serializePlan(richPlan(), u"x.rv"_s));
    EXPECT_FALSE(lines.contains(u"#timetables 8"_s));
    EXPECT_FALSE(lines.last().startsWith(u'#'));
}

TEST(TimetablesFile, LaterTimetablesRoundTripInTheirSection)
{
    Plan plan = richPlan();
    addLaterTimetable(plan, {plan.intYear, 9, 1}, kSecond);
    addLaterTimetable(plan, {plan.intYear + 1, 1, 12}, kThird);
    const QByteArray bytes = serializePlan(plan, u"x.rv"_s);
    const QStringList lines = linesOf(bytes);
    // Month and day of each start, then Monday to Saturday: two times eight lines.
    const qsizetype header = lines.indexOf(u"#timetables 16"_s);
    ASSERT_GE(header, 0);
    EXPECT_EQ(lines.mid(header + 1, 8), (QStringList{u" 9"_s, u" 1"_s, kSecond[0], kSecond[1], kSecond[2],
                                                     kSecond[3], kSecond[4], u""_s}));
    EXPECT_EQ(lines.mid(header + 9, 2), (QStringList{u" 1"_s, u" 12"_s}));
    EXPECT_EQ(lines.last(), u"#終わり"_s);

    const Plan back = readPlan(bytes, u"x.rv"_s);
    expectSamePlan(plan, back);
    EXPECT_EQ(serializePlan(back, u"x.rv"_s), bytes);
}

TEST(TimetablesFile, APlanOfLaterSubjectsCarriesTheirSectionsBesideTimetables)
{
    // A plan of 2024 without 外国語 anywhere still writes its later subjects' sections once it writes
    // an extension, so that a file that lost one is refused.
    Plan plan = plainPlan(2024, 5);
    addLaterTimetable(plan, {2024, 9, 2}, kSecond);
    const QByteArray bytes = serializePlan(plan, u"x.rv"_s);
    const QStringList lines = linesOf(bytes);
    EXPECT_TRUE(lines.contains(u"#gaikokugo 4"_s));
    EXPECT_TRUE(lines.contains(u"#timetables 8"_s));
    expectSamePlan(plan, readPlan(bytes, u"x.rv"_s));
}

TEST(TimetablesFile, DamagedSectionsAreRefusedAtTheirLine)
{
    Plan plan = richPlan();
    addLaterTimetable(plan, {plan.intYear, 9, 1}, kSecond);
    addLaterTimetable(plan, {plan.intYear + 1, 1, 12}, kThird);
    const QStringList lines = linesOf(serializePlan(plan, u"x.rv"_s));
    const int header = static_cast<int>(lines.indexOf(u"#timetables 16"_s)); // 0-based: file line header + 1
    // Lines from the header: 1, 2 the first start's month and day, 9, 10 the second's.
    const struct {
        const char* what;
        std::vector<std::pair<int, QString>> changes;
        int line; // the file line of the error, counted from the header's
    } cases[] = {
        {"month out of range", {{1, u" 13"_s}}, 1},
        {"no such day", {{2, u" 31"_s}}, 2}, // 31 September
        {"day not a number", {{2, u"一"_s}}, 2},
        {"not after 1 April", {{1, u" 4"_s}, {2, u" 1"_s}}, 1},
        {"before the one ahead of it", {{9, u" 8"_s}, {10, u" 1"_s}}, 9}, // 1 August after 1 September
        {"the same start twice", {{9, u" 9"_s}, {10, u" 1"_s}}, 9},
    };
    for (const auto& c : cases) {
        QStringList damaged = lines;
        for (const auto& [index, value] : c.changes)
            damaged[header + index] = value;
        EXPECT_EQ(failingLine(bytesOf(damaged)), header + 1 + c.line) << c.what;
    }
    QStringList shortened = lines;
    shortened[header] = u"#timetables 15"_s;
    shortened.removeAt(header + 16);
    EXPECT_EQ(failingLine(bytesOf(shortened)), header + 1) << "not a multiple of eight";
}
