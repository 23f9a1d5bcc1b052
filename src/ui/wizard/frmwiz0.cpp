/*
 * The wizard's start page lets the user either begin a new plan or open an existing plan file,
 * picked from the recent-plans list or from a file dialog. The recent list is reloaded on every
 * activation. Selecting a row switches to the existing-file option, and activating a row opens
 * that file at once. subSavePage lets a new plan go on. For an existing file it tries the open and
 * returns false. openPath leaves the Start step itself, and only after a successful load.
 */
#include "ui/wizard/frmwiz0.h"

#include "core/mirteerror.h"
#include "document/plandocument.h"
#include "platform/recentplans.h"
#include "ui/common/services.h"
#include "ui/common/usercommand.h"
#include "ui/common/windowactivation.h"
#include "ui/wizard/wizard.h"
#include "ui/wizard/wizardpage.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmWiz0::frmWiz0(PlanDocument& document, Services& services, Wizard& wizard, QWidget* parent)
    : WizardPage(document, services, wizard, Wizard::Step::Start, QStringLiteral("frmWiz0"), parent)
{
    lblWiz0Comment =
        makeLabel(this, QStringLiteral("lblWiz0Comment"), QStringLiteral("新しい学級と授業の計画をします"));
    QFont heading = lblWiz0Comment->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    heading.setBold(true);
    lblWiz0Comment->setFont(heading);

    auto* group = new QButtonGroup(this);
    const std::array<QString, 2> captions = {QStringLiteral("新規作成"), QStringLiteral("既存のファイル")};
    // Each radio button's id in the group equals its index, so id 0 is 新規作成 and id 1 is 既存のファイル,
    // matching captions.
    for (std::size_t i = 0; i < optWiz0NewOrOld.size(); ++i) {
        optWiz0NewOrOld[i] = new QRadioButton(captions[i], this);
        optWiz0NewOrOld[i]->setObjectName(QStringLiteral("optWiz0NewOrOld_%1").arg(i));
        optWiz0NewOrOld[i]->setAccessibleName(captions[i]);
        group->addButton(optWiz0NewOrOld[i], static_cast<int>(i));
    }
    // A new plan is the default choice until a recent row is picked or the user changes it.
    optWiz0NewOrOld[0]->setChecked(true);

    // The plans last opened or saved: picking one chooses 既存のファイル, and Enter or a double click
    // opens it without the file dialog.
    lblWiz0Recent =
        makeLabel(this, QStringLiteral("lblWiz0Recent"), QStringLiteral("最近使ったファイル(&R)"));
    lstWiz0Recent = new QListWidget(this);
    lstWiz0Recent->setObjectName(QStringLiteral("lstWiz0Recent"));
    lblWiz0Recent->setBuddy(lstWiz0Recent);
    lstWiz0Recent->setAccessibleName(QStringLiteral("最近使ったファイル"));
    connect(lstWiz0Recent, &QListWidget::currentRowChanged, this, [this](int row) {
        // clear() in showRecent reports row -1, so reloading the list doesn't switch the option.
        if (row >= 0)
            optWiz0NewOrOld[1]->setChecked(true);
    });
    connect(lstWiz0Recent, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        runUserCommand(m_services.dialogs, this,
                       [this, item] { openPath(item->data(Qt::UserRole).toString()); });
    });

    cmdWiz0Next = makeNextButton(this, QStringLiteral("cmdWiz0Next"));
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("戻る"));

    auto* options = new QVBoxLayout;
    options->setContentsMargins(24, 8, 8, 8);
    options->setSpacing(10);
    for (QRadioButton* option : optWiz0NewOrOld)
        options->addWidget(option);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(lblWiz0Comment);
    layout->addLayout(options);
    layout->addWidget(lblWiz0Recent);
    // Stretch factor 1 gives the list all the extra height when the page grows.
    layout->addWidget(lstWiz0Recent, 1);
    addButtonRow(layout, {cmdWiz0Next, Command1});
    resize(460, 340);

    connectFootButtons(cmdWiz0Next, nullptr, Command1);
}

void frmWiz0::Form_Activate()
{
    // The list is read again on every activation, so plans saved or opened since then appear.
    showRecent();
    cmdWiz0Next->setFocus();
}

void frmWiz0::showRecent()
{
    lstWiz0Recent->clear();
    for (const QString& path : RecentPlans::load()) {
        const QFileInfo file(path);
        // The row shows the file name, two spaces, then the folder in native separators, for
        // example "a.plan  (C:\plans)"; the tooltip keeps the full path.
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  (%2)").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
            lstWiz0Recent);
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
    }
    // With no recent plans, both the label and the list are hidden.
    const bool any = lstWiz0Recent->count() > 0;
    lblWiz0Recent->setVisible(any);
    lstWiz0Recent->setVisible(any);
}

bool frmWiz0::subSavePage()
{
    if (optWiz0NewOrOld[0]->isChecked())
        return true;
    // A row must be both current and selected; a current row whose selection was cleared falls
    // back to the file dialog.
    if (const QListWidgetItem* item = lstWiz0Recent->currentItem(); item && item->isSelected())
        openPath(item->data(Qt::UserRole).toString());
    else
        openPlanFile();
    // In both branches the page doesn't go on from here, because a successful open already leaves
    // the Start step inside openPath.
    return false;
}

void frmWiz0::openPlanFile()
{
    const QString path = m_services.dialogs.openFileName(this, QStringLiteral("開く"), kPlanFileFilter);
    // Cancelling the dialog gives an empty path, which opens nothing.
    if (path.isEmpty())
        return;
    openPath(path);
}

void frmWiz0::openPath(const QString& path)
{
    // When the file is gone, its recent entry is dropped, so the list is shown again and nothing
    // is opened.
    if (RecentPlans::dropIfMissing(m_services.dialogs, this, path)) {
        showRecent();
        return;
    }
    // The plan is replaced only when the whole file is good: a bad file leaves the plan, its file
    // name included, as it was, and the page stays open.
    try {
        m_document.open(path);
    } catch (const PlanFileError& error) {
        m_services.dialogs.message(
            this, planFileErrorText(error, QStringLiteral("計画ファイルを読み込めませんでした。")),
            Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
        return;
    }
    // The page is left only after a successful load; the catch above returns before reaching this
    // line.
    m_wizard.leave(Wizard::Step::Start);
}
