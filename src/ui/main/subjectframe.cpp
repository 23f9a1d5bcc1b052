/*
 * Reports mouse use on the frame as signals. clicked needs a left press and a left release that
 * both land on the frame's own area, outside every child. lockedControlPressed fires for any press
 * on a disabled child. A mouse picture becomes the pointer with its hot spot at the centre, so a
 * 32×32 picture gives 16,16.
 */
#include "ui/main/subjectframe.h"

#include <QMouseEvent>

SubjectFrame::SubjectFrame(QWidget* parent) : QFrame(parent) {}

void SubjectFrame::setMouseIcon(const QPixmap& picture)
{
    m_mouseIcon = picture;
    if (picture.isNull())
        unsetCursor();
    else
        setCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
}

bool SubjectFrame::isEmptyArea(const QPoint& pos) const
{
    // Presses on labels and frames inside reach this frame too; only its own area counts.
    return rect().contains(pos) && childAt(pos) == nullptr;
}

void SubjectFrame::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Carries the press over to mouseReleaseEvent; a press elsewhere or with another button clears
    // it.
    m_pressed = event->button() == Qt::LeftButton && isEmptyArea(pos);
    if (QWidget* control = childAt(pos); control && !control->isEnabled())
        Q_EMIT lockedControlPressed(control, event->button());
    QFrame::mousePressEvent(event);
}

void SubjectFrame::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && isEmptyArea(event->position().toPoint());
    // Cleared on each release, so only the release that ends this press can click.
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}
