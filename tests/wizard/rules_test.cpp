// The wizard's rules without a display: conversions of the boxes, the hour-box check, the key
// moves of the annual plan, the list of added days off and the composed label texts.
#include "calendar/dates.h"
#include "core/plandefaults.h"
#include "ui/wizard/classrules.h"
#include "ui/wizard/daysoff.h"
#include "ui/wizard/holidayboxes.h"
#include "ui/wizard/periodlengths.h"
#include "ui/wizard/timetablerules.h"
#include "ui/wizard/wizardtexts.h"
#include "ui/wizard/yearplanboxes.h"

#include <gtest/gtest.h>

// yearEntryText counts entries from 平成12年度 at entry 0, so entry 18 is 平成30年度, entry 19 becomes
// 令和元年度 and entry 26 is 令和8年度. yearEntryOfYear maps the years 2000 to 2030 tested here to year
// minus 2000 (2026 gives 26) and every year outside that span to -1.
TEST(ClassRules, YearEntriesAndStoredYears)
{
    EXPECT_EQ(yearEntryText(0), QStringLiteral("平成12年度"));
    EXPECT_EQ(yearEntryText(10), QStringLiteral("平成22年度"));
    EXPECT_EQ(yearEntryText(18), QStringLiteral("平成30年度"));
    EXPECT_EQ(yearEntryText(19), QStringLiteral("令和元年度"));
    EXPECT_EQ(yearEntryText(26), QStringLiteral("令和8年度"));
    EXPECT_EQ(yearEntryText(30), QStringLiteral("令和12年度"));
    const std::pair<int, int> years[] = {{2000, 0},  {2005, 5},  {2010, 10}, {2011, 11}, {2026, 26},
                                         {2030, 30}, {1999, -1}, {2031, -1}, {0, -1},    {-5, -1}};
    for (const auto& [year, entry] : years)
        EXPECT_EQ(yearEntryOfYear(year), entry) << year;
}

// gradeFromText reads a trimmed ASCII number. It falls back to 1 for empty text, a kanji numeral,
// trailing letters and 99999, but a negative number such as -3 comes back as read, so the result
// is not held to 1..6.
TEST(ClassRules, GradeTextNeverFailsAndDefaultsToOne)
{
    const std::pair<const char*, int> grades[] = {{"1", 1},  {"6", 6},  {" 4 ", 4},   {"", 1},
                                                  {"三", 1}, {"2a", 1}, {"99999", 1}, {"-3", -3}};
    for (const auto& [text, grade] : grades)
        EXPECT_EQ(gradeFromText(QString::fromUtf8(text)), grade) << '"' << text << '"';
}

// CR, LF and the Unicode line and paragraph separators are dropped without leaving a space, while
// ordinary spaces between words stay.
TEST(ClassRules, LineBreaksAreTakenOut)
{
    EXPECT_EQ(withoutLineBreaks(QStringLiteral("山田\r\n太郎\n先生\r")), QStringLiteral("山田太郎先生"));
    EXPECT_EQ(withoutLineBreaks(QString::fromUtf16(u"a\u2028b\u2029c")), QStringLiteral("abc"));
    EXPECT_EQ(withoutLineBreaks(QStringLiteral("1年 2組")), QStringLiteral("1年 2組"));
}

