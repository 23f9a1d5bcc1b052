// The open plan and its file. The document is the one door through which the plan changes: every
// change is one of the operations below, each moves the revision on by one and signals changed()
// (an operation that finds nothing to change does neither). Windows, sheets and tallies read the
// plan const.
#pragma once

#include "calendar/daysoff.h"
#include "calendar/nationalholidays.h"
#include "core/dayedits.h"
#include "core/plan.h"
#include "document/schoolcalendar.h"
#include "planfile/planfile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class PlanDocument : public QObject {
    Q_OBJECT

public:
    explicit PlanDocument(QObject* parent = nullptr);

    const Plan& plan() const { return m_plan; }
    // The plan's file; empty while it has none (a new plan, or one read through a name no text holds).
    const QString& fileName() const { return m_fileName; }
    // Moves on by one with every change; never goes back.
    std::uint64_t revision() const { return m_revision; }
    // Whether the plan changed since it was last as its file holds it (opened or saved), or since it
    // was closed. A plan taken back from a copy of unsaved work has changed.
    bool hasUnsavedWork() const { return m_revision != m_cleanRevision; }

    // The plan and its file. open throws PlanFileError for a file that cannot be read, and nothing
    // changes then; save and saveAs throw it for a plan that cannot be written, and the file on disk
    // and the file name stay as they were.
    void open(const QString& path);
    // A file whose name no QString holds: read through its bytes; the plan has no file name then.
    void open(const QByteArray& nativeName, const QString& shownName);
    SaveResult save();
    SaveResult saveAs(const QString& path);
    // 閉じる: no file, and the plan emptied but for its year, class and calendar rules.
    void close();
    // 終了: no plan any more (school year 0), so nothing asks about saving it again.
    void letGo();
    // A copy of unsaved work taken back: the plan as the copy holds it, under its own file name.
    void restore(Plan plan, const QString& fileName);
    // A new plan made from another (a new school year from last year's): no file yet, unsaved.
    void startFrom(Plan plan);

    // The class page: the school year (a new one takes the old year's days with it), grade, class
    // and teacher.
    void storeClass(int year, std::int16_t grade, const QString& strClass, const QString& strTeacher);
    // The holiday rules page.
    void storeHolidayRules(const HolidayRules& rules);
    // The holiday calendar page: a day off added or taken out again.
    AddDayOff addDayOff(const QDate& date);
    bool removeDayOff(const QDate& date);
    // The period-length page: Monday to Saturday.
    void storePeriodLengths(const std::array<QString, 6>& lengths);
    // The weekly timetable page: the subjects of one weekday, 1 = Monday … 6 = Saturday, of the
    // timetable at an index (core/timetables.h; 0 is the one from the start of the year).
    void storeTimetableDay(int weekName, const QString& subjects, int timetable = 0);
    // The weekly timetable page's list of start dates: a timetable from a date after 1 April within
    // the school year, a copy of the one in force that day. Returns its index, or the index of the one
    // that already starts on that date (nothing changes then); -1 for a date it cannot start on.
    int addTimetable(const QDate& from);
    // Takes a later timetable out (index 1 or more); the first cannot be removed. False when there is
    // none at that index.
    bool removeTimetable(int index);
    // The annual plan page: the base hours and the plan of each term (the year is their sum).
    void storeYearPlan(const UnitCounts& base, const std::array<UnitCounts, 3>& terms);

    // The week view: recorded days set or taken out, as one step. Returns the edits that take the
    // step back.
    DayEdits editDays(const DayEdits& edits);
    // One day registered with its subjects and event, or its registration withdrawn (the record
    // stays and counts nowhere); each returns the edits that take it back.
    // Registering keeps what each period is about; withdrawing keeps the subjects and contents too,
    // and the day becomes a planned one.
    DayEdits registerDay(const QDate& date, const QString& subjects, const QString& comment);
    DayEdits cancelDay(const QDate& date);
    // The school's calendar imported: its days off added with their names and its days set, as one
    // step. Changes nothing for changes that hold errors.
    void importSchoolCalendar(const SchoolCalendarChanges& changes);

    // The plan book. A day planned ahead: a record that counts nowhere, with its subjects, what each
    // period is about and its event. A registered day is not planned over (nothing changes): its
    // contents change through storeDayContents alone. Returns the edits that take it back.
    DayEdits planDay(const QDate& date, const QString& subjects, const std::array<QString, 7>& contents,
                     const QString& comment, const std::array<QString, 7>& units = {});
    // What each period of a recorded day (planned or registered) is about; its subjects, event and
    // registration stay. Nothing changes for a date without a record.
    DayEdits storeDayContents(const QDate& date, const std::array<QString, 7>& contents);
    // The same with the unit each period teaches (core/unitplan.h), the contents the text after it.
    DayEdits storeDayContents(const QDate& date, const std::array<QString, 7>& contents,
                              const std::array<QString, 7>& units);
    // The aim and reflection of the week whose Monday is `monday`; empty texts take the entry out.
    void storeWeekNotes(const QDate& monday, const WeekNotes& notes);

    // The unit plan (単元計画). The units of one subject replaced by `units`: a unit renamed (old name
    // → new name in `renamed`) keeps the periods that name it; the periods of a unit that is gone
    // keep its name as free text in their contents. As one step.
    void storeUnits(Field field, const std::vector<TeachingUnit>& units,
                    const std::map<QString, QString>& renamed = {});
    // An imported unit plan: the subjects it names get its units, the others keep theirs. Periods of
    // a unit that is gone keep its name as free text, as above.
    void importUnits(const UnitPlan& units);

Q_SIGNALS:
    // The plan changed; revision() has moved.
    void changed();
    // The plan was put in place whole (opened or restored): windows start over on it.
    void replaced();
    // The plan is now what counts as its file's content: opened, saved, or closed.
    void markedClean();

private:
    void changedBy(bool changedAnything);
    void markClean();

    Plan m_plan;
    QString m_fileName;
    std::uint64_t m_revision = 0;
    std::uint64_t m_cleanRevision = 0;
};
