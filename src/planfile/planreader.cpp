#include "planfile/planreader.h"

#include "calendar/dates.h"
#include "calendar/schoolday.h"
#include "core/catalogue.h"
#include "core/mirteerror.h"
#include "core/subjects.h"
#include "planfile/codepage.h"
#include "planfile/codepagetext.h"
#include "planfile/planextension.h"
#include "planfile/planformat.h"
#include "planfile/plansections.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The names the twelve calendar dates have in messages, in file order.
const char16_t* const kCalendarDateNames[12] = {
    u"春休み（年度始め）の始まり",
    u"春休み（年度始め）の終わり",
    u"夏休みの始まり",
    u"夏休みの終わり",
    u"冬休みの始まり",
    u"冬休みの終わり",
    u"春休み（年度末）の始まり",
    u"春休み（年度末）の終わり",
    u"秋分の日",
    u"体育の日",
    u"成人の日",
    u"春分の日",
};

// A line quoted in a message; a long one is shortened so the message stays readable.
QString quoted(const QString& text)
{
    constexpr qsizetype kShown = 20;
    return u"「"_s + (text.size() > kShown ? text.left(kShown) + u"…"_s : text) + u"」"_s;
}

// What a line holds, for messages; the text is only put together when a message is shown.
struct LineName {
    LineName(QStringView what, QStringView suffix = {}, int entry = 0)
        : what(what), suffix(suffix), entry(entry)
    {
    }

    QStringView what;
    QStringView suffix;
    int entry = 0;              // a holiday entry's number (from 1), 0 for none
    std::optional<Field> field; // a field of a field block

    LineName with(QStringView more) const
    {
        LineName n = *this;
        n.suffix = more;
        return n;
    }
    QString text() const
    {
        QString t = what.toString();
        if (entry > 0)
            t += u' ' + QString::number(entry);
        if (field)
            t += fieldLabel(*field);
        return t.append(suffix);
    }
};

// Lines 1–7 (six lines of period-length digits, then the year) are what every plan file starts
// with; a file that fails there is some other file, and is called so.
constexpr int kSignatureLines = 7;

QString notAPlanFile(const QString& detail)
{
    return u"計画ファイルではありません。"_s + detail;
}

[[noreturn]] void failAt(const QString& file, int line, const QString& message)
{
    throw PlanFileError(file, line, line >= 1 && line <= kSignatureLines ? notAPlanFile(message) : message);
}