// holidayBoxOffer gives each box the day range it offers, for example 2 to 11 for box 0. Box 6 has
// a last day below its first, which makes its range empty.
TEST(HolidayBoxRules, OffersAndNumbers)
{
    EXPECT_EQ(holidayBoxOffer(0).firstDay, 2);
    EXPECT_EQ(holidayBoxOffer(0).lastDay, 11);
    EXPECT_EQ(holidayBoxOffer(8).lastDay, 28);
    EXPECT_LT(holidayBoxOffer(6).lastDay, holidayBoxOffer(6).firstDay) << "there is no box 6";
    // dayBoxNumber accepts ASCII or full-width digits with spaces around them. It returns nullopt
    // for empty text, letters, a decimal point, an inner space and 99999.
    const std::pair<const char*, std::optional<int>> texts[] = {{"31", 31},
                                                                {" 7 ", 7},
                                                                {"０", 0},
                                                                {"２５", 25},
                                                                {"", std::nullopt},
                                                                {"a", std::nullopt},
                                                                {"2.5", std::nullopt},
                                                                {"1 2", std::nullopt},
                                                                {"99999", std::nullopt}};
    for (const auto& [text, number] : texts)
        EXPECT_EQ(dayBoxNumber(QString::fromUtf8(text)), number) << '"' << text << '"';
    // One unreadable box becomes nullopt without touching the others, and box 6 is nullopt even
    // though its text "3" reads.
    std::array<QString, kHolidayBoxCount> all;
    all.fill(QStringLiteral("3"));
    all[2] = QStringLiteral("x");
    const HolidayBoxes boxes = holidayBoxesFromTexts(all);
    EXPECT_EQ(boxes[0], 3);
    EXPECT_FALSE(boxes[2].has_value());
    EXPECT_FALSE(boxes[6].has_value());

    // Box 6 holds nothing and is never named; the others are named in the order they stand.
    all[6].clear();
    // A null QString counts as unreadable just like "x" and is quoted as an empty 「」.
    all[8] = QString();
    EXPECT_EQ(unreadHolidayBoxesMessage(all),
              QStringLiteral("「冬休みの始め 12月の日」の「x」は日として読めません。\n"
                             "「冬休みの終わり 1月の日」の「」は日として読めません。\n"
                             "これらの欄は前の日のままにしました。日にちを数字で入れてください。"));
    // With only one box left unreadable, the closing sentence switches from これらの欄 to この欄. With no
    // unreadable box, the message is an empty string.
    all[2] = QStringLiteral("２５");
    EXPECT_EQ(unreadHolidayBoxesMessage(all),
              QStringLiteral("「冬休みの終わり 1月の日」の「」は日として読めません。\n"
                             "この欄は前の日のままにしました。日にちを数字で入れてください。"));
    all[8] = QStringLiteral("7");
    EXPECT_EQ(unreadHolidayBoxesMessage(all), QString());
}

