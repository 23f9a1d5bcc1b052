/*
 * Checks text against the plan file's code page by trying encodeCodePage, and helps typed text fit
 * it. Each character that does not fit is swapped for a fixed look-alike the code page holds, or
 * else collected as refused. Refused characters are then named in a message together with their
 * code points.
 */
#include "planfile/codepagetext.h"

#include "planfile/codepage.h"

using namespace Qt::StringLiterals;

bool fitsCodePage(const QString& text)
{
    // Fits exactly when encoding succeeds, since encodeCodePage gives none for any character it
    // cannot write faithfully.
    return encodeCodePage(text).has_value();
}

char32_t codePageLookAlike(char32_t c)
{
    switch (c) {
    case U'\u301C': return U'\uFF5E'; // 〜 → ～
    case U'\u2212': return U'\uFF0D'; // − → －
    case U'\u2016': return U'\u2225'; // ‖ → ∥
    case U'\u2014': return U'\u2015'; // — → ―
    case U'\u00A2': return U'\uFFE0'; // ¢ → ￠
    case U'\u00A3': return U'\uFFE1'; // £ → ￡
    case U'\u00AC': return U'\uFFE2'; // ¬ → ￢
    // 0 means no look-alike, and fitTypedText tests it as false.
    default: return 0;
    }
}

namespace {
// Calls `each` with every character of the text (a code point, so a surrogate pair stays whole).
template <typename F> void forEachCharacter(const QString& text, F each)
{
    for (const char32_t c : text.toUcs4())
        each(c, QString::fromUcs4(&c, 1));
}
} // namespace

QStringList charactersOutsideCodePage(const QString& text)
{
    QStringList outside;
    // The whole text is tried first, so text that fits costs one encode instead of one per
    // character.
    if (fitsCodePage(text))
        return outside;
    forEachCharacter(text, [&](char32_t, const QString& character) {
        // Each outside character is listed once, in the order it first appears.
        if (!outside.contains(character) && !fitsCodePage(character))
            outside << character;
    });
    return outside;
}

TypedText fitTypedText(const QString& typed)
{
    TypedText fitted;
    if (fitsCodePage(typed)) {
        fitted.text = typed;
        return fitted;
    }
    forEachCharacter(typed, [&](char32_t c, const QString& character) {
        if (fitsCodePage(character)) {
            fitted.text += character;
        } else if (const char32_t alike = codePageLookAlike(c)) {
            fitted.text += QString::fromUcs4(&alike, 1);
        } else if (!fitted.refused.contains(character)) {
            fitted.refused << character;
        }
    });
    return fitted;
}

QString quotedCharacter(const QString& character)
{
    const QList<uint> points = character.toUcs4();
    // Only the first code point is named, and an empty string gives 0, shown as U+0000. The digits
    // are upper case and padded to at least four: A gives 「A」（U+0041）.
    const char32_t c = points.isEmpty() ? 0 : points.first();
    // The code point as well: a font may lack the character, and some do not show at all.
    return u"「%1」（U+%2）"_s.arg(character, QString::number(c, 16).toUpper().rightJustified(4, u'0'));
}

QString refusedCharactersNote(const QStringList& refused)
{
    QString named;
    for (const QString& character : refused)
        named += quotedCharacter(character);
    return named + u"は計画ファイルに保存できない文字なので入力できません。"_s;
}
