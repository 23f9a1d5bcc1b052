// Short texts drawn on a paged device as few glyph runs: each text is shaped once for its font, and
// the texts printed one after another in one colour are drawn together. A sheet prints thousands of
// single characters and figures; drawn one by one, each was shaped anew and became a text object
// of its own in a PDF.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

class QFont;
class QPainter;
class QPaintDevice;

// A text's glyphs in the fonts that hold them, placed as drawing the text at the left end of its
// baseline would place them, relative to that point.
struct ShapedText {
    QList<QGlyphRun> runs;
};

// Shapes the text in the font (resolved against the device) on one line, as QPainter::drawText
// would.
ShapedText shapeText(const QFont& font, const QString& text, const QPaintDevice* device);

class GlyphBatch {
public:
    // Adds a text with the left end of its baseline at `origin`.
    void add(const ShapedText& text, const QPointF& origin);
    bool isEmpty() const { return m_runs.isEmpty(); }
    // Draws what was added, in the order it was added and in the painter's pen, and empties the batch.
    void drawOn(QPainter& painter);

private:
    struct Run {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    QList<Run> m_runs;
};
