#include "platform/painterprinter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <algorithm>
#include <utility>

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kLineDpi = 600.0; // line widths are given in pixels of this resolution
} // namespace

PainterPrinter::PainterPrinter(QPagedPaintDevice& device, ColorModeSetter colorMode)
    : m_device(device), m_colorMode(std::move(colorMode))
{
    m_font.setPointSizeF(9);
}

PainterPrinter::~PainterPrinter()
{
    // A sheet that never called endDoc still gets its page rather than a half-open device.
    if (m_painter && m_painter->isActive()) {
        drawTexts();
        m_painter->end();
    }
}

QPainter* PainterPrinter::painter()
{
    if (m_failed)
        return nullptr;
    if (!m_painter)
        m_painter = std::make_unique<QPainter>();
    if (!m_painter->isActive()) {
        if (!m_painter->begin(&m_device)) {
            m_failed = true;
            return nullptr;
        }
        m_painter->setRenderHint(QPainter::Antialiasing);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter->setRenderHint(QPainter::TextAntialiasing);
        applyPen();
    }
    return m_painter.get();
}

double PainterPrinter::toDeviceX(double twips) const
{
    return twips * m_device.logicalDpiX() / kTwipsPerInch;
}

double PainterPrinter::toDeviceY(double twips) const
{
    return twips * m_device.logicalDpiY() / kTwipsPerInch;
}

void PainterPrinter::applyPen()
{
    if (!m_painter || !m_painter->isActive())
        return;
    drawTexts(); // in the colour they were printed in
    const double width = std::max(1, m_width) * m_device.logicalDpiX() / kLineDpi;
    QPen pen(m_color, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(pen);
}

void PainterPrinter::setColorMode(int mode)
{
    if (m_colorMode)
        m_colorMode(mode);
}

void PainterPrinter::setOrientation(Orientation orientation)
{
    // Once the page is being painted its layout is fixed; the orientation then waits for the next.
    m_device.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

void PainterPrinter::setFontName(const QString& name)
{
    // The sheets name the fonts of the system they were drawn for; where such a font is not
    // installed, the substitute set up at start-up is asked for by its own name. Asked for by the
    // missing name, each size of it went through the system's fallback search first.
    m_font.setFamily(QFontDatabase::hasFamily(name) ? name : QFont::substitute(name));
}

void PainterPrinter::setFontSize(double points)
{
    if (points > 0)
        m_font.setPointSizeF(points);
}

void PainterPrinter::setCurrentX(double twips)
{
    m_pending.reset();
    m_x = twips;
}

void PainterPrinter::setCurrentY(double twips)
{
    m_y = twips;
}

double PainterPrinter::currentX() const
{
    settleAdvance();
    return m_x;
}

double PainterPrinter::currentY() const
{
    return m_y;
}

PainterPrinter::DeviceFont& PainterPrinter::deviceFont()
{
    const auto key = std::make_pair(m_font.family(), m_font.pointSizeF());
    auto it = m_deviceFonts.find(key);
    if (it == m_deviceFonts.end()) {
        // Resolved against the device, so its metrics are in device pixels.
        const QFont font(m_font, &m_device);
        const double ascent = QFontMetricsF(font, &m_device).ascent();
        it = m_deviceFonts.emplace(key, DeviceFont{font, ascent, TextShaper(font, &m_device), {}}).first;
    }
    return it->second;
}

void PainterPrinter::settleAdvance() const
{
    if (!m_pending)
        return;
    const QFontMetricsF metrics(m_pending->font->font, &m_device);
    m_x += metrics.horizontalAdvance(m_pending->text) * kTwipsPerInch / m_device.logicalDpiX();
    m_pending.reset();
}

void PainterPrinter::drawTexts()
{
    if (!m_texts.isEmpty() && m_painter && m_painter->isActive())
        m_texts.drawOn(*m_painter);
}

void PainterPrinter::print(const QString& text)
{
    if (!painter())
        return;
    settleAdvance();
    DeviceFont& font = deviceFont();
    auto shaped = font.shaped.find(text);
    if (shaped == font.shaped.end())
        shaped = font.shaped.insert(text, font.shaper.shape(text));
    m_texts.add(*shaped, QPointF(toDeviceX(m_x), toDeviceY(m_y) + font.ascent));
    m_pending = PendingAdvance{text, &font};
}

void PainterPrinter::setDrawWidth(int printerPixels)
{
    m_width = printerPixels;
    applyPen();
}

void PainterPrinter::setForeColor(const QColor& color)
{
    m_color = color;
    applyPen();
}

void PainterPrinter::line(double x1, double y1, double x2, double y2)
{
    QPainter* p = painter();
    if (!p)
        return;
    drawTexts();
    p->drawLine(QPointF(toDeviceX(x1), toDeviceY(y1)), QPointF(toDeviceX(x2), toDeviceY(y2)));
}

void PainterPrinter::paintPicture(const QImage& picture, double x, double y, double width, double height)
{
    QPainter* p = painter();
    if (!p || picture.isNull())
        return;
    drawTexts();
    const QRectF target(QPointF(toDeviceX(x), toDeviceY(y)),
                        QPointF(toDeviceX(x + width), toDeviceY(y + height)));
    p->drawImage(target.normalized(), picture);
}

void PainterPrinter::newPage()
{
    // A page never drawn on is begun first, so that a blank page still counts as one.
    if (!painter())
        return;
    drawTexts();
    if (!m_device.newPage())
        m_failed = true;
}

void PainterPrinter::endDoc()
{
    // Ending writes the page out (the PDF file, or the job to the spooler); that can fail too.
    drawTexts();
    if (m_painter && m_painter->isActive() && !m_painter->end())
        m_failed = true;
}
