// The national standard lesson hours (標準授業時数) of each grade, by the course of study in force in
// a school year. One hour of the table is one 45-minute lesson, three unit counts.
#pragma once

#include "core/unitcounts.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct StandardRow {
    Field field;
    std::array<int, 6> hours; // grades 1 to 6; 0 where the grade has no such subject
};

struct StandardCourse {
    int firstYear;
    int lastYear;
    const char* id; // "1989", "1998", "2008", "2017-transition", "2017"
    const char16_t* title;
    // The subjects in tally order. 特別活動 appears as 学活 only: the clubs, the children's council
    // and school events have no standard hours.
    std::vector<StandardRow> rows;
    std::array<int, 6> total; // 総授業時数 of grades 1 to 6
};

// The course in force in a school year; none before 2000 or for a year no table covers.
const StandardCourse* standardCourseOf(int schoolYear);

// Every course of the table, oldest first.
const std::vector<StandardCourse>& standardCourses();

// The standard of a field in a grade (1–6), in unit counts; none when the course gives the grade
// no such subject.
std::optional<Units> standardUnits(const StandardCourse& course, Field field, int grade);
// The standard total of a grade, in unit counts.
Units standardTotalUnits(const StandardCourse& course, int grade);

// The ministry's lines beside the standard: a grade whose year reaches them counts as 「標準授業時数を
// 大きく上回る」, and a weekly timetable of more than kWeeklyPeriodsLine lessons is counted apart. Set in
// 2026 against the totals of the 2017 course, so they apply from school year 2020 (when that course
// came into force) and to no year before it.
struct MinistryLines {
    int firstYear;
    std::array<int, 6> hours; // grades 1 to 6, 45-minute hours a year
    int weeklyPeriods;        // 45-minute lessons a week
    const char16_t* source;
};
const MinistryLines& ministryLines();

// The line of a grade (1–6) in a school year, in hours; none before the lines apply or without a grade.
std::optional<int> greatlyAboveLineHours(int schoolYear, int grade);
