/*
 * Reads and checks the hour boxes of the annual plan page and works out the figures the page
 * shows. Typed text is normalized by plainHourText, checked by isValidHourBox and converted by
 * TextToUnits through hourBoxUnits. checkYearPlan takes the boxes one at a time, base boxes first,
 * and accepts a value only while figuresOf can still compute every sum without an OverflowError;
 * otherwise it falls back to the stored value or 0. refusedHourBoxesMessage turns the refusals
 * into text, and classifyBoxKey with the two BoxAfter functions decides what a key does and where
 * the focus goes.
 */
#include "ui/wizard/yearplanboxes.h"

#include "core/mirteerror.h"
#include "core/plandefaults.h"
#include "core/units.h"
#include "totals/projection.h"
#include "totals/yeartotals.h"

#include <QLocale>
#include <QStringList>

// Row order of the plan grid; entry r pairs with kPlanRowCaptions[r].
const std::array<Field, kPlanRows> kPlanRowFields = {
    Field::kokugo,   Field::syakai,   Field::sannsuu,      Field::rika,
    Field::seikatsu, Field::onngaku,  Field::zukou,        Field::katei,
    Field::taiiku,   Field::sougou,   Field::doutoku,      Field::gakkyuukatsudou,
    Field::kurabu,   Field::jidoukai, Field::gakkougyouji, Field::uchikiri,
    Field::yobi,
};

const std::array<QString, kPlanRows> kPlanRowCaptions = {
    QStringLiteral("国語"), QStringLiteral("社会"),   QStringLiteral("算数"), QStringLiteral("理科"),
    QStringLiteral("生活"), QStringLiteral("音楽"),   QStringLiteral("図工"), QStringLiteral("家庭"),
    QStringLiteral("体育"), QStringLiteral("総合"),   QStringLiteral("道徳"), QStringLiteral("学活"),
    QStringLiteral("ｸﾗﾌﾞ"), QStringLiteral("児童会"), QStringLiteral("行事"), QStringLiteral("打切"),
    QStringLiteral("予備"),
};

QString plainHourText(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        const char16_t u = c.unicode();
        // Example: "３２．１" becomes "32.1". ASCII text passes through unchanged.
        if (u >= u'０' && u <= u'９')
            c = QChar(char16_t(u'0' + (u - u'０')));
        else if (u == u'．')
            c = u'.';
        else if (u == u'－' || u == u'−')
            c = u'-';
        else if (u == u'＋')
            c = u'+';
    }
    return plain;
}

bool isValidHourBox(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        // The dot must be second to last, so exactly one digit follows it. "32.1" passes (the dot
        // is at 2 of 4), while "32.15" and ".1" fail.
        if (dot == 0 || dot != text.size() - 2)
            return false;
        const QChar r = text.at(dot + 1);
        if (r < u'0' || r > u'2')
            return false;
    }
    bool ok = false;
    // The C locale reads "." as the decimal point whatever the system locale is. Spaces are
    // trimmed for this read only, not for the dot check above.
    QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

std::optional<Units> hourBoxUnits(const QString& typed)
{
    const QString text = plainHourText(typed);
    if (!isValidHourBox(text))
        return std::nullopt;
    // A text can pass the check and still not be an hour text ("-.1", "1e9"): it counts as invalid.
    try {
        return TextToUnits(text);
    } catch (const MirteError&) {
        return std::nullopt;
    }
}

namespace {
using TermValues = std::array<std::vector<Units>, 3>;

// Every sum the page shows; throws OverflowError when one leaves 16 bits.
YearPlanFigures figuresOf(const std::vector<Field>& rows, const std::vector<Units>& base,
                          const TermValues& terms)
{
    YearPlanFigures f;
    // Each call works on a fresh year with terms, so nothing carries over from an earlier call.
    auto year = makeYearWithTerms();
    const auto records = year->terms();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        f.base[rows[r]] = base[r];
        for (std::size_t t = 0; t < 3; ++t)
            f.term[t][rows[r]] = terms[t][r];
    }
    f.base.recomputeSubtotals();
    for (std::size_t t = 0; t < 3; ++t) {
        f.term[t].recomputeSubtotals();
        // Each term's counts, subtotals included, are written into the year's term record before
        // calculate(), whose result becomes f.year, the sum of the terms.
        static_cast<UnitCounts&>(*records[t]) = f.term[t];
    }
    calculate(*year);
    f.year = *year;
    // There is one difference per row, plus a last one for SouJisuu.
    f.difference.resize(rows.size() + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        f.difference[r] = sub16(f.year[rows[r]], f.base[rows[r]]);
    f.difference[rows.size()] = sub16(f.year.SouJisuu, f.base.SouJisuu);
    return f;
}

// Only OverflowError counts as not fitting; any other exception passes through.
bool fits(const std::vector<Field>& rows, const std::vector<Units>& base, const TermValues& terms)
{
    try {
        figuresOf(rows, base, terms);
        return true;
    } catch (const OverflowError&) {
        return false;
    }
}
} // namespace

