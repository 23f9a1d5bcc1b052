#include "planfile/planwriter.h"

#include "core/mirteerror.h"
#include "core/subjects.h"
#include "core/zerodate.h"
#include "planfile/codepage.h"
#include "planfile/codepagetext.h"
#include "planfile/planextension.h"
#include "planfile/planformat.h"
#include "planfile/plansections.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

QString codePoint(char32_t c)
{
    return u"U+"_s + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0');
}

bool isAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

class PlanText {
public:
    explicit PlanText(const QString& fileName) : m_file(fileName) {}

    void line(const QString& value)
    {
        m_text += value;
        m_text += u"\r\n"_s;
        ++m_lines;
    }

    // A text value; `what` names it if it cannot be stored, after the date of its day if it has one
    // (the name is only put together for a message).
    void text(const QString& value, const QString& what, const QDate& day = {}, qsizetype longest = -1)
    {
        // The reader refuses a longer text: a file that holds one could not be opened again.
        check(value, what, day, longest);
        line(value);
    }

    // A text written as part of another line (an extension value): refused as its own field would be.
    void check(const QString& value, const QString& what, const QDate& day = {}, qsizetype longest = -1)
    {
        if (longest >= 0 && value.size() > longest)
            fail(u"%1が長すぎます（%2文字。%3文字までです）。"_s.arg(name(what, day))
                     .arg(value.size())
                     .arg(longest));
        for (QChar c : value)
            if (c == u'\n' || c == u'\r')
                fail(u"%1に改行が含まれています。改行は保存できません。"_s.arg(name(what, day)));
        if (!isAscii(value)) // ASCII is the same in the code page
            m_checked.push_back({value, what, day});
    }

    // Where the extension begins: the basic layout's bound holds for the lines before it.
    void beginExtension() { m_basicLines = m_lines; }

    void number(int value) { line(smallNumberText(value)); }

    // Month and day; an unset date is stored as the zero date, 30 December.
    void date(const QDate& date)
    {
        const QDate stored = date.isValid() ? date : zeroDate();
        number(stored.month());
        number(stored.day());
    }

    void fieldBlock(const UnitCounts& counts)
    {
        for (Field f : kFileOrder)
            line(unitCountText(counts[f]));
    }

    QByteArray bytes() const
    {
        // A file the reader would refuse is not written at all.
        const int basic = m_basicLines < 0 ? m_lines : m_basicLines;
        if (basic > kMaxPlanFileLines)
            fail(u"記録が多すぎて保存できません（%1行。計画ファイルは %2 行までです）。"_s.arg(basic).arg(
                kMaxPlanFileLines));
        if (m_lines - basic > kMaxExtensionLines)
            fail(u"授業の内容や週の記録が多すぎて保存できません（拡張が%1行。%2 行までです）。"_s
                     .arg(m_lines - basic)
                     .arg(kMaxExtensionLines));
        // The whole text in one pass; only when it does not come back whole is the field looked for.
        if (std::optional<QByteArray> out = encodeCodePage(m_text))
            return *std::move(out);
        // Every field and every character at once, so one correction makes the plan savable.
        QStringList problems;
        for (const Checked& c : m_checked) {
            const QStringList outside = charactersOutsideCodePage(c.value);
            if (!outside.isEmpty())
                problems << u"%1の%2はシフトJIS（CP932）にない文字なので保存できません。"_s.arg(
                                name(c.what, c.day), listed(outside)) +
                                hint(outside);
        }
        if (!problems.isEmpty()) {
            constexpr qsizetype kShownAtMost = 10;
            const qsizetype more = problems.size() - kShownAtMost;
            if (more > 0) {
                problems.resize(kShownAtMost);
                problems << u"ほかに %1 か所あります。"_s.arg(more);
            }
            fail(problems.join(u'\n'));
        }
        fail(u"シフトJIS（CP932）に変換できませんでした。"_s);
    }

    [[noreturn]] void fail(const QString& message) const { throw PlanFileError(m_file, 0, message); }

private:
    struct Checked {
        QString value;
        QString what;
        QDate day;
    };

    static QString name(const QString& what, const QDate& day)
    {
        return day.isValid() ? day.toString(u"yyyy/M/d"_s) + u" の"_s + what : what;
    }

    // 「〜」（U+301C）、「🎒」（U+1F392）
    static QString listed(const QStringList& characters)
    {
        QStringList named;
        for (const QString& c : characters)
            named << u"「%1」（%2）"_s.arg(c, codePoint(c.toUcs4().value(0)));
        return named.join(u'、');
    }

