/*
 * Implements the base of every wizard page and the widget helpers the pages build their controls
 * with. The constructor makes the page its own top-level window and registers Form_Activate with
 * the activation service, so each derived page reloads its controls on activation. The 次へ and 前へ
 * slots store the page through the virtual subSavePage and move on only when it returns true,
 * while 戻る leaves without storing. The helpers give each control an object name and an accessible
 * name.
 */
#include "ui/wizard/wizardpage.h"

#include "core/mirteerror.h"
#include "document/plandocument.h"
#include "platform/builtinarrows.h"
#include "ui/common/services.h"
#include "ui/common/typedtextguard.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <exception>

WizardPage::WizardPage(PlanDocument& document, Services& services, Wizard& wizard, Wizard::Step step,
                       const QString& objectName, QWidget* parent)
    : QWidget(parent), m_document(document), m_services(services), m_wizard(wizard), m_step(step)
{
    setObjectName(objectName);
    // Without the Window flag a page would be an embedded child widget instead of a window of its
    // own.
    setWindowFlag(Qt::Window);
    setWindowTitle(kWizardCaption);
    setAccessibleName(kWizardCaption);
    // The lambda calls the virtual Form_Activate, so the derived page's override runs on each
    // activation.
    m_services.activation.watch(this, [this] { Form_Activate(); });
}

const Plan& WizardPage::plan() const
{
    return m_document.plan();
}

void WizardPage::connectFootButtons(QPushButton* next, QPushButton* before, QPushButton* cancel)
{
    if (next)
        connect(next, &QPushButton::clicked, this, &WizardPage::cmdNext_Click);
    if (before)
        connect(before, &QPushButton::clicked, this, &WizardPage::cmdBefore_Click);
    if (cancel)
        connect(cancel, &QPushButton::clicked, this, &WizardPage::cmdCancel_Click);
}

void WizardPage::cmdNext_Click()
{
    // Storing runs inside runUserCommand with the dialog service. When subSavePage returns false
    // the wizard does not move and this page stays visible.
    runUserCommand(m_services.dialogs, this, [this] {
        if (subSavePage())
            m_wizard.next(m_step);
    });
}

void WizardPage::cmdBefore_Click()
{
    runUserCommand(m_services.dialogs, this, [this] {
        if (subSavePage())
            m_wizard.before(m_step);
    });
}

void WizardPage::cmdCancel_Click()
{
    // Leaving stores nothing and does not go through runUserCommand.
    m_wizard.leave(m_step);
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    // Enter presses the focused button, as Space does; outside a dialog that is all this changes.
    button->setAutoDefault(true);
    return button;
}

QPushButton* makeNextButton(QWidget* parent, const QString& objectName)
{
    QPushButton* button = makeButton(parent, objectName, QStringLiteral("次へ"));
    button->setIcon(builtInArrow(Qt::RightArrow));
    button->setLayoutDirection(Qt::RightToLeft); // the arrow after the caption
    // Both step buttons start at the same 96-pixel minimum that addButtonRow also applies.
    button->setMinimumWidth(96);
    return button;
}

QPushButton* makeBeforeButton(QWidget* parent, const QString& objectName)
{
    QPushButton* button = makeButton(parent, objectName, QStringLiteral("前へ"));
    button->setIcon(builtInArrow(Qt::LeftArrow));
    button->setMinimumWidth(96);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, bool wrap)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAccessibleName(text);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makeNote(QWidget* parent, const QString& objectName)
{
    QLabel* note = makeLabel(parent, objectName, QString(), true);
    // The note starts hidden. Its accessible name is the shared kTypedTextNoteName and not its
    // text, which is empty here.
    note->setAccessibleName(kTypedTextNoteName);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20)); // dark red, readable on the page
    note->setPalette(palette);
    note->hide();
    return note;
}

void addButtonRow(QBoxLayout* layout, std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes every button to the right edge.
    row->addStretch(1);
    for (QPushButton* button : buttons) {
        if (!button)
            continue;
        // This only raises the minimum width to 96 and never lowers a wider one.
        button->setMinimumWidth(std::max(button->minimumWidth(), 96));
        row->addWidget(button);
    }
    layout->addLayout(row);
}