// The lines of a file as bytes, before they are decoded: the size rules, NUL bytes and stray CRs
// are checked here. Every fault names its 1-based line.
class RawLines {
public:
    RawLines(const QByteArray& bytes, const QString& fileName) : m_file(fileName)
    {
        if (bytes.isEmpty())
            failAt(m_file, 1, u"ファイルが空です。"_s);
        // Count first, so an oversized file is refused before anything is looked at or decoded, and
        // every later fault lies on a line the file may have.
        qsizetype count = bytes.count('\n');
        if (!bytes.endsWith('\n'))
            ++count;
        // The basic layout ends where a line begins with "#" (the extension's marker: no line of the
        // basic layout begins so, and "#" is no byte inside a character); each part has its own bound.
        qsizetype basic = count;
        if (bytes.startsWith('#'))
            basic = 0;
        else if (const qsizetype marker = bytes.indexOf("\n#"); marker >= 0)
            basic = bytes.left(marker).count('\n') + 1;
        if (basic > kMaxPlanFileLines)
            failAt(m_file, kMaxPlanFileLines + 1,
                   u"行数が多すぎます（%1行）。計画ファイルは %2 行までです。"_s.arg(basic).arg(
                       kMaxPlanFileLines));
        if (count - basic > kMaxExtensionLines)
            failAt(m_file, static_cast<int>(basic) + kMaxExtensionLines + 1,
                   u"拡張の行数が多すぎます（%1行）。拡張は %2 行までです。"_s.arg(count - basic)
                       .arg(kMaxExtensionLines));
        // No text of a plan holds a NUL byte: a picture, a program or a word processor's file does.
        if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
            throw PlanFileError(m_file, static_cast<int>(bytes.left(nul).count('\n')) + 1,
                                notAPlanFile(u"文字ではないバイト（0x00）があります。"_s));

        QByteArrayView all(bytes);
        // A byte-order mark says UTF-8, whatever the rest holds.
        m_byteOrderMark = all.startsWith("\xEF\xBB\xBF");
        if (m_byteOrderMark)
            all = all.sliced(3);
        // Neither CP932 nor UTF-8 uses LF or CR inside a character, so the lines can be cut apart
        // before they are decoded. The final line end closes the last line and starts none.
        m_lines.reserve(count);
        qsizetype start = 0;
        while (start < all.size()) {
            qsizetype end = all.indexOf('\n', start);
            if (end < 0)
                end = all.size();
            QByteArrayView raw = all.sliced(start, end - start);
            if (raw.endsWith('\r'))
                raw.chop(1);
            if (raw.contains('\r'))
                failAt(m_file, static_cast<int>(m_lines.size()) + 1,
                       u"行の途中に改行文字（CR）があります。"_s);
            m_lines.push_back(raw);
            start = end + 1;
        }
        m_utf8 = QUtf8StringView(all.data(), all.size()).isValidUtf8();
        m_ascii =
            std::all_of(all.begin(), all.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }

    const QString& file() const { return m_file; }
    const std::vector<QByteArrayView>& lines() const { return m_lines; }
    bool hasByteOrderMark() const { return m_byteOrderMark; }
    bool isValidUtf8() const { return m_utf8; }
    bool isAscii() const { return m_ascii; }
    // The first line that holds a byte beyond ASCII, from 1; 0 for none.
    int firstLineBeyondAscii() const
    {
        for (std::size_t i = 0; i < m_lines.size(); ++i)
            if (std::any_of(m_lines[i].begin(), m_lines[i].end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                return static_cast<int>(i) + 1;
        return 0;
    }

private:
    QString m_file;
    std::vector<QByteArrayView> m_lines;
    bool m_byteOrderMark = false;
    bool m_utf8 = false;
    bool m_ascii = true;
};

enum class Encoding { CodePage, Utf8 };

// The lines of a file and a cursor over them. Every fault names its 1-based line.
class PlanLines {
public:
    PlanLines(const RawLines& raw, Encoding encoding) : m_file(raw.file()) { decode(raw, encoding); }

    qsizetype count() const { return m_lines.size(); }
    qsizetype remaining() const { return m_lines.size() - m_next; }
    // The line number the next read takes.
    int nextLine() const { return static_cast<int>(m_next) + 1; }
    // The next line, not taken; only while lines remain.
    const QString& peek() const { return m_lines.at(m_next); }

    // Everything from the next line on is the extension.
    std::vector<ExtensionSection> extension(const std::function<bool(QStringView)>& isKnownSection)
    {
        auto sections = readExtension(m_lines, m_next, m_file, isKnownSection);
        m_next = m_lines.size();
        return sections;
    }

    [[noreturn]] void fail(int line, const QString& message) const { failAt(m_file, line, message); }

    const QString& text(const LineName& name)
    {
        if (m_next >= m_lines.size())
            fail(nextLine(), u"ファイルが途中で終わっています（%1がありません）。"_s.arg(name.text()));
        return m_lines[m_next++];
    }

    std::int16_t number(const LineName& name)
    {
        const int line = nextLine();
        const QString& line_text = text(name);
        std::int16_t value = 0;
        switch (parseNumber(line_text, value)) {
        case NumberFault::None: return value;
        case NumberFault::NotANumber:
            fail(line, u"%1%2は数値として読めません。"_s.arg(name.text(), quoted(line_text)));
        case NumberFault::OutOfRange:
            fail(line, u"%1%2は範囲（-32768～32767）を超えています。"_s.arg(name.text(), quoted(line_text)));
        }
        return value;
    }

    // A number that must also lie within [low, high].
    std::int16_t bounded(const LineName& name, int low, int high)
    {
        const int line = nextLine();
        const std::int16_t value = number(name);
        if (value < low || value > high)
            fail(line,
                 u"%1「%2」は %3～%4 の範囲にありません。"_s.arg(name.text()).arg(value).arg(low).arg(high));
        return value;
    }

    // A text of at most `longest` characters.
    const QString& text(const LineName& name, int longest)
    {
        const int line = nextLine();
        const QString& value = text(name);
        if (value.size() > longest)
            fail(line, u"%1%2は長すぎます（%3文字。%4文字までです）。"_s.arg(name.text(), quoted(value))
                           .arg(value.size())
                           .arg(longest));
        return value;
    }

    bool flag(const LineName& name) { return TextToBool(text(name)); }

    // Month line, then day line, in the school year that starts in April of `year`.
    QDate date(int year, const LineName& name)
    {
        const std::int16_t month = bounded(name.with(u"の月"), 1, 12);
        const int dayLine = nextLine();
        const std::int16_t day = number(name.with(u"の日"));
        try {
            return SchoolYearDate(year, month, day);
        } catch (const ConversionError&) {
            fail(dayLine, u"%1「%2月%3日」は日付になりません。"_s.arg(name.text()).arg(month).arg(day));
        }
    }

    void fieldBlock(UnitCounts& counts, LineName name)
    {
        for (Field f : kFileOrder) {
            name.field = f;
            counts[f] = number(name);
        }
    }

private:
    void decode(const RawLines& raw, Encoding encoding)
    {
        m_lines.reserve(static_cast<qsizetype>(raw.lines().size()));
        for (QByteArrayView bytes : raw.lines()) {
            const int line = static_cast<int>(m_lines.size()) + 1;
            if (encoding == Encoding::CodePage) {
                std::optional<QString> text = decodeCodePage(bytes);
                if (!text)
                    fail(line, u"シフトJIS（CP932）の文字として読めないバイトがあります。"_s);
                m_lines.append(*std::move(text));
                continue;
            }
            if (!QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8())
                fail(line, u"UTF-8 の文字として読めないバイトがあります。"_s);
            m_lines.append(QString::fromUtf8(bytes));
        }
    }

public:
    // Lines read from UTF-8 must still fit the code page the plan is saved in.
    void requireCodePage() const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i)
            if (const QStringList outside = charactersOutsideCodePage(m_lines[i]); !outside.isEmpty())
                fail(static_cast<int>(i) + 1, u"%1はシフトJIS（CP932）にない文字なので読み込めません。"_s.arg(
                                                  quotedCharacter(outside.first())));
    }

private:
    QString m_file;
    QStringList m_lines;
    qsizetype m_next = 0;
};

// Where a field block's field stands in it, from 0.
int fileIndex(Field field)
{
    return static_cast<int>(std::find(kFileOrder.begin(), kFileOrder.end(), field) - kFileOrder.begin());
}

// The term value that takes a sum of the plan year out of 16 bits, for the message and its line.
struct PlanOverflow {
    int term = -1; // 0–2; -1 when no single value can be named
    Field value = Field::kokugo;
    QString message;
};

PlanOverflow planYearOverflow(const std::array<RivoSeasonTotal*, 3>& terms)
{
    auto outOfRange = [](long long sum) { return sum < -32768 || sum > 32767; };
    auto found = [&](int term, Field field, const QString& sumName) {
        const QString value = u"%1学期の計画の%2「%3」"_s.arg(term + 1)
                                  .arg(fieldLabel(field))
                                  .arg((*terms[static_cast<std::size_t>(term)])[field]);
        return PlanOverflow{term, field,
                            u"%1で、年間計画の%2が範囲（-32768～32767）を超えます。"_s.arg(value, sumName)};
    };

    // A subject's year: its three term values, added in term order.
    std::array<long long, kFieldSlots> year{};
    std::array<int, kFieldSlots> lastTerm{}; // the last term that adds something to the subject
    for (Field f : kSubjectFields) {
        const auto i = static_cast<std::size_t>(f);
        for (int t = 0; t < 3; ++t) {
            const std::int16_t v = (*terms[static_cast<std::size_t>(t)])[f];
            year[i] += v;
            if (v != 0)
                lastTerm[i] = t;
            if (outOfRange(year[i]))
                return found(t, f, u"%1（3学期の合計）"_s.arg(fieldLabel(f)));
        }
    }
    // A subtotal of the year, its subjects added in the order of the formula.
    for (const SubtotalRule& rule : kSubtotalRules) {
        long long sum = 0;
        for (Field f : subtotalSubjects(rule.subtotal)) {
            sum += year[static_cast<std::size_t>(f)];
            if (outOfRange(sum))
                return found(lastTerm[static_cast<std::size_t>(f)], f, fieldLabel(rule.subtotal));
        }
    }
    return {-1, Field::kokugo, u"年間計画（3学期の合計）が範囲（-32768～32767）を超えます。"_s};
}

} // namespace

