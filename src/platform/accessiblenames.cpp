#include "platform/accessiblenames.h"

#include <QComboBox>
#include <QLabel>

QLabel* addScreenReaderLabel(QComboBox* box, const QString& name)
{
    // Qt finds a box's labels among its siblings.
    auto* label = new QLabel(name, box->parentWidget());
    QString boxName = box->objectName();
    if (boxName.startsWith(QLatin1String("cbo")))
        boxName.remove(0, 3);
    label->setObjectName(QStringLiteral("lbl") + boxName);
    label->setBuddy(box);
    // Explicitly hidden, so showing the window does not show it.
    label->hide();
    return label;
}