    // The forms the code page has, for the characters that are known look-alikes.
    static QString hint(const QStringList& characters)
    {
        QStringList fixes;
        QString alikeForm;
        for (const QString& c : characters) {
            if (const char32_t alike = codePageLookAlike(c.toUcs4().value(0))) {
                alikeForm = QString::fromUcs4(&alike, 1);
                fixes << u"「%1」は「%2」に"_s.arg(c, alikeForm);
            }
        }
        if (fixes.isEmpty())
            return {};
        if (characters.size() == 1) // the one character needs no naming again
            return u"「%1」に直すと保存できます。"_s.arg(alikeForm);
        return fixes.join(u'、') + u"直すと保存できます。"_s;
    }

    QString m_file;
    QString m_text;
    int m_lines = 0;
    int m_basicLines = -1; // the lines before the extension; -1 while there is none
    std::vector<Checked> m_checked;
};

} // namespace

QByteArray serializePlan(const Plan& s, const QString& fileName)
{
    if (s.intHolidayCount < 0 || s.intHolidayCount > kMaxHolidayCount)
        throw PlanFileError(
            fileName, 0,
            u"休日の数 %1 は 0～%2 の範囲にありません。"_s.arg(s.intHolidayCount).arg(kMaxHolidayCount));

    PlanText out(fileName);
    for (int d = 0; d < 6; ++d)
        out.text(s.strTimeCredit[static_cast<std::size_t>(d)], weekdayName(d).toString() + u"の時限の長さ"_s);
    out.number(s.intYear);
    out.number(s.intGrade);
    out.text(s.strClass, u"学級"_s, {}, kMaxClassLength);
    out.text(s.strTeacher, u"担任"_s, {}, kMaxTeacherLength);
    for (QDate Plan::*date : kCalendarDates)
        out.date(s.*date);
    out.line(BoolToText(s.boolSat2nd4thOff));
    out.line(BoolToText(s.boolSatAllOff));
    out.number(s.intHolidayCount);
    for (int i = 0; i <= s.intHolidayCount; ++i)
        out.date(s.dateHoliday[static_cast<std::size_t>(i)]);

    static const UnitCounts kNone;
    out.fieldBlock(s.objYearBase ? *s.objYearBase : kNone);

    // Always six lines and three blocks, so the day blocks behind them stay where the reader
    // looks for them.
    const RivoDayTime* weekday = s.objWeekTimetable ? s.objWeekTimetable->objFirstDay : nullptr;
    for (int d = 0; d < 6; ++d) {
        out.text(weekday ? weekday->strSubject : QString(), u"週時間割の"_s + weekdayName(d).toString());
        if (weekday)
            weekday = weekday->objNextDay.get();
    }
    for (const RivoSeasonTotal* term :
         s.objYearPlan ? s.objYearPlan->terms() : std::array<RivoSeasonTotal*, 3>{})
        out.fieldBlock(term ? static_cast<const UnitCounts&>(*term) : kNone);

    // Withdrawn days are stored too: their records stay in the list.
    if (s.objDayChain) {
        for (const RivoDayTime* day = s.objDayChain->objNextDay.get(); day; day = day->objNextDay.get()) {
            out.date(day->dateThisDay);
            out.text(day->strSubject, u"教科"_s, day->dateThisDay);
            out.text(day->strComment, u"行事"_s, day->dateThisDay, kMaxEventLength);
            out.line(BoolToText(day->boolNowPlanning));
        }
    }

    // The plan book's texts are checked by what they are, before they become extension lines.
    if (s.objDayChain)
        for (const RivoDayTime* day = s.objDayChain->objNextDay.get(); day; day = day->objNextDay.get())
            for (std::size_t p = 0; p < day->strContent.size(); ++p)
                out.check(periodContentText(day->strUnit[p], day->strContent[p]), u"%1時限の内容"_s.arg(p),
                          day->dateThisDay, kMaxContentLength);
    for (const auto& [field, units] : s.objUnitPlan)
        for (const TeachingUnit& unit : units)
            out.check(unit.strName, fieldLabel(field) + u"の単元名"_s, {}, kMaxUnitNameLength);
    for (const auto& [monday, notes] : s.objWeekNotes) {
        out.check(notes.strAim, u"週の今週のねらい"_s, monday, kMaxWeekNoteLength);
        out.check(notes.strReflection, u"週の反省"_s, monday, kMaxWeekNoteLength);
    }

    // Only a plan with content the basic layout has no place for gets the extension.
    out.beginExtension();
    for (const QString& line : extensionLines(planSections(s), fileName))
        out.line(line);
    return out.bytes();
}