namespace {

// Whether the weekly timetable and the recorded days hold subjects, and nothing but initials and
// empty periods: what the subject lines of every plan this program writes look like.
bool holdsSubjectInitials(const Plan& plan)
{
    const Catalogue& every = catalogueOf(kMaxPlanYear); // the latest catalogue has every initial
    bool any = false;
    auto initialsOnly = [&](const RivoDayTime* day) {
        for (; day; day = day->objNextDay.get()) {
            any = any || !day->strSubject.isEmpty();
            for (QChar c : day->strSubject)
                if (c != kEmptyPeriod && !every.fieldOfInitial(c))
                    return false;
        }
        return true;
    };
    return initialsOnly(plan.objWeekTimetable->objFirstDay) &&
           initialsOnly(plan.objDayChain->objNextDay.get()) && any;
}

Plan parsePlan(PlanLines& in, const QString& fileName);

Plan parsePlan(const RawLines& raw, Encoding encoding)
{
    PlanLines in(raw, encoding);
    Plan plan = parsePlan(in, raw.file());
    if (encoding == Encoding::Utf8)
        in.requireCodePage();
    return plan;
}

bool decodesAsCodePage(const RawLines& raw)
{
    return std::all_of(raw.lines().begin(), raw.lines().end(),
                       [](QByteArrayView line) { return decodeCodePage(line).has_value(); });
}

} // namespace

