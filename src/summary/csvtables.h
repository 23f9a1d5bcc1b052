// What the CSV files hold: the tally window's grid, and the whole-school summary with one row per
// class. Every figure comes twice: as hour text, as every window and sheet shows it, and in minutes,
// because a spreadsheet reads the hour text 88.2 (88 lessons and 30 minutes) as the decimal 88.2
// and its sums and differences then disagree with the table's own. The hour-text columns keep the
// places they always had; the minutes and the new columns follow them.
#pragma once

#include "core/plan.h"
#include "summary/schoolsummary.h"
#include "totals/tally.h"

#include <QList>
#include <QStringList>

// The heading of a column of hour text: "国語 計画（時数・0.1＝15分）".
QString hourTextHeading(const QString& figure);
// The heading of a column of minutes: "国語 計画（分）".
QString minutesHeading(const QString& figure);

// "教科", nine columns of hour text ("週･計画" … "年間･増減"), the same nine in minutes, and the
// plan's class and the week in every row ("年度", "学年", "組", "担任", "週の初日", "週の最終日",
// "学期"), so a file opened later, or set beside another class's, still says whose week it is. One
// row per field in the order of the plan's tally.
QList<QStringList> tallyCsvRows(const Plan& plan, const Tally& tally);

// "年度", "学年", "組", "担任", three columns of hour text per field ("国語 計画", "国語 実績",
// "国語 増減"), "ファイル", the same figures in minutes and "実績の集計範囲"; the classes of every
// school year in order. A field a school year does not have is left empty, in both forms.
// With forecasts, after these: per field and for "標準の総授業時数" the hour text of "見込み",
// "見込－計画" and "見込－標準", the same in minutes, then "見込みの基準日", "大きく上回る目安（時間）"
// and "目安に達する見込み".
QList<QStringList> summaryCsvRows(const SchoolSummary& summary);

// A difference as hour text; "桁あふれ" where it left 16 bits.
QString differenceText(const TallyBlock& block, Field field);
