// Prints on a paged device (a PDF writer, or a printer): twips scaled to the device, text with its
// top at the current y, line widths in pixels of a 600 dpi printer. Painting starts at the first
// drawing call, so the orientation set before it applies to the page. Texts are drawn together, as
// glyph runs, before anything else is drawn and before the page ends: the page is the same as if
// each had been drawn at once.
#pragma once

#include "platform/glyphbatch.h"
#include "platform/printer.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPrinter;

class PainterPrinter final : public Printer {
public:
    // What a device with a colour mode of its own makes of the sheets' setColorMode.
    using ColorModeSetter = std::function<void(int mode)>;

    // Without `colorMode` the sheets print in colour, as on a PDF writer, which has no colour mode.
    explicit PainterPrinter(QPagedPaintDevice& device, ColorModeSetter colorMode = {});
    // A QPrinter has a colour mode: give it with colorModeOf (platform/printerpainting.h).
    explicit PainterPrinter(QPrinter& printer) = delete;
    ~PainterPrinter() override;

    void setColorMode(int mode) override;
    void setOrientation(Orientation orientation) override;
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setCurrentX(double twips) override;
    void setCurrentY(double twips) override;
    double currentX() const override;
    double currentY() const override;
    // Leaves the current x at the end of the text; y stays.
    void print(const QString& text) override;
    void setDrawWidth(int printerPixels) override;
    void setForeColor(const QColor& color) override;
    void line(double x1, double y1, double x2, double y2) override;
    void paintPicture(const QImage& picture, double x, double y, double width, double height) override;
    void newPage() override;
    void endDoc() override;

    // True once the device refused to start a document (no printer, a PDF path that cannot be
    // written); every drawing call after that does nothing.
    bool hasFailed() const override { return m_failed; }

private:
    // A font as resolved against the device, with the texts shaped in it, kept for as long as the
    // printer lives: a sheet prints thousands of texts in a handful of fonts, mostly the same few
    // characters and figures, and resolving the font, measuring it and shaping the text anew for
    // every one of them was most of the time a sheet took to draw.
    struct DeviceFont {
        QFont font;
        double ascent = 0; // device pixels
        TextShaper shaper;
        QHash<QString, ShapedText> shaped;
    };
    // The text last printed, measured only when its end is asked for: almost every text is placed
    // anew, and measuring shapes the text once more.
    struct PendingAdvance {
        QString text;
        const DeviceFont* font = nullptr;
    };

    QPainter* painter(); // begins the document on first use; nullptr when the device refused
    double toDeviceX(double twips) const;
    double toDeviceY(double twips) const;
    void applyPen();
    DeviceFont& deviceFont();   // the current font, resolved against the device
    void settleAdvance() const; // moves the current x to the end of the text last printed
    void drawTexts();           // draws the texts printed since the last drawing of anything else

    QPagedPaintDevice& m_device;
    ColorModeSetter m_colorMode;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    std::map<std::pair<QString, double>, DeviceFont> m_deviceFonts; // by family and size; nodes stay put
    GlyphBatch m_texts; // printed, not yet drawn: drawn before anything else is, in the colour printed
    QColor m_color = Qt::black;
    int m_width = 1;
    mutable double m_x = 0;
    double m_y = 0;
    mutable std::optional<PendingAdvance> m_pending;
    bool m_failed = false;
};
