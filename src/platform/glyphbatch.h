// Short texts drawn on a paged device as few glyph runs: each text is shaped once for its font, and
// the texts printed one after another in one colour are drawn together. A sheet prints thousands of
// single characters and figures; drawn one by one, each was shaped anew and became a text object
// of its own in a PDF.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

class QPainter;
class QPaintDevice;

// A text's glyphs in the fonts that hold them, placed as drawing the text at the left end of its
// baseline would place them, relative to that point.
struct ShapedText {
    QList<QGlyphRun> runs;
};

// Shapes texts in one font, resolved against the device, on one line, as QPainter::drawText would.
class TextShaper {
public:
    TextShaper(const QFont& font, const QPaintDevice* device);

    // The quick way where it gives the same as layout(): a text of digits, spaces, points, minus
    // signs, kana, ideographs, full-width forms, ☆ and roman numerals, all in the font itself, when
    // the font has no table that moves a glyph (GPOS, kern) — the sheets' fonts — stands glyph after
    // glyph at their advances. Anything else goes through layout().
    ShapedText shape(const QString& text) const;
    // Qt's text layout: itemising, fallback fonts, the shaper's every feature.
    ShapedText layout(const QString& text) const;

private:
    QFont m_font;
    const QPaintDevice* m_device;
    QRawFont m_raw;       // the font's own glyphs, for the quick way
    bool m_quick = false; // whether the font lets the quick way give what layout() gives
};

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