// Plan files are CP932, but one saved again by a text editor is often UTF-8. The two are told apart
// by what the bytes can be:
// - A byte-order mark is UTF-8's own.
// - Bytes that are no UTF-8 are CP932 (or no text at all, which its decoder then finds).
// - Valid UTF-8 beyond ASCII is rare for CP932: every kana, every common kanji, every subject initial
//   and the empty period begin with a byte 0x81–0x9F, which never begins a UTF-8 character. So UTF-8
//   that is no CP932 is UTF-8.
// - Bytes that are both (UTF-8 names such as 佐藤 read as CP932 菴占陸) are UTF-8 when that reading
//   gives subject lines of initials, as every plan with a timetable or a recorded day has: in CP932
//   those lines would not be UTF-8 at all. Without such lines the file is refused rather than guessed.
Plan readPlan(const QByteArray& bytes, const QString& fileName)
{
    const RawLines raw(bytes, fileName);
    if (raw.hasByteOrderMark())
        return parsePlan(raw, Encoding::Utf8);
    if (raw.isAscii() || !raw.isValidUtf8())
        return parsePlan(raw, Encoding::CodePage);
    if (!decodesAsCodePage(raw))
        return parsePlan(raw, Encoding::Utf8);

    PlanLines asUtf8(raw, Encoding::Utf8);
    Plan plan = parsePlan(asUtf8, fileName);
    if (holdsSubjectInitials(plan)) {
        asUtf8.requireCodePage();
        return plan;
    }
    const int line = raw.firstLineBeyondAscii();
    const QByteArrayView text = raw.lines()[static_cast<std::size_t>(line - 1)];
    failAt(
        fileName, line,
        u"この行はシフトJIS（CP932）なら%1、UTF-8 なら%2と読めて、どちらで書かれたファイルか決められません。"
        u"テキストエディターで保存したファイルなら、文字コードをシフトJIS（CP932）にして保存し直してください。"_s
            .arg(quoted(*decodeCodePage(text)), quoted(QString::fromUtf8(text))));
}

