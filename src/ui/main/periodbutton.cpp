#include "ui/main/periodbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

void PeriodButton::setContent(const QString& content)
{
    if (content == m_content)
        return;
    m_content = content;
    update();
}

void PeriodButton::setLessonNumber(const QString& number, bool over)
{
    if (number == m_lessonNumber && over == m_over)
        return;
    m_lessonNumber = number;
    m_over = over;
    update();
}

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
    // A period of a unit shows its lesson number under the subject's picture, which names the
    // subject already; red when the unit runs over its hours.
    if (!m_lessonNumber.isEmpty()) {
        option.text = m_lessonNumber;
        if (m_over) {
            option.palette.setColor(QPalette::ButtonText, QColor(0xC0, 0x00, 0x00));
            option.font.setBold(true);
        }
    }
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (m_content.isEmpty())
        return;
    // A folded corner at the top right: this period has a content, which the tooltip and the
    // content box show whole.
    const int size = std::max(6, height() / 5);
    const QRect r = rect().adjusted(0, 0, -2, 0);
    const QPolygon corner({QPoint(r.right() - size, r.top() + 2), QPoint(r.right(), r.top() + 2),
                           QPoint(r.right(), r.top() + 2 + size)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x5F, 0xBF));
    painter.drawPolygon(corner);
}
