// What the commands share: opening a plan, naming its school year, and laying out text tables in
// which a full-width character takes two columns.
#pragma once

#include "calendar/dates.h"
#include "core/plan.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The plan of a file. Throws PlanFileError.
Plan openPlan(const QString& path);

// The bytes of a CSV file named on the command line. Throws MirteError for a file that cannot be
// opened or is far larger than any CSV the commands read (4 MiB).
QByteArray readCsvArgument(const QString& path);

struct CliArgs;

// The file a command writes its plan to, --output OUT.rv, which it needs. Throws UsageError otherwise.
QString outputArgument(const CliArgs& args);

// "2001-10-15".
QString isoDate(const QDate& date);

// A date argument (--date unless named otherwise): YYYY-MM-DD within the plan's school year. Throws
// UsageError, naming the option, otherwise.
QDate schoolYearDateArgument(const Plan& plan, const QString& text,
                             const QString& option = QStringLiteral("--date"));

// "+1.0", "-2.1", "0.0": a difference in hour text, an excess with its sign.
QString signedText(long long difference);

// Columns a text takes in a terminal: two for full-width characters, one for the rest
// (half-width katakana such as ｸﾗﾌﾞ included).
int displayWidth(const QString& text);
QString padRight(const QString& text, int width);
QString padLeft(const QString& text, int width);
// A line of a text table: the label padded on the right, each cell on the left.
QString tableLine(const QString& label, const QStringList& cells, int labelWidth, int cellWidth);