CheckedYearPlan checkYearPlan(const std::vector<Field>& rows, const YearPlanBoxes<QString>& typed,
                              const YearPlanBoxes<Units>& stored)
{
    const std::size_t n = rows.size();
    // The typed texts are copied and rewritten in place; refused stays empty when every box is
    // taken.
    CheckedYearPlan checked{typed.base, typed.plan, {}, {}};
    checked.baseTexts.resize(n);
    checked.planTexts.resize(3 * n);
    std::vector<Units> base(n);
    TermValues terms{std::vector<Units>(n), std::vector<Units>(n), std::vector<Units>(n)};
    // A box past the end of the stored values counts as stored 0, the same as with the overload
    // that passes no stored values.
    const auto storedValue = [](const std::vector<Units>& values, std::size_t i) {
        return i < values.size() ? values[i] : Units(0);
    };

    // Each value joins only when every sum still fits with the values taken before it, so the
    // figures of the taken values can always be computed. Setting a box to 0 always fits: that is
    // the state the check of the box before it left.
    const auto check = [&](bool isBase, std::size_t i, QString& text, Units& slot, Units before) {
        // The text as typed is kept for the refusal message, because normalization replaces it
        // below.
        const QString typedText = text;
        text = plainHourText(text);
        // A blank box is taken as 0 with no refusal and shows "0".
        if (text.trimmed().isEmpty()) {
            slot = 0;
            text = QStringLiteral("0");
            return;
        }
        const std::optional<Units> units = hourBoxUnits(text);
        // slot refers into base or terms, so fits() already sees the new value together with every
        // value taken before it. Boxes not yet checked are still 0.
        slot = units.value_or(0);
        if (units && fits(rows, base, terms))
            return;
        // A text that parsed but breaks a sum is OutOfRange; one that did not parse is NoHourText.
        RefusedHourBox refused{
            isBase,    static_cast<int>(i),
            typedText, units ? RefusedHourBox::Reason::OutOfRange : RefusedHourBox::Reason::NoHourText,
            before,    true};
        slot = before;
        // The stored value may itself no longer fit beside the values taken earlier in this check.
        // In that case the box falls back to 0, which always fits.
        if (!fits(rows, base, terms)) {
            slot = 0;
            refused.kept = 0;
            refused.keptStored = before == 0;
        }
        text = UnitsToText(slot);
        checked.refused.push_back(refused);
    };
    // Order matters: a later box is only judged against the boxes checked before it, so base boxes
    // win over plan boxes.
    for (std::size_t r = 0; r < n; ++r)
        check(true, r, checked.baseTexts[r], base[r], storedValue(stored.base, r));
    for (std::size_t i = 0; i < 3 * n; ++i)
        check(false, i, checked.planTexts[i], terms[i % 3][i / 3], storedValue(stored.plan, i));
    // This cannot overflow, because every value left in base and terms fitted beside all the
    // values taken before it.
    checked.figures = figuresOf(rows, base, terms);
    return checked;
}

CheckedYearPlan checkYearPlan(const std::array<QString, kBaseBoxes>& baseTexts,
                              const std::array<QString, kPlanBoxes>& planTexts)
{
    // This uses the seventeen basic rows and no stored values, so a refused box keeps 0.
    return checkYearPlan(std::vector<Field>(kPlanRowFields.begin(), kPlanRowFields.end()),
                         {std::vector<QString>(baseTexts.begin(), baseTexts.end()),
                          std::vector<QString>(planTexts.begin(), planTexts.end())},
                         {});
}

QString hourBoxName(Field row, bool isBase, int term)
{
    return isBase ? planRowCaption(row) + QStringLiteral(" 基本時数")
                  : QStringLiteral("%1 %2学期 計画").arg(planRowCaption(row)).arg(term + 1);
}

