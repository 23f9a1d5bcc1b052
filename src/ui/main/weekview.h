// The shown week of the main window as data: which rows a picked date fills, with which dates,
// labels, states, subjects and periods. The window only copies this onto its controls.
#pragma once

#include "calendar/weekrange.h"
#include "core/plan.h"

#include <QDate>
#include <QString>
#include <array>

inline constexpr int kWeekRows = 6;    // Monday … Saturday
inline constexpr int kPeriodCount = 7; // periods 0 … 6

// hidden: no school that day, or the day lies outside the clipped week; open: "登録", editable;
// registered: "取消", locked.
enum class RowState { Hidden, Open, Registered };

// What a school day of the week is in the plan book: the weekly timetable as it stands (no record),
// planned ahead (a record that counts nowhere, a withdrawn registration included), or registered.
enum class DayKind { Timetable, Planned, Registered };

// "時間割どおり", "計画", "登録済": how the week view and a screen reader name the kind.
QString dayKindName(DayKind kind);

struct WeekRow {
    QDate date = zeroDate(); // the zero date when the row lies outside the week
    QString label;           // "10/08(月)"; empty outside the week
    RowState state = RowState::Hidden;
    QString subjects; // the shown record's subject string, one initial per period
    QString comment;  // the shown record's event
    DayKind kind = DayKind::Timetable;
    std::array<QString, kPeriodCount> contents; // what each period is about; empty without a record
    std::array<QString, kPeriodCount> units;    // the unit each period names; empty without a record
    std::array<bool, kPeriodCount> periodShown{};
};

struct ShownWeek {
    WeekRange range;
    std::array<WeekRow, kWeekRows> rows;
};

// The record a date shows: its recorded day, else the weekly timetable's day of its weekday, else
// none. Recorded days are matched on the whole date, so days of another year never stand in.
const RivoDayTime* subGetDay(const Plan& plan, const QDate& date);

// The week of a picked date, clipped to the school year of intYear, with every row filled.
ShownWeek shownWeek(const Plan& plan, const QDate& picked);

// The weekday of each row, Monday (row 0) to Saturday.
inline const QString kRowWeekdays = QStringLiteral("月火水木金土");

// "MM/dd(曜)" with the weekday of row 0 (Monday) … 5 (Saturday).
QString rowLabel(const QDate& date, int row);

// Accessible names of a row's controls, kept in step with its label: "10/15(月) 2時限",
// "10/15(月) 行事", "10/15(月) 登録". A row without a date is named by its weekday ("月曜日").
QString rowAccessibleName(const QString& label, int row);
QString periodAccessibleName(const QString& label, int row, int period);
QString eventAccessibleName(const QString& label, int row);
QString registerAccessibleName(const QString& label, int row, const QString& caption);
// The week grid as the arrow keys walk it: columns 0–6 are a row's periods, column 7 its 登録/取消
// button; a cell is open when it takes the keyboard (shown, and not locked).
inline constexpr int kGridColumns = kPeriodCount + 1;
using GridOpen = std::array<std::array<bool, kGridColumns>, kWeekRows>;
struct GridCell {
    int row = -1;
    int column = -1;
    bool operator==(const GridCell&) const = default;
};
// Where an arrow key leads from a cell: left and right to the next open cell of the row, up and down
// to the nearest row above or below whose cell in the same column is open (rows without one are
// passed over). The cell itself when nothing open lies that way.
GridCell arrowTarget(const GridOpen& open, GridCell from, int rowStep, int columnStep);

// "10/15(月) 2時限 国語 内容": the content box while it speaks of that period ("空き" for no subject).
QString contentAccessibleName(const QString& label, int row, int period, const QString& subject);
