#include "platform/glyphbatch.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace {

// Characters no shaper feature of a font without GPOS and kern tables moves or joins: a composing
// feature (ccmp) joins kana with voiced marks, so those marks and the half-width kana are left out.
bool isPlain(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || u == u' ' || u == u'.' || u == u'-')
        return true;
    if (u >= 0x3099 && u <= 0x309C) // combining and spacing voiced sound marks
        return false;
    return (u >= 0x3000 && u <= 0x9FFF)     // CJK punctuation, kana, ideographs
           || (u >= 0xFF01 && u <= 0xFF60)  // full-width forms
           || u == 0x2606                   // ☆
           || (u >= 0x2160 && u <= 0x217F); // roman numerals
}

} // namespace

TextShaper::TextShaper(const QFont& font, const QPaintDevice* device)
    : m_font(font), m_device(device), m_raw(QRawFont::fromFont(QFont(font, device)))
{
    m_quick = m_raw.isValid() && m_raw.fontTable("GPOS").isEmpty() && m_raw.fontTable("kern").isEmpty();
}

ShapedText TextShaper::shape(const QString& text) const
{
    if (!m_quick || !std::all_of(text.begin(), text.end(), isPlain))
        return layout(text);
    const QList<quint32> glyphs = m_raw.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0)) // not all in the font itself
        return layout(text);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF at;
    for (const QPointF& advance : m_raw.advancesForGlyphIndexes(glyphs)) {
        positions.append(at);
        at += advance;
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return {{run}};
}

ShapedText TextShaper::layout(const QString& text) const
{
    QTextLayout layout(text, m_font, m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight); // as a painter draws it
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();

    ShapedText shaped;
    if (!line.isValid())
        return shaped;
    // The layout puts the baseline at the line's ascent; the text is placed by its baseline.
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.ry() -= line.ascent();
        run.setPositions(positions);
        shaped.runs.append(run);
    }
    return shaped;
}

void GlyphBatch::add(const ShapedText& text, const QPointF& origin)
{
    for (const QGlyphRun& run : text.runs) {
        const QRawFont font = run.rawFont();
        if (m_runs.isEmpty() || !(m_runs.last().font == font))
            m_runs.append(Run{font, {}, {}});
        Run& into = m_runs.last();
        into.glyphs.append(run.glyphIndexes());
        for (const QPointF& p : run.positions())
            into.positions.append(origin + p);
    }
}

void GlyphBatch::drawOn(QPainter& painter)
{
    for (const Run& run : std::as_const(m_runs)) {
        QGlyphRun glyphs;
        glyphs.setRawFont(run.font);
        glyphs.setGlyphIndexes(run.glyphs);
        glyphs.setPositions(run.positions);
        painter.drawGlyphRun(QPointF(0, 0), glyphs);
    }
    m_runs.clear();
}
