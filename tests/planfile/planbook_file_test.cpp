// The plan book in the plan file: what each period is about and each week's aim and reflection go
// into their extension sections and come back; a planned day without contents is a day block like a
// withdrawn one; a whole year of the longest contents fits the extension's own bound; a damaged
// section is refused with its line.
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

PlanFileError refusal(const QByteArray& bytes)
{
    try {
        readPlan(bytes, u"x.rv"_s);
    } catch (const PlanFileError& e) {
        return e;
    }
    return PlanFileError(u"x.rv"_s, -1, u"読めてしまいました"_s);
}

// 2005: a registered Monday with two contents, a planned Tuesday (other subjects than the timetable,
// one content) and the week's two texts.
Plan planBook2005()
{
    Plan s = plainPlan(2005, 3);
    RivoDayTime& monday = addDay(s, QDate(2005, 10, 17), u"　国算理社体　"_s);
    monday.strContent[1] = u"白いぼうし① 場面の様子を読む"_s;
    monday.strContent[2] = u"わり算の筆算 2/8"_s;
    addDay(s, QDate(2005, 10, 18), u"　算算国音図図"_s, u"研究授業"_s, true).strContent[1] =
        u" 前の時間の ふりかえり "_s; // spaces inside and around are the teacher's
    s.objWeekNotes[QDate(2005, 10, 17)] = {u"場面の様子を想像して読む"_s, u"音読が進んだ"_s};
    return s;
}

} // namespace

TEST(PlanBookFile, ContentsAndWeekTextsRoundTripInTheirSections)
{
    const Plan s = planBook2005();
    const QByteArray bytes = serializePlan(s);
    const QStringList lines = linesOf(bytes);
    const int basic = planFileLineCount(s.intHolidayCount, 2);
    ASSERT_EQ(lines.size(), basic + 9); // marker, two headers, five values, end
    // The planned day is an ordinary day block whose flag says it counts nowhere.
    EXPECT_EQ(lines.mid(basic - 5, 5),
              (QStringList{u" 10"_s, u" 18"_s, u"　算算国音図図"_s, u"研究授業"_s, u"True"_s}));
    // A plan of 2005 has no later subject: only the plan book's sections.
    EXPECT_EQ(
        lines.mid(basic),
        (QStringList{u"#ミルテ拡張 1"_s, u"#jugyounaiyou 3"_s, u"2005-10-17 1 白いぼうし① 場面の様子を読む"_s,
                     u"2005-10-17 2 わり算の筆算 2/8"_s, u"2005-10-18 1  前の時間の ふりかえり "_s,
                     u"#shuuan 2"_s, u"2005-10-17 ねらい 場面の様子を想像して読む"_s,
                     u"2005-10-17 反省 音読が進んだ"_s, u"#終わり"_s}));

    const Plan back = readPlan(bytes, u"x.rv"_s);
    const RivoDayTime* monday = recordOf(back, QDate(2005, 10, 17));
    const RivoDayTime* tuesday = recordOf(back, QDate(2005, 10, 18));
    ASSERT_TRUE(monday && tuesday);
    EXPECT_EQ(monday->strContent[1], u"白いぼうし① 場面の様子を読む"_s);
    EXPECT_EQ(monday->strContent[2], u"わり算の筆算 2/8"_s);
    EXPECT_TRUE(monday->strContent[0].isEmpty());
    EXPECT_EQ(tuesday->strContent[1], u" 前の時間の ふりかえり "_s);
    EXPECT_TRUE(tuesday->boolNowPlanning);
    EXPECT_EQ(back.objWeekNotes, s.objWeekNotes);
    EXPECT_EQ(serializePlan(back), bytes);
}

