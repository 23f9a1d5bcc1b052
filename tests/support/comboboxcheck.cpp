#include "comboboxcheck.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// The name of the one label whose buddy the box is, or an empty text (with a failure) when it has
// none or more. A titled group box around the box labels it too, as Qt relates every control in one.
QString labelName(QComboBox* box)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    if (!a) {
        ADD_FAILURE() << box->objectName().toStdString() << " has no accessible interface";
        return {};
    }
    QStringList names;
    for (const auto& [label, relation] : a->relations(QAccessible::Label))
        if (qobject_cast<QLabel*>(label->object()))
            names << label->text(QAccessible::Name);
    if (names.size() != 1) {
        ADD_FAILURE() << box->objectName().toStdString() << " has " << names.size() << " labels";
        return {};
    }
    return names.first();
}
} // namespace

void expectComboBoxHeard(QComboBox* box, const QString& name)
{
    ASSERT_NE(box, nullptr);
    const std::string what = box->objectName().toStdString();
    EXPECT_TRUE(box->accessibleName().isEmpty())
        << what << " names itself: " << box->accessibleName().toStdString();
    EXPECT_EQ(labelName(box), name) << what;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), box->currentText())
        << what;
}

void expectEveryComboBoxHeard(QWidget* window)
{
    const QList<QComboBox*> boxes = window->findChildren<QComboBox*>();
    EXPECT_FALSE(boxes.isEmpty()) << window->objectName().toStdString();
    QSet<QString> names;
    for (QComboBox* box : boxes) {
        const QString name = labelName(box);
        EXPECT_FALSE(name.isEmpty()) << box->objectName().toStdString();
        EXPECT_FALSE(names.contains(name)) << "two boxes named " << name.toStdString();
        names.insert(name);
        expectComboBoxHeard(box, name);
    }
}
