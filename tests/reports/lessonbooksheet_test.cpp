// The plan book sheet on the recording printer: its heading, the days and their reasons, contents
// that never run past their cell and are never lost silently, and the hours table's rows.
#include "reports/lessonbooksheet.h"

#include "planbuilder.h"
#include "reports/printhelpers.h"
#include "sheettesting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// 2026, grade 4: the week of 12 October (week 28; Monday is スポーツの日), Tuesday registered with a
// content of 60 characters, Wednesday planned, the rest the timetable; the week of 20 July holds 海の日.
Plan plan2026()
{
    Plan plan = timetablePlan(2026);
    plan.intGrade = 4;
    plan.strTeacher = u"山田 花子"_s;
    addDay(plan, QDate(2026, 10, 13), kTimetable[1], u"避難訓練"_s).strContent[1] =
        u"白いぼうし② 場面の様子を読む。登場人物の気持ちの変化を、叙述をもとに想像して話し合う。"_s
            .leftJustified(60, u'あ');
    addDay(plan, QDate(2026, 10, 14), kTimetable[2], {}, true).strContent[2] = u"わり算の筆算 2/8"_s;
    plan.objWeekNotes[QDate(2026, 10, 12)] = {u"場面の様子を想像して読む"_s, u"音読が進んだ"_s};
    return plan;
}

RecordingPrinter printed(const Plan& plan, const QDate& date)
{
    RecordingPrinter p;
    subPrintLessonBook(plan, date, p);
    return p;
}

bool printedSomewhere(const RecordingPrinter& p, const QString& text)
{
    for (const auto& t : p.texts())
        if (t.text.contains(text))
            return true;
    return false;
}

} // namespace

TEST(LessonBookSheet, HeadingSealsDaysAndNotes)
{
    const RecordingPrinter p = printed(plan2026(), QDate(2026, 10, 14));
    EXPECT_EQ(p.orientation(), Printer::Orientation::Landscape);
    EXPECT_EQ(p.documentsEnded(), 1);
    EXPECT_EQ(p.pages(), 1);

    EXPECT_TRUE(printedSomewhere(p, u"令和8年度　４年２組　担任 山田 花子"_s));
    EXPECT_TRUE(printedSomewhere(p, u"10月12日（月）～10月17日（土）　第28週"_s));
    for (const QString& word :
         {u"校長"_s, u"教頭"_s, u"今週のねらい"_s, u"反省"_s, u"場面の様子を想像して読む"_s,
          u"音読が進んだ"_s, u"避難訓練"_s, u"わり算の筆算 2/8"_s, u"10/17（土）"_s, u"スポーツの日"_s})
        EXPECT_TRUE(printedSomewhere(p, word)) << word.toStdString();
    // Saturday 17 October 2026 is no second or fourth Saturday: a school day with its timetable.
    EXPECT_FALSE(printedSomewhere(p, u"土曜休業"_s));

    // The week of 20 July 2026: 海の日 on Monday, the summer vacation from Tuesday 21, Saturday off.
    const RecordingPrinter july = printed(plan2026(), QDate(2026, 7, 20));
    EXPECT_TRUE(printedSomewhere(july, u"海の日"_s));
    EXPECT_TRUE(printedSomewhere(july, u"休業日"_s));
}

TEST(LessonBookSheet, ALongContentIsDrawnSmallerThenCutButNeverPastItsCell)
{
    const RecordingPrinter p = printed(plan2026(), QDate(2026, 10, 12));
    // The content's lines: drawn in the Mincho face at the content's size, under 国語 of Tuesday's
    // period 1 (rows of 900 twips from 1450 + 320 + 300).
    QStringList lines;
    double size = 0;
    for (const auto& t : p.texts())
        if (t.fontName == kSheetFontMincho && t.x > 2300 && t.x < 4000 && t.y > 2970 && t.y < 3870 &&
            t.fontSize <= 8) {
            lines << t.text;
            size = t.fontSize;
            // A cell is (11000 − 200 − 420) / 6 = 1730 twips wide, 50 of padding on each side.
            EXPECT_LE(textColumns(t.text) * t.fontSize * 10, 1730 - 2 * 50) << t.text.toStdString();
        }
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LT(size, 8.0) << "drawn smaller before it is cut";
    EXPECT_GE(size, 6.0);
    const QString whole = lines.join(QString());
    const QString content = plan2026().objDayChain->objNextDay->strContent[1];
    EXPECT_TRUE(whole == content || (whole.endsWith(u'…') && content.startsWith(whole.chopped(1))))
        << whole.toStdString();
}

TEST(LessonBookSheet, ContentIsWrappedAndCutOnlyWhenItMustBe)
{
    const struct {
        const char* what;
        QString content;
        int columns, lines;
        QStringList expected;
    } cases[] = {
        {"fits on one line", u"わり算"_s, 10, 2, {u"わり算"_s}},
        {"wraps", u"あいうえおかきくけこ"_s, 6, 4, {u"あいう"_s, u"えおか"_s, u"きくけ"_s, u"こ"_s}},
        {"cut on the last line", u"あいうえおかきくけこ"_s, 6, 2, {u"あいう"_s, u"えお…"_s}},
        {"half-width counts half", u"ab3/8あ"_s, 6, 1, {u"ab3/…"_s}},
        {"no room", u"あ"_s, 6, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrapContent(c.content, c.columns, c.lines), c.expected) << c.what;
}
