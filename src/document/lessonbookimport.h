// The plan book read from a spreadsheet's CSV: rows of 日付,時限,教科,内容 become planned days (or
// contents of registered ones), checked whole before anything changes.
#pragma once

#include "core/dayedits.h"
#include "core/plan.h"
#include "planfile/csvreader.h"

#include <QByteArray>
#include <QString>

// The edits the CSV asks for, as one change of many days. The CSV (RFC 4180; UTF-8 with or without a
// byte order mark, or CP932) has the header 日付,時限,教科,内容: a date YYYY-MM-DD, a period 0–6, a
// subject by name (国語) or initial (国), empty for a period without lesson, and the content. A row for
// a school day not registered makes it a planned day (its other periods as its plan or the timetable
// has them); a row for a registered day may set its content but not change its subject. Throws
// MirteError naming the CSV line of every row that cannot be taken (a day off, a date outside the
// school year, an unknown subject or period, a content too long, a second row for one period), so
// that nothing changes.
DayEdits lessonBookImportEdits(const Plan& plan, const QByteArray& csv);

// Throws MirteError with `heading` and the errors, each naming its CSV line, at most twenty of them and
// how many more there are.
[[noreturn]] void throwCsvErrors(const QString& heading, QStringList errors);

// The rows of a CSV file with the line each begins on (from 1). Throws MirteError for a quote left open.
// The record is the one CSV reader's (planfile/csvreader.h).
std::vector<CsvRecord> parseCsv(const QString& text);