// periodLengthEntry reads the digit at the period's position: "1333320" gives 1 at period 0, 2 at
// period 5 and 0 at period 6. A short or empty string, a non-digit, or a period outside 0..6 gives
// 0, and a digit above 4, such as 9, reads as 4.
TEST(PeriodLengthRules, EntriesAndStrings)
{
    const struct {
        const char* credit;
        int period;
        int entry;
    } cases[] = {{"1333320", 0, 1}, {"1333320", 5, 2}, {"1333320", 6, 0}, {"13333", 5, 0},   {"", 0, 0},
                 {"9333330", 0, 4}, {"x333330", 0, 0}, {"1333320", 7, 0}, {"1333320", -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(periodLengthEntry(QString::fromUtf8(c.credit), c.period), c.entry)
            << c.credit << " " << c.period;
    // timeCreditOfEntries writes one digit per period. Entries outside 0..4 (here -1, 5 and 9) are
    // written as 0, so writing does not clamp the way reading does.
    EXPECT_EQ(timeCreditOfEntries({1, 3, 3, 3, 3, 2, 0}), QStringLiteral("1333320"));
    EXPECT_EQ(timeCreditOfEntries({-1, 5, 4, 0, 0, 0, 9}), QStringLiteral("0040000"));
}

TEST(TimetableRules, PaletteAndPeriodLooks)
{
    // subGetSubject returns the palette index of a period's initial, 0 for 総 and 12 for ク. 児, 行,
    // 切, 予, a full-width space and unknown letters have no palette index.
    EXPECT_EQ(subGetSubject(u'総'), 0);
    EXPECT_EQ(subGetSubject(u'ク'), 12);
    for (QChar c : {u'児', u'行', u'切', u'予', u'　', u'x'})
        EXPECT_EQ(subGetSubject(c), -1);

    // periodLook pairs the caption shown in a period with its palette index. 児童会 and 打切り get a
    // full caption but no palette button, an empty period shows nothing, and an unknown initial
    // shows itself.
    const struct {
        char16_t initial;
        const char16_t* caption;
        int palette;
    } looks[] = {{u'国', u"国語", 1},  {u'ク', u"クラブ", 12}, {u'児', u"児童会", -1}, {u'切', u"打切り", -1},
                 {u'予', u"予備", -1}, {u'　', u"", -1},       {u'Z', u"Z", -1}};
    for (const auto& l : looks) {
        const PeriodLook look = periodLook(QChar(l.initial));
        EXPECT_EQ(look.caption, QString::fromUtf16(l.caption));
        EXPECT_EQ(look.paletteIndex, l.palette);
    }
    // periodInitial returns the character at the given position, or a full-width space past the
    // end, so an empty day string reads as empty periods.
    EXPECT_EQ(periodInitial(QStringLiteral("　国"), 1), QChar(u'国'));
    EXPECT_EQ(periodInitial(QStringLiteral("　国"), 2), QChar(u'　'));
    EXPECT_EQ(periodInitial(QString(), 0), QChar(u'　'));
    // daySubjects joins one initial per period and turns a null QChar into a full-width space, so
    // the string keeps seven characters.
    EXPECT_EQ(daySubjects({u'　', u'国', u'算', QChar(), u'予', u'　', u'体'}),
              QStringLiteral("　国算　予　体"));
}

// Units are 15 minutes each, three to an hour. "32.1" is 32×3+1 = 97 and "-1.1" is -(3+1) = -4.
// Only one fractional digit of 0, 1 or 2 is accepted. The result must fit -32768..32767: "10922.1"
// gives 32767, "10922.2" would give 32768 and is refused, and "-10922.2" gives -32768 and fits.
TEST(HourBoxCheck, ValidAndInvalidTexts)
{
    const struct {
        const char* text;
        std::optional<int> units;
    } cases[] = {
        {"32.1", 97},
        {"32", 96},
        {"0.2", 2},
        {"0", 0},
        {"-1.1", -4},
        {"+2.2", 8},
        {"1.0", 3},
        {" 3", 9},
        // Typed with the input method on: the same numbers.
        {"１２", 36},
        {"２．１", 7},
        {"－１．１", -4},
        {"−1.1", -4}, // the minus sign
        {"＋２．２", 8},
        {"１２.２", 38},
        {"32.5", std::nullopt},
        {"1.5", std::nullopt},
        {"１．５", std::nullopt},
        {"3.12", std::nullopt},
        {"32.", std::nullopt},
        {".1", std::nullopt},
        {"1.a", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"１，５", std::nullopt},
        {"-.1", std::nullopt},
        {"1e9", std::nullopt},
        {"10922.2", std::nullopt},
        {"10922.1", 32767},
        {"-10922.2", -32768},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    // For every accepted text, the plain form must also pass isValidHourBox, so the two checks
    // agree on what they take.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(hourBoxUnits(text), c.units) << '"' << c.text << '"';
        if (c.units) {
            EXPECT_TRUE(isValidHourBox(plainHourText(text))) << c.text;
        }
    }
    // plainHourText maps only full-width digits, point, minus and plus to ASCII, so other text
    // such as 時間 passes through unchanged.
    EXPECT_EQ(plainHourText(QStringLiteral("０１２３４５６７８９．－＋")), QStringLiteral("0123456789.-+"));
    EXPECT_EQ(plainHourText(QStringLiteral("１２時間")), QStringLiteral("12時間")) << "nothing else changes";
}

namespace {
// Boxes not named stay "0". baseOf fills boxes from index 0 in the order given.
std::array<QString, kBaseBoxes> baseOf(std::initializer_list<const char*> texts)
{
    std::array<QString, kBaseBoxes> boxes;
    boxes.fill(QStringLiteral("0"));
    std::size_t i = 0;
    for (const char* t : texts)
        boxes[i++] = QString::fromUtf8(t);
    return boxes;
}
// planOf sets only the listed indices; for example, {50, "2"} writes the last plan box.
std::array<QString, kPlanBoxes> planOf(std::initializer_list<std::pair<int, const char*>> texts)
{
    std::array<QString, kPlanBoxes> boxes;
    boxes.fill(QStringLiteral("0"));
    for (const auto& [i, t] : texts)
        boxes[static_cast<std::size_t>(i)] = QString::fromUtf8(t);
    return boxes;
}
} // namespace

TEST(YearPlanCheck, FiguresOfThePlan)
{
    const CheckedYearPlan checked = checkYearPlan(
        baseOf({"105", "70", "x"}), planOf({{0, "35"}, {1, "35.0"}, {2, "３５．１"}, {4, "1.a"}, {50, "2"}}));
    const YearPlanFigures& f = checked.figures;
    // The unreadable base "x" and plan "1.a" are shown back as 0.0, while the full-width "３５．１" is
    // shown converted to ASCII.
    EXPECT_EQ(checked.baseTexts[2], QStringLiteral("0.0"));
    EXPECT_EQ(checked.planTexts[4], QStringLiteral("0.0"));
    EXPECT_EQ(checked.planTexts[2], QStringLiteral("35.1")) << "shown as it is read";
    // 105 hours are 315 units and 70 hours are 210. The subtotal and total are both 525 because
    // the unread third box adds nothing.
    EXPECT_EQ(f.base.kokugo, 315);
    EXPECT_EQ(f.base.KyoukaSyoukei, 525);
    EXPECT_EQ(f.base.SouJisuu, 525);
    // Plan boxes 0..2 are 国語's three terms, so term[2] holds 35.1, which is 106 units. Box 50
    // lands in yobi as 2 hours, which is 6 units, giving that term a total of 112.
    EXPECT_EQ(f.term[2].kokugo, 106);
    EXPECT_EQ(f.term[2].yobi, 6);
    EXPECT_EQ(f.term[2].SouJisuu, 112);
    // The year sums the terms: 105+105+106 = 316 for 国語, and 316+6 = 322 overall.
    EXPECT_EQ(f.year.kokugo, 316);
    EXPECT_EQ(f.year.SouJisuu, 322);
    // difference is year minus base per entry: 316-315 = 1, 0-210 = -210, 6-0 at entry 16, and the
    // totals at entry 17.
    EXPECT_EQ(f.difference[0], 1);
    EXPECT_EQ(f.difference[1], -210);
    EXPECT_EQ(f.difference[16], 6);
    EXPECT_EQ(f.difference[17], 322 - 525);
    // Refusals are listed with base boxes first, then plan boxes, each with its index and the text
    // that was typed.
    ASSERT_EQ(checked.refused.size(), 2u);
    EXPECT_TRUE(checked.refused[0].isBase);
    EXPECT_EQ(checked.refused[0].index, 2);
    EXPECT_EQ(checked.refused[1].index, 4);
    EXPECT_EQ(checked.refused[1].typed, QStringLiteral("1.a"));
}

// What the teacher typed is taken, or refused with the box keeping the value it had: never a
// silent 0. An emptied box is 0.
TEST(YearPlanCheck, TextThatIsNoHourTextKeepsTheStoredValue)
{
    const std::vector<Field> rows(kPlanRowFields.begin(), kPlanRowFields.end());
    // Stored values are 30 units in every base box and 10 in every plan box, which display as 10.0
    // and 3.1, the same as the typed defaults, so a refused box visibly keeps what it showed.
    YearPlanBoxes<Units> stored{std::vector<Units>(kBaseBoxes, 30), std::vector<Units>(kPlanBoxes, 10)};
    const struct {
        const char* typed;
        const char* shown;
        int units;
        bool refused;
    } cases[] = {
        {"１２", "12", 36, false},    {"２．１", "2.1", 7, false}, {"1.5", "10.0", 30, true},
        {"", "0", 0, false},          {" ", "0", 0, false},        {"１．５", "10.0", 30, true},
        {"12時間", "10.0", 30, true},
    };
    // Each case types the same text into base 0 and plan 7. A refused text leaves the two boxes at
    // their stored 30 and 10 units and names both, the base box first.
    for (const auto& c : cases) {
        YearPlanBoxes<QString> typed{std::vector<QString>(kBaseBoxes, QStringLiteral("10.0")),
                                     std::vector<QString>(kPlanBoxes, QStringLiteral("3.1"))};
        typed.base[0] = QString::fromUtf8(c.typed);
        typed.plan[7] = QString::fromUtf8(c.typed); // 算数, term 2
        const CheckedYearPlan checked = checkYearPlan(rows, typed, stored);
        // An accepted full-width text is shown back converted, so "１２" appears as "12". Blank or
        // space-only text reads as 0 instead of being refused.
        EXPECT_EQ(checked.baseTexts[0], QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(checked.figures.base.kokugo, c.units) << c.typed;
        const QString planShown = c.refused ? QStringLiteral("3.1") : QString::fromUtf8(c.shown);
        EXPECT_EQ(checked.planTexts[7], planShown) << c.typed;
        EXPECT_EQ(checked.figures.term[1].sannsuu, c.refused ? 10 : c.units) << c.typed;
        ASSERT_EQ(checked.refused.size(), c.refused ? 2u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(checked.refused[0].reason, RefusedHourBox::Reason::NoHourText);
            EXPECT_EQ(checked.refused[0].kept, 30);
            EXPECT_FALSE(checked.refused[1].isBase);
            EXPECT_EQ(checked.refused[1].index, 7);
            // The message names each box by row and column, quotes the typed text and the kept
            // value, and ends with how hours are written.
            EXPECT_EQ(refusedHourBoxesMessage(rows, checked.refused),
                      QStringLiteral(
                          "「国語 基本時数」の「%1」は時数として読めません。この欄は 10.0 のままです。\n"
                          "「算数 2学期 計画」の「%1」は時数として読めません。この欄は 3.1 のままです。\n"
                          "\n"
                          "時数は、15分を0.1、30分を0.2、45分を1で記入してください。"
                          "（例） 32.1 は45分×32＋15分の意味です。")
                          .arg(QString::fromUtf8(c.typed)));
        }
    }
}

// Boxes are taken in index order, and a box is refused if taking it would push any sum out of
// -32768..32767. 10922.1 hours (32767 units) fill the subtotal, so 社会's 0.1 (1 more unit) is
// refused.
TEST(YearPlanCheck, ValuesThatWouldOverflowAreRefusedInIndexOrder)
{
    // 国語 and 社会 together leave the subtotal; the later box keeps what it had.
    CheckedYearPlan c = checkYearPlan(baseOf({"10922.1", "0.1"}), planOf({}));
    EXPECT_EQ(c.baseTexts[0], QStringLiteral("10922.1"));
    EXPECT_EQ(c.baseTexts[1], QStringLiteral("0.0"));
    EXPECT_EQ(c.figures.base.SouJisuu, 32767);
    ASSERT_EQ(c.refused.size(), 1u);
    EXPECT_EQ(c.refused[0].reason, RefusedHourBox::Reason::OutOfRange);
    EXPECT_EQ(
        refusedHourBoxesMessage(std::vector<Field>(kPlanRowFields.begin(), kPlanRowFields.end()), c.refused),
        QStringLiteral("「社会 基本時数」の「0.1」は、合計が範囲（-32768～32767）を超えるので入れられません。"
                       "この欄は 0.0 のままです。"));

    // A base of -32768 would make the difference with an empty plan 32768.
    c = checkYearPlan(baseOf({"-10922.2"}), planOf({}));
    // -10922.2 reads as -32768, which fits, but the difference 0 - (-32768) = 32768 does not, so
    // the base box is refused.
    EXPECT_EQ(c.baseTexts[0], QStringLiteral("0.0"));

    // The terms sum into the year.
    c = checkYearPlan(baseOf({}), planOf({{0, "5000"}, {1, "5000"}, {2, "5000"}}));
    EXPECT_EQ(c.planTexts[1], QStringLiteral("5000"));
    EXPECT_EQ(c.planTexts[2], QStringLiteral("0.0"));
    EXPECT_EQ(c.figures.year.kokugo, 30000);

    // The difference year minus base leaves the range although every sum fits.
    c = checkYearPlan(baseOf({"-5000"}), planOf({{0, "6000"}}));
    EXPECT_EQ(c.baseTexts[0], QStringLiteral("-5000"));
    EXPECT_EQ(c.planTexts[0], QStringLiteral("0.0"));
    EXPECT_EQ(c.figures.difference[0], 15000);

    // A stored value that no longer fits beside the values taken before it gives way to 0.
    const std::vector<Field> rows(kPlanRowFields.begin(), kPlanRowFields.end());
    YearPlanBoxes<Units> stored{std::vector<Units>(kBaseBoxes, 0), std::vector<Units>(kPlanBoxes, 0)};
    stored.base[1] = 30000;
    YearPlanBoxes<QString> typed{std::vector<QString>(kBaseBoxes, QStringLiteral("0")),
                                 std::vector<QString>(kPlanBoxes, QStringLiteral("0"))};
    typed.base[0] = QStringLiteral("1000");
    typed.base[1] = QStringLiteral("x");
    // 1000 hours are 3000 units, and keeping the stored 30000 for the refused "x" would make
    // 33000. The box therefore falls back to 0, and keptStored turns false, which changes the
    // message to にしました.
    c = checkYearPlan(rows, typed, stored);
    EXPECT_EQ(c.baseTexts[1], QStringLiteral("0.0"));
    ASSERT_EQ(c.refused.size(), 1u);
    EXPECT_EQ(c.refused[0].kept, 0);
    EXPECT_FALSE(c.refused[0].keptStored);
    EXPECT_TRUE(
        refusedHourBoxesMessage(rows, c.refused).contains(QStringLiteral("この欄は 0.0 にしました。")));
}

// Digits type into the box, and so do the keypad point and comma. The main-keyboard comma, editing
// keys, minus, letters, space and Home reset the box, and keypad Enter counts as Enter.
TEST(YearPlanKeys, KeysAndWhereTheyMove)
{
    EXPECT_EQ(classifyBoxKey(Qt::Key_5, Qt::NoModifier), BoxKey::Typed);
    EXPECT_EQ(classifyBoxKey(Qt::Key_5, Qt::KeypadModifier), BoxKey::Typed);
    EXPECT_EQ(classifyBoxKey(Qt::Key_Period, Qt::KeypadModifier), BoxKey::Typed);
    EXPECT_EQ(classifyBoxKey(Qt::Key_Comma, Qt::KeypadModifier), BoxKey::Typed);
    EXPECT_EQ(classifyBoxKey(Qt::Key_Comma, Qt::NoModifier), BoxKey::ResetsBox);
    EXPECT_EQ(classifyBoxKey(Qt::Key_Enter, Qt::KeypadModifier), BoxKey::Enter);
    for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Minus, Qt::Key_A, Qt::Key_Space, Qt::Key_Home})
        EXPECT_EQ(classifyBoxKey(key, Qt::NoModifier), BoxKey::ResetsBox) << key;
    // Full-width digits and point, as a keyboard in full-width mode sends them, type; the minus
    // resets the box like the ASCII one.
    EXPECT_EQ(classifyBoxKey(0xFF11, Qt::NoModifier, QStringLiteral("１")), BoxKey::Typed);
    // With key code 0 the text decides, so a full-width ９ still types, while a hiragana character
    // resets the box.
    EXPECT_EQ(classifyBoxKey(0, Qt::NoModifier, QStringLiteral("９")), BoxKey::Typed);
    EXPECT_EQ(classifyBoxKey(0xFF0E, Qt::NoModifier, QStringLiteral("．")), BoxKey::Typed);
    EXPECT_EQ(classifyBoxKey(0xFF0D, Qt::NoModifier, QStringLiteral("－")), BoxKey::ResetsBox);
    EXPECT_EQ(classifyBoxKey(0x3042, Qt::NoModifier, QStringLiteral("あ")), BoxKey::ResetsBox);
    // Shift, Control, Tab and Backtab are Ignored, so they neither type into the box nor reset it.
    for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Tab, Qt::Key_Backtab})
        EXPECT_EQ(classifyBoxKey(key, Qt::NoModifier), BoxKey::Ignored) << key;

    // base and plan give the box reached from "from" by the key, with -1 for no move. Plan boxes
    // run three per row and wrap: Up goes 0→48 and 2→50, Down goes 49→1 and 48→0, Right goes 50→0,
    // and Left goes 0→50. Enter moves like Right, and Typed does not move.
    const struct {
        int from;
        BoxKey key;
        int base;
        int plan;
    } moves[] = {
        {0, BoxKey::Left, 16, 50}, {0, BoxKey::Up, 16, 48},    {1, BoxKey::Up, 0, 49},
        {49, BoxKey::Down, -1, 1}, {16, BoxKey::Right, 0, 17}, {16, BoxKey::Enter, 0, 17},
        {16, BoxKey::Down, 0, 19}, {50, BoxKey::Right, -1, 0}, {48, BoxKey::Down, -1, 0},
        {2, BoxKey::Up, 1, 50},    {5, BoxKey::Typed, -1, -1},
    };
    for (const auto& m : moves) {
        // The base move is checked only when "from" is a base box. For base boxes, Left and Up
        // from 0 go to 16, and Down and Right from 16 go to 0.
        if (m.from < kBaseBoxes) {
            EXPECT_EQ(baseBoxAfter(m.from, m.key), m.base) << m.from;
        }
        EXPECT_EQ(planBoxAfter(m.from, m.key), m.plan) << m.from;
    }
}

