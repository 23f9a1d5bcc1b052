/*
 * Builds a report window that does not block the rest of the program: a word-wrapped heading over
 * a read-only plain-text box, with an OK button at the right below. setReport fills the title,
 * heading and body together and moves the keyboard into the text, and text returns the body as it
 * is shown. OK only hides the window, so the same object can be filled and shown again.
 */
#include "ui/common/importreport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

dlgImportReport::dlgImportReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgImportReport"));
    setModal(false);

    lblImportReport = new QLabel(this);
    lblImportReport->setObjectName(QStringLiteral("lblImportReport"));
    lblImportReport->setWordWrap(true);
    txtImportReport = new QPlainTextEdit(this);
    txtImportReport->setObjectName(QStringLiteral("txtImportReport"));
    txtImportReport->setAccessibleName(QStringLiteral("読み込みの結果"));
    txtImportReport->setReadOnly(true);
    // Read by keyboard too: the text takes the focus and its caret moves line by line.
    txtImportReport->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtImportReport->setMinimumSize(520, 300);
    // A mnemonic in the heading moves the focus to the report text.
    lblImportReport->setBuddy(txtImportReport);

    cmdImportReportOK = new QPushButton(QStringLiteral("OK"), this);
    cmdImportReportOK->setObjectName(QStringLiteral("cmdImportReportOK"));
    cmdImportReportOK->setAccessibleName(QStringLiteral("OK"));
    cmdImportReportOK->setDefault(true);
    cmdImportReportOK->setMinimumWidth(88);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdImportReportOK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(lblImportReport);
    // With stretch factor 1, the text box alone takes any extra height when the window grows.
    layout->addWidget(txtImportReport, 1);
    layout->addLayout(buttons);

    connect(cmdImportReportOK, &QPushButton::clicked, this, &dlgImportReport::cmdImportReportOK_Click);
}

void dlgImportReport::setReport(const QString& title, const QString& heading, const QString& text)
{
    setWindowTitle(title);
    // The dialog and the label also take the title and heading as accessible names, so what is
    // heard always matches what is shown.
    setAccessibleName(title);
    lblImportReport->setText(heading);
    lblImportReport->setAccessibleName(heading);
    txtImportReport->setPlainText(text);
    // The focus goes to the text so that it can be read at once by keyboard; this relies on the
    // keyboard selection set in the constructor.
    txtImportReport->setFocus();
}

QString dlgImportReport::text() const
{
    return txtImportReport->toPlainText();
}

void dlgImportReport::cmdImportReportOK_Click()
{
    // The window is only hidden, not deleted, so its widgets and text stay until the parent frees
    // the dialog.
    hide();
}
