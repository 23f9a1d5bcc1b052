// The school's calendar put into every class's plan of a folder at once: all plans are read and
// checked first, and only when every one takes the file without an error is each changed plan
// saved, its previous file kept as its backup.
#pragma once

#include "planfile/csvreader.h"

#include <QString>
#include <QStringList>
#include <vector>

struct ClassCalendarImport {
    QString file;       // the plan file
    QString className;  // "令和8年度 3年 1組"; empty for a file that could not be read
    QStringList report; // what changes (SchoolCalendarChanges::report)
    QStringList errors; // the file's reading error, or the CSV lines this plan cannot take
    bool saved = false;
};

struct ClassCalendarsImport {
    std::vector<ClassCalendarImport> classes; // by file name
    bool hasErrors() const;
    // No plan file at all in the folder.
    bool isEmpty() const { return classes.empty(); }
};

// Reads every plan file (*.rv) of `folder` and works out what the table changes in each; saves the
// changed ones only when no class has an error. A save that fails is told in that class's errors.
ClassCalendarsImport importIntoClassPlans(const QString& folder, const CsvTable& table);

// The report of an import, a class a paragraph, for the window and mirte-cli.
QString classCalendarsReport(const ClassCalendarsImport& result);
