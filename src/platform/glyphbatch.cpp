#include "platform/glyphbatch.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

ShapedText shapeText(const QFont& font, const QString& text, const QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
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
