// What every page of the setup wizard shares: its caption and window kind, the buttons along its
// foot and where they lead, and its activation.
#pragma once

#include "ui/wizard/wizard.h"

#include <QString>
#include <QWidget>
#include <initializer_list>

class PlanDocument;
class QBoxLayout;
class QLabel;
class QPushButton;
struct Plan;
struct Services;

// A page of the wizard: a top-level window with the wizard's caption, loaded from the plan whenever
// it becomes active. Its foot buttons lead to the next page or the one before, each storing the page
// first, or back to the main window as it is.
class WizardPage : public QWidget {
    Q_OBJECT

public:
    WizardPage(PlanDocument& document, Services& services, Wizard& wizard, Wizard::Step step,
               const QString& objectName, QWidget* parent = nullptr);

public Q_SLOTS:
    // Whenever the page becomes the program's active window.
    virtual void Form_Activate() = 0;
    // 次へ and 前へ: the page is stored, then the next or the previous page comes; a page that could
    // not be stored stays. 戻る (and 終了 of the last page): back to the main window, storing nothing.
    void cmdNext_Click();
    void cmdBefore_Click();
    void cmdCancel_Click();

protected:
    // What 次へ and 前へ store; false when the page must stay (the teacher was told why).
    virtual bool subSavePage() { return true; }
    // Wires the foot buttons to their slots; a null button is left out.
    void connectFootButtons(QPushButton* next, QPushButton* before, QPushButton* cancel);
    const Plan& plan() const;

    PlanDocument& m_document;
    Services& m_services;
    Wizard& m_wizard;

private:
    Wizard::Step m_step;
};

inline const QString kWizardCaption = QStringLiteral("学級計画・授業計画ウィザード");

// A button named `objectName`, with its caption as accessible name, pressed by Space and Enter.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption);
// "次へ" and "前へ" with their arrows.
QPushButton* makeNextButton(QWidget* parent, const QString& objectName);
QPushButton* makeBeforeButton(QWidget* parent, const QString& objectName);
// A label named `objectName` whose accessible name is its text.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, bool wrap = false);
// A note shown beside a box only when there is something to say about what was typed.
QLabel* makeNote(QWidget* parent, const QString& objectName);

// The foot row of a page: the buttons right-aligned in the order given (null ones left out).
void addButtonRow(QBoxLayout* layout, std::initializer_list<QPushButton*> buttons);