TEST(PlanBookFile, APlanWithoutContentsKeepsTheBasicLayout)
{
    // A planned day without contents is what a withdrawn registration always was.
    Plan s = plainPlan(2005, 3);
    addDay(s, QDate(2005, 10, 18), u"　算算国音図図"_s, {}, true);
    const QStringList lines = linesOf(serializePlan(s));
    EXPECT_EQ(lines.size(), planFileLineCount(s.intHolidayCount, 1));
    EXPECT_FALSE(lines.join(QString()).contains(u'#'));
    EXPECT_EQ(lines.last(), u"True"_s);
}

TEST(PlanBookFile, ALaterYearWritesItsSubjectsSectionsBesideTheContents)
{
    // 2026 without a later subject in use: the reader requires the year's sections in any extension.
    Plan s = plainPlan(2026, 4);
    addDay(s, QDate(2026, 10, 12), u"　国算理社体　"_s, {}, true).strContent[3] = u"電流のはたらき"_s;
    const QByteArray bytes = serializePlan(s);
    const QStringList lines = linesOf(bytes);
    EXPECT_TRUE(lines.contains(u"#gaikokugo 4"_s));
    EXPECT_TRUE(lines.contains(u"#gaikokugokatsudou 4"_s));
    EXPECT_TRUE(lines.contains(u"2026-10-12 3 電流のはたらき"_s));
    EXPECT_EQ(serializePlan(readPlan(bytes, u"x.rv"_s)), bytes);
}

TEST(PlanBookFile, AWholeYearOfTheLongestContentsFitsTheExtensionsOwnBound)
{
    // Every school day of 2026 from 6 April to 19 March planned, all seven periods with 60 characters,
    // and every week's aim and reflection of 400.
    Plan s = PlanBuilder(2026, 4).timetable(kTimetable).build();
    const QString content = QString(u'内').repeated(kMaxContentLength);
    const QString note = QString(u'省').repeated(kMaxWeekNoteLength);
    int days = 0;
    for (QDate d(2026, 4, 6); d <= QDate(2027, 3, 19); d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Sunday)
            continue;
        if (d.dayOfWeek() == Qt::Monday)
            s.objWeekNotes[d] = {note, note};
        RivoDayTime& day = addDay(s, d, u"国国国国国国国"_s, {}, true);
        day.strContent.fill(content);
        ++days;
    }
    ASSERT_EQ(days, 299); // 50 weeks of six days (Sundays out), less Saturday 20 March
    const QByteArray bytes = serializePlan(s);
    const QStringList lines = linesOf(bytes);
    const int basic = planFileLineCount(s.intHolidayCount, days);
    EXPECT_LE(basic, kMaxPlanFileLines);
    // The marker, the two later subjects' sections of 2026, 7 contents a day, 2 texts a week, the end.
    const int extension = 1 + 2 * (1 + 4) + (1 + 7 * days) + (1 + 2 * 50) + 1;
    EXPECT_EQ(lines.size(), basic + extension);
    EXPECT_GT(lines.size(), kMaxPlanFileLines);
    EXPECT_LE(lines.size() - basic, kMaxExtensionLines / 2); // room to spare
    const Plan back = readPlan(bytes, u"x.rv"_s);
    EXPECT_EQ(recordOf(back, QDate(2027, 3, 19))->strContent[6], content);
    EXPECT_EQ(back.objWeekNotes.size(), 50u);
    EXPECT_EQ(serializePlan(back), bytes);
}

TEST(PlanBookFile, AnExtensionBeyondItsBoundIsRefusedBeforeItIsRead)
{
    const Plan s = planBook2005();
    QStringList lines = linesOf(serializePlan(s));
    const int basic = planFileLineCount(s.intHolidayCount, 2);
    const QString header = u"#jugyounaiyou 3"_s;
    const qsizetype at = lines.indexOf(header);
    // 6000 extension lines read; 6001 are refused at the first line beyond the bound.
    QStringList filler;
    const int fits = kMaxExtensionLines - (static_cast<int>(lines.size()) - basic);
    for (int i = 0; i < fits; ++i)
        filler << u"2005-10-17 1 x"_s;
    QStringList full = lines;
    full[at] = u"#jugyounaiyou %1"_s.arg(3 + fits);
    for (const QString& f : filler)
        full.insert(at + 1, f);
    EXPECT_EQ(refusal(bytesOf(full)).line(), at + 3) // the bound is not what refuses it
        << refusal(bytesOf(full)).message().toStdString();
    full[at] = u"#jugyounaiyou %1"_s.arg(4 + fits);
    full.insert(at + 1, u"2005-10-18 0 y"_s);
    const PlanFileError tooLong = refusal(bytesOf(full));
    EXPECT_EQ(tooLong.line(), basic + kMaxExtensionLines + 1);
    EXPECT_TRUE(tooLong.message().contains(u"6000"_s)) << tooLong.message().toStdString();
}