QString refusedHourBoxesMessage(const std::vector<Field>& rows, const std::vector<RefusedHourBox>& refused)
{
    QStringList lines;
    bool unreadable = false;
    for (const RefusedHourBox& box : refused) {
        // A plan box maps back to its row by index / 3. A refusal whose row lies outside rows is
        // left out of the message.
        const auto row = static_cast<std::size_t>(box.isBase ? box.index : box.index / 3);
        if (row >= rows.size())
            continue;
        // For a base box the term argument is computed but not used by hourBoxName.
        const QString name = hourBoxName(rows[row], box.isBase, box.index % 3);
        // A long paste is named by its start.
        const QString typed = box.typed.size() > 20 ? box.typed.left(20) + u'…' : box.typed;
        const QString what =
            box.reason == RefusedHourBox::Reason::NoHourText
                ? QStringLiteral("「%1」の「%2」は時数として読めません。").arg(name, typed)
                : QStringLiteral("「%1」の「%2」は、合計が範囲（-32768～32767）を超えるので入れられません。")
                      .arg(name, typed);
        // keptStored chooses between the wording "stays at" and the wording "was set to".
        const QString kept = box.keptStored ? QStringLiteral("この欄は %1 のままです。")
                                            : QStringLiteral("この欄は %1 にしました。");
        lines << what + kept.arg(UnitsToText(box.kept));
        unreadable = unreadable || box.reason == RefusedHourBox::Reason::NoHourText;
    }
    // The hint on how hours are written is added once, after a blank line, and only when some box
    // was unreadable.
    if (unreadable)
        lines << QString()
              << QStringLiteral("時数は、15分を0.1、30分を0.2、45分を1で記入してください。"
                                "（例） 32.1 は45分×32＋15分の意味です。");
    return lines.join(u'\n');
}

BoxKey classifyBoxKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    switch (key) {
    case Qt::Key_Left: return BoxKey::Left;
    case Qt::Key_Up: return BoxKey::Up;
    case Qt::Key_Right: return BoxKey::Right;
    case Qt::Key_Down: return BoxKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return BoxKey::Enter;
    // The period types the decimal point. A comma does so only when it comes from the keypad.
    case Qt::Key_Period: return BoxKey::Typed;
    case Qt::Key_Comma: return modifiers.testFlag(Qt::KeypadModifier) ? BoxKey::Typed : BoxKey::ResetsBox;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Tab:
    // Lone modifiers and Tab leave the box as it is; Tab still moves the focus through the normal
    // focus chain.
    case Qt::Key_Backtab: return BoxKey::Ignored;
    default: break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return BoxKey::Typed;
    // Typed with the input method's full-width characters; the box shows them as ASCII.
    if (text.size() == 1 && ((text.at(0) >= u'０' && text.at(0) <= u'９') || text.at(0) == u'．'))
        return BoxKey::Typed;
    return BoxKey::ResetsBox;
}

int baseBoxAfter(int box, BoxKey key, int rows)
{
    const int boxes = rows;
    switch (key) {
    case BoxKey::Left:
    // Base boxes form one column, so Left acts like Up and both wrap. With 17 rows, Up from box 0
    // goes to 16.
    case BoxKey::Up: return box == 0 ? boxes - 1 : box - 1;
    case BoxKey::Right:
    case BoxKey::Down:
    case BoxKey::Enter: return box == boxes - 1 ? 0 : box + 1;
    default: return -1;
    }
}

int planBoxAfter(int box, BoxKey key, int rows)
{
    const int boxes = 3 * rows;
    switch (key) {
    // Left and Right step through the three terms of a row, then on to the next row, wrapping at
    // both ends.
    case BoxKey::Left: return box == 0 ? boxes - 1 : box - 1;
    case BoxKey::Right:
    case BoxKey::Enter: return box == boxes - 1 ? 0 : box + 1;
    // Up and Down move a whole row of three boxes and wrap within the same term column. With 17
    // rows (51 boxes), Up from box 1 goes to 49 and Down from box 49 goes back to 1.
    case BoxKey::Up: return box <= 2 ? box + boxes - 3 : box - 3;
    case BoxKey::Down: return box >= boxes - 3 ? box - (boxes - 3) : box + 3;
    default: return -1;
    }
}
