// Reading a CSV file as spreadsheets write it (RFC 4180): fields in double quotes where they hold a
// comma, a quote or a line break, CR LF or LF line ends, UTF-8 with or without a byte order mark or
// the Windows Japanese code page. Columns are found by their heading, and every record keeps the
// line it starts on, so a message can name it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct CsvRecord {
    int line = 0; // the file line (from 1) the record starts on
    QStringList fields;
};

struct CsvTable {
    QStringList headings;
    int headingLine = 0;
    std::vector<CsvRecord> records; // after the heading; records without any text are left out

    // The column of a heading (spaces around it ignored); -1 when the table has none.
    int column(const QString& heading) const;
    // A record's field of a column, spaces around it removed; empty where the record is shorter.
    static QString field(const CsvRecord& record, int column);
};

// The table of a file's bytes. Throws PlanFileError naming the line for bytes that are neither
// UTF-8 nor the code page, a quote inside an unquoted field, text after a closing quote and a
// quoted field that never ends; a file without a heading line is refused at line 1.
CsvTable readCsv(const QByteArray& bytes, const QString& fileName);

// The table of a file. Throws PlanFileError for a file that cannot be read, as readCsv does.
CsvTable loadCsvFile(const QString& path);