TEST(PlanBookFile, DamagedSectionsNameTheirLine)
{
    const Plan s = planBook2005();
    const QStringList lines = linesOf(serializePlan(s));
    const int first = static_cast<int>(lines.indexOf(u"#jugyounaiyou 3"_s)) + 1; // index of its first value
    const int notes = static_cast<int>(lines.indexOf(u"#shuuan 2"_s)) + 1;
    const struct {
        const char* what;
        int index;
        QString value;
        const char16_t* says;
    } cases[] = {
        {"a date without a day record", first, u"2005-10-19 1 x"_s, u"日の記録がありません"},
        {"a period beyond 6", first, u"2005-10-17 7 x"_s, u"0～6"},
        {"no period", first, u"2005-10-17 x"_s, u"形ではありません"},
        {"a date that is none", first, u"2005-02-30 1 x"_s, u"形ではありません"},
        {"the same period twice", first + 1, u"2005-10-17 1 x"_s, u"二度"},
        {"an empty content", first, u"2005-10-17 1 "_s, u"空です"},
        {"a content of 61", first, u"2005-10-17 1 "_s + QString(61, u'あ'), u"61文字"},
        {"a week not keyed by Monday", notes, u"2005-10-18 ねらい x"_s, u"月曜日ではありません"},
        {"a Monday of another year", notes, u"2006-04-03 ねらい x"_s, u"月曜日ではありません"},
        {"neither aim nor reflection", notes, u"2005-10-17 感想 x"_s, u"「感想」"},
        {"a reflection of 401", notes + 1, u"2005-10-17 反省 "_s + QString(401, u'あ'), u"401文字"},
    };
    for (const auto& c : cases) {
        QStringList damaged = lines;
        damaged[c.index] = c.value;
        const PlanFileError e = refusal(bytesOf(damaged));
        EXPECT_EQ(e.line(), c.index + 1) << c.what << ": " << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf16(c.says)))
            << c.what << ": " << e.message().toStdString();
    }
    // The week that holds 1 April is keyed by its Monday in March.
    Plan april = plainPlan(2026, 4);
    april.objWeekNotes[QDate(2026, 3, 30)] = {u"新しい学級"_s, {}};
    const QByteArray bytes = serializePlan(april);
    EXPECT_EQ(readPlan(bytes, u"x.rv"_s).objWeekNotes, april.objWeekNotes);
}

TEST(PlanBookFile, TheWriterRefusesAContentTheFileCannotHoldNamingItsDayAndPeriod)
{
    Plan s = plainPlan(2005, 3);
    addDay(s, QDate(2005, 10, 17), u"　国算理社体　"_s).strContent[4] = u"〜まとめ🎒"_s;
    try {
        serializePlan(s);
        ADD_FAILURE() << "wrote a content the code page lacks";
    } catch (const PlanFileError& e) {
        EXPECT_TRUE(e.message().contains(u"2005/10/17 の4時限の内容"_s)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(u"U+1F392"_s)) << e.message().toStdString();
    }
    Plan tooLong = planBook2005();
    tooLong.objWeekNotes[QDate(2005, 10, 17)].strAim = QString(401, u'あ');
    EXPECT_THROW(serializePlan(tooLong), PlanFileError);
}
