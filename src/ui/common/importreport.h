// The report of an import (the school's calendar read into one plan or every class's plan): what
// changed, date by date and class by class, or why nothing changed. A window of its own, since a
// school's report is longer than a message box holds; it does not block.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class dlgImportReport : public QDialog {
    Q_OBJECT

public:
    explicit dlgImportReport(QWidget* parent = nullptr);

    // The heading says what happened as a whole; the text lists it.
    void setReport(const QString& title, const QString& heading, const QString& text);
    QString text() const;

public Q_SLOTS:
    void cmdImportReportOK_Click();

private:
    QLabel* lblImportReport;
    QPlainTextEdit* txtImportReport;
    QPushButton* cmdImportReportOK;
};
