// How far each unit (単元) of the unit plan has come: every period that names a unit is numbered by
// hours in date and period order over the recorded days (registered and planned), and on a picked
// date each unit has its hours done, its hours ahead and its state.
#pragma once

#include "core/plan.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

// One numbered period: the unit's hours up to and including it, against the unit's planned hours.
struct UnitLessonMark {
    Field field = Field::kokugo;
    int unit = 0; // index in the subject's units
    QString name;
    Units done = 0; // the unit's hours up to and including this period
    Units planned = 0;

    bool isOver() const { return done > planned; }
    // "白いぼうし 3/8"
    QString text() const;
};

// The numbering of a whole plan, made once and asked per period. A period counts when its subject
// has a unit of the name it gives; a link whose subject changed since counts nowhere.
class UnitNumbering {
public:
    explicit UnitNumbering(const Plan& plan);

    std::optional<UnitLessonMark> at(const QDate& date, int period) const;

    // The unit to offer first for a period of a subject on a date: the first unit whose hours before
    // that period fall short of its plan; -1 when every unit is done or the subject has none.
    int nextUnfinished(const Plan& plan, Field field, const QDate& date, int period) const;

private:
    QHash<qint64, UnitLessonMark> m_marks; // by date and period
    // Per subject and unit, the numbered periods as (date·8 + period, hours after it), in order.
    std::map<Field, std::vector<std::vector<std::pair<qint64, Units>>>> m_runs;
};

// The length in 15-minute units of a period of a recorded day, from the plan's period lengths.
int periodLength(const Plan& plan, const RivoDayTime& day, int period);

enum class UnitState { Over, Complete, Late, InProgress, NotStarted };

// "超過", "完了", "遅れ", "実施中", "未着手"
QString unitStateText(UnitState state);

struct UnitStanding {
    QString name;
    int month = 0;
    Units planned = 0;
    Units done = 0;  // registered days up to and including the date
    Units ahead = 0; // planned days and registered days after the date
    QDate first;     // the first and last date of its done lessons; invalid for none
    QDate last;
    UnitState state = UnitState::NotStarted;
};

struct SubjectStanding {
    Field field = Field::kokugo;
    Units yearPlan = 0;     // the subject's plan for the year
    Units unitsPlanned = 0; // the sum of its units' planned hours
    std::vector<UnitStanding> units;
};

// Where every unit stands on a date, per subject that has units, in the catalogue's order.
// Throws OverflowError when a sum leaves 16 bits.
std::vector<SubjectStanding> unitStandings(const Plan& plan, const QDate& date);