namespace {

Plan parsePlan(PlanLines& in, const QString& fileName)
{
    Plan plan;

    for (int d = 0; d < 6; ++d) {
        const int line = in.nextLine();
        const LineName name{weekdayName(d), u"の時限の長さ"};
        const QString& lengths = in.text(name);
        if (!std::all_of(lengths.begin(), lengths.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            in.fail(line, u"%1%2は数字の並びではありません。"_s.arg(name.text(), quoted(lengths)));
        plan.strTimeCredit[static_cast<std::size_t>(d)] = lengths;
    }
    plan.intYear = in.bounded({u"年度"}, kMinPlanYear, kMaxPlanYear);
    // A grade the wizard does not offer is taken as not chosen yet, as the wizard itself shows it.
    plan.intGrade = in.number({u"学年"});
    if (plan.intGrade < 0 || plan.intGrade > 6)
        plan.intGrade = 0;
    plan.strClass = in.text({u"学級"}, kMaxClassLength);
    plan.strTeacher = in.text({u"担任"}, kMaxTeacherLength);
    for (std::size_t i = 0; i < kCalendarDates.size(); ++i)
        plan.*kCalendarDates[i] = in.date(plan.intYear, {kCalendarDateNames[i]});
    plan.boolSat2nd4thOff = in.flag({u"隔週土曜日休み"});
    plan.boolSatAllOff = in.flag({u"完全週休２日"});

    // The file holds one pair more than the count: the slot after the last day off.
    plan.intHolidayCount = in.bounded({u"休日の数"}, 0, kMaxHolidayCount);
    for (int i = 0; i <= plan.intHolidayCount; ++i)
        plan.dateHoliday[static_cast<std::size_t>(i)] = in.date(plan.intYear, {u"休日", {}, i + 1});

    in.fieldBlock(*plan.objYearBase, {u"基本時数の"});

    const int timetableLine = in.nextLine();
    RivoDayTime* weekday = plan.objWeekTimetable->ownedDays.get();
    for (int d = 0; d < 6; ++d, weekday = weekday->objNextDay.get())
        weekday->strSubject = in.text({u"週時間割の", weekdayName(d)});

    const int planLine = in.nextLine();
    static const char16_t* const kTermNames[3] = {u"1学期の計画の", u"2学期の計画の", u"3学期の計画の"};
    const auto terms = plan.objYearPlan->terms();
    for (std::size_t t = 0; t < terms.size(); ++t)
        in.fieldBlock(*terms[t], {kTermNames[t]});

    // Files are in date order, so a day normally goes to the end; only one out of order, or a
    // second block of a date (which replaces the first), takes the list's own insertion.
    RivoDayTime* last = nullptr;
    static const char16_t* const kDayLineNames[kDayBlockLines] = {u"日の記録の日付の月",
                                                                  u"日の記録の日付の日", u"日の記録の教科",
                                                                  u"日の記録の行事", u"日の記録の取消"};
    std::vector<ExtensionSection> extension;
    PlanTail tail;
    while (in.remaining() > 0) {
        if (beginsExtension(in.peek())) {
            tail.afterDays = in.nextLine();
            extension = in.extension(isPlanSection);
            tail.endLine = static_cast<int>(in.count()); // nothing may follow the end
            break;
        }
        if (const auto present = static_cast<int>(in.remaining()); present < kDayBlockLines)
            in.fail(in.nextLine() + present,
                    u"日の記録が途中で終わっています（%1行のうち%2行しかなく、%3の行がありません）。"_s
                        .arg(kDayBlockLines)
                        .arg(present)
                        .arg(QString::fromUtf16(kDayLineNames[present])));
        // The block's lines in file order, so that an error names the right line.
        const QDate date = in.date(plan.intYear, {u"日の記録の日付"});
        const QString subjects = in.text({kDayLineNames[2]});
        const QString comment = in.text({kDayLineNames[3]}, kMaxEventLength);
        const bool cancelled = in.flag({kDayLineNames[4]});
        auto day = makeRecordedDay(date, subjects, comment, cancelled);
        if (!last || day->dateThisDay > last->dateThisDay) {
            RivoDayTime* added = day.get();
            (last ? last->objNextDay : plan.objDayChain->objNextDay) = std::move(day);
            last = added;
        } else {
            // A second block for the last day replaces that record, which then is the new last one.
            const bool replacesLast = day->dateThisDay == last->dateThisDay;
            RivoDayTime* added = day.get();
            plan.objDayChain->appendDay(std::move(day));
            if (replacesLast)
                last = added;
        }
    }

    if (tail.afterDays == 0)
        tail.afterDays = in.nextLine();
    for (const ExtensionSection& section : extension)
        applyPlanSection(plan, section, fileName);
    checkPlanSections(plan, extension, tail, fileName);

    // Sums the file cannot hold as unit counts make it a bad file, not a plan that fails later.
    try {
        weekTimetableTotals(plan);
    } catch (const OverflowError&) {
        in.fail(timetableLine, u"週時間割の時数が範囲（-32768～32767）を超えます。"_s);
    }
    for (int t = 1; t < timetableCount(plan); ++t) {
        try {
            weekTimetableTotals(plan, t);
        } catch (const OverflowError&) {
            const auto section =
                std::find_if(extension.begin(), extension.end(),
                             [](const ExtensionSection& e) { return e.name == u"timetables"; });
            in.fail(section->firstLine + (t - 1) * 8 + 2,
                    u"%1からの週時間割の時数が範囲（-32768～32767）を超えます。"_s.arg(
                        timetableStart(plan, t).toString(u"M月d日"_s)));
        }
    }
    try {
        calculate(*plan.objYearPlan);
    } catch (const OverflowError&) {
        const PlanOverflow at = planYearOverflow(terms);
        int line = at.term < 0 ? planLine : planLine + at.term * kFieldBlockLines + fileIndex(at.value);
        // A later subject's term values stand in its extension section, after its base hours.
        for (const ExtensionSection& section : extension)
            if (at.term >= 0 && section.name == fieldName(at.value))
                line = section.firstLine + 1 + at.term;
        in.fail(line, at.message);
    }
    return plan;
}

} // namespace
