#include "ui/main/periodbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

void PeriodButton::setShortText(const QString& text)
{
    m_shortText = text;
    update();
}

QString PeriodButton::shownText() const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style draws the caption inside the button's frame and cuts what does not fit there.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    if (m_shortText.isEmpty() || option.fontMetrics.horizontalAdvance(text()) <= width() - 2 * frame)
        return text();
    return m_shortText;
}

void PeriodButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = shownText();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
