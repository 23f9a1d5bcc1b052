// The one way the tests build a plan: a class of a school year with the holiday rules the holiday
// rules page derives from its day boxes (the initial boxes unless a test gives others), the grade's
// suggested period lengths, and whatever timetable, days off and recorded days a test adds.
#pragma once

#include "calendar/nationalholidays.h"
#include "core/plan.h"
#include "printto.h"

#include <QDate>
#include <QString>
#include <array>

inline const QString kE = QString(QChar(0x3000)); // an empty period

class PlanBuilder {
public:
    // Grade 3 of school year 2001, class 2 of 山田花子, the second and fourth Saturdays off.
    explicit PlanBuilder(int year = 2001, int grade = 3);

    PlanBuilder& classOf(const QString& strClass, const QString& strTeacher);
    // The holiday rules page's day boxes and Saturday rule; the rules are derived as the page does.
    PlanBuilder& holidayRules(const HolidayBoxes& boxes, SaturdayRule rule);
    PlanBuilder& saturdays(SaturdayRule rule);
    // Monday … Saturday, seven initials each.
    PlanBuilder& timetable(const std::array<QString, 6>& subjects);
    // A weekly timetable in force from `from` (after 1 April) until the next one starts.
    PlanBuilder& laterTimetable(const QDate& from, const std::array<QString, 6>& subjects);
    // A day off picked on the calendar (entries from 14 on).
    PlanBuilder& dayOff(const QDate& date);
    // A registered day, or with `cancelled` one whose registration was withdrawn.
    PlanBuilder& day(const QDate& date, const QString& subjects, const QString& comment = {},
                     bool cancelled = false);
    // The weekly timetable's subjects registered on every school day from `first` to `last`.
    PlanBuilder& registerTimetable(const QDate& first, const QDate& last);

    Plan build();

private:
    Plan m_plan;
    HolidayBoxes m_boxes;
    SaturdayRule m_rule = SaturdayRule::SecondAndFourthOff;
};

// Class 1 of 山田 花子 with no Saturday off by rule: the plans of the plan file's and mirte-cli's tests.
Plan plainPlan(int year, int grade);

// The fourteen holiday entries of school year 2026 as the law moves them, counted by hand: 憲法記念日
// on a Sunday rests on 6 May, 天皇誕生日 is 23 February 2027, 春分の日 on Sunday 21 March rests on the 22nd.
inline const std::array<QDate, 14> kHolidayEntries2026 = {{{2026, 4, 29},
                                                           {2026, 5, 6},
                                                           {2026, 5, 4},
                                                           {2026, 5, 5},
                                                           {2026, 7, 20},
                                                           {2026, 9, 21},
                                                           {2026, 9, 23},
                                                           {2026, 10, 12},
                                                           {2026, 11, 3},
                                                           {2026, 11, 23},
                                                           {2027, 2, 23},
                                                           {2027, 1, 11},
                                                           {2027, 2, 11},
                                                           {2027, 3, 22}}};

// The weekly timetable of timetablePlan, Monday to Saturday.
inline const std::array<QString, 6> kTimetable = {
    QStringLiteral("　国社理音体　"), QStringLiteral("　国算音図図　"), QStringLiteral("　国算理体道　"),
    QStringLiteral("　国社算音学　"), QStringLiteral("　国算社体総　"), QStringLiteral("　国算　　　　"),
};
// Grade 3, class 2 of 山田 花子, with the vacations 1–5 April, 21 July – 31 August, 25 December –
// 7 January and 25–31 March, the second and fourth Saturdays off and the timetable kTimetable: the
// plan of the main window's tests.
Plan timetablePlan(int year);

// Grade `grade` of school year 2026 whose timetable changes on 1 September, lessons on Mondays only,
// every period 45 minutes: from 1 April 国語 in period 1 and 算数 in period 2, from 1 September 国語 in
// periods 1 and 2. Vacations 1–5 April, 21 July – 31 August, 25 December – 7 January, 25–31 March;
// every Saturday off. The forecast's tests count its school Mondays by hand.
Plan mondaysOf2026(int grade = 3);

// A copy of a plan, every day record included: a test edits it and hands it to a document.
Plan copyOf(const Plan& plan);

// A day registered in a plan (withdrawn when `cancelled`): the record in the list of recorded days.
RivoDayTime& addDay(Plan& plan, const QDate& date, const QString& subjects, const QString& comment = {},
                    bool cancelled = false);
// Subjects of Monday … Saturday, seven initials each.
void setTimetable(Plan& plan, const std::array<QString, 6>& subjects);
// A weekly timetable from `from`, kept in date order among the later ones.
void addLaterTimetable(Plan& plan, const QDate& from, const std::array<QString, 6>& subjects);
// The weekly timetable's subjects registered on every school day from `first` to `last`.
void registerTimetable(Plan& plan, const QDate& first, const QDate& last);
// The weekly timetable's day of a weekday, 1 = Monday … 6 = Saturday.
RivoDayTime& timetableDay(Plan& plan, int weekName);
const RivoDayTime& timetableDay(const Plan& plan, int weekName);
// The record of a date in the list of recorded days, or none.
const RivoDayTime* recordOf(const Plan& plan, const QDate& date);
// Every record of the list after its head.
int recordCount(const Plan& plan);