TEST(DaysOff, AddingAndRemovingKeepsTheListInOrder)
{
    AppState state;
    // InitPlanDefaults starts with 14 holiday entries, so three additions bring the count to 17.
    InitPlanDefaults(state);
    const QDate a(2001, 6, 15), b(2001, 9, 10), c(2002, 2, 5);
    for (const QDate d : {a, b, c})
        EXPECT_EQ(addDayOff(state, d), AddDayOff::Added);
    EXPECT_EQ(state.intHolidayCount, 17);
    // Removing b closes the gap: c moves from slot 16 to slot 15 together with its day of year.
    EXPECT_TRUE(removeDayOff(state, b));
    EXPECT_EQ(state.intHolidayCount, 16);
    EXPECT_EQ(state.dateHoliday[15], c);
    EXPECT_EQ(state.intHoliday[15], DayOfYear(c));
    EXPECT_EQ(state.dateHoliday[16], zeroDate()) << "the freed slot looks unused again";
    // Removing a date that is no longer in the list reports false and changes nothing.
    EXPECT_FALSE(removeDayOff(state, b));

    // Entries 0 to 13 are the national holidays; only added days are removed.
    state.intHoliday[3] = DayOfYear(QDate(2001, 5, 5));
    EXPECT_FALSE(removeDayOff(state, QDate(2001, 5, 5)));
}

TEST(DaysOff, RegisteredDaysAndAFullListAreRefused)
{
    AppState state;
    InitPlanDefaults(state);
    auto day = std::make_unique<RivoDayTime>();
    day->dateThisDay = QDate(2002, 1, 22);
    day->intThisDay = DayOfYear(day->dateThisDay);
    day->boolWorkDay = true;
    state.objDayChain->appendDay(std::move(day));
    // addDayOff refuses a date that the day chain already holds as a day, and the count stays at
    // 14.
    EXPECT_EQ(addDayOff(state, QDate(2002, 1, 22)), AddDayOff::Registered);
    EXPECT_EQ(state.intHolidayCount, 14);

    // With the count forced one short of kMaxHolidayCount, one more addition fills the list, and
    // the next is ListFull and changes nothing.
    state.intHolidayCount = kMaxHolidayCount - 1;
    EXPECT_EQ(addDayOff(state, QDate(2001, 10, 1)), AddDayOff::Added);
    EXPECT_EQ(state.intHolidayCount, kMaxHolidayCount);
    EXPECT_EQ(addDayOff(state, QDate(2001, 10, 2)), AddDayOff::ListFull);
    EXPECT_EQ(state.intHolidayCount, kMaxHolidayCount);
    EXPECT_EQ(state.dateHoliday[kHolidaySlots - 1], zeroDate()) << "the last slot stays free";
}

TEST(WizardTexts, ComposedLabels)
{
    // Term numbers and period headings use full-width digits, and term 0 means the whole year.
    EXPECT_EQ(schoolDaysLabel(1, 71), QStringLiteral("１学期の授業日数　71日"));
    EXPECT_EQ(schoolDaysLabel(3, 0), QStringLiteral("３学期の授業日数　0日"));
    EXPECT_EQ(schoolDaysLabel(0, 203), QStringLiteral("年間の授業日数　203日"));
    // Weekly hours are converted from units, so 15 becomes 5.0 and 4 becomes 1.1. The subject name
    // is padded with full-width spaces: two after 国語 and one after クラブ.
    EXPECT_EQ(weekTimeLabel(1, 15), QStringLiteral("国語　　5.0 時間"));
    EXPECT_EQ(weekTimeLabel(12, 4), QStringLiteral("クラブ　1.1 時間"));
    // Day 0 is 月曜 and day 5 is 土曜, and period 0 is named like any other period.
    EXPECT_EQ(periodName(0, 2), QStringLiteral("月曜 2時限"));
    EXPECT_EQ(periodName(5, 0), QStringLiteral("土曜 0時限"));
    EXPECT_EQ(periodHeading(6), QStringLiteral("６"));
}
