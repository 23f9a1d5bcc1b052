/*
 * Builds the holiday settings of a school year, which runs from April of `year` to March of `year
 * + 1`. These are the vacation ranges, the equinoxes, the named Monday holidays and the fixed
 * holiday list. The inputs are the boxes the teacher fills in, the Saturday rule and the dates
 * stored before. holidayRulesOf and applyHolidayRules copy these fields between Plan and
 * HolidayRules, and computeHolidayRules derives a fresh HolidayRules in between. The planRest
 * functions list the law's rest days, but only for plans whose year lies within the law's
 * supported range.
 */
#include "calendar/nationalholidays.h"

#include "calendar/dates.h"
#include "calendar/holidaylaw.h"
#include "core/zerodate.h"

#include <algorithm>

HolidayBoxes initialHolidayBoxes()
{
    HolidayBoxes boxes;
    // Every box except index 6 takes its initial day; box 6 is left as the default value gives it.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (i != 6)
            boxes[i] = kInitialHolidayBoxes[i];
    return boxes;
}

HolidayBoxes initialHolidayBoxes(int year)
{
    HolidayBoxes boxes = initialHolidayBoxes();
    // Box 4 gets the autumn equinox day of `year`, and box 7 the vernal equinox of the school
    // year's March, in `year + 1`.
    boxes[4] = autumnEquinox(year).date.day();
    boxes[7] = vernalEquinox(year + 1).date.day();
    return boxes;
}

HolidayRules holidayRulesOf(const Plan& s)
{
    HolidayRules r;
    r.dateSpringFrom = s.dateSpringFrom;
    r.dateSpringTo = s.dateSpringTo;
    r.dateSummerFrom = s.dateSummerFrom;
    r.dateSummerTo = s.dateSummerTo;
    r.dateWinterFrom = s.dateWinterFrom;
    r.dateWinterTo = s.dateWinterTo;
    r.dateYearEndFrom = s.dateYearEndFrom;
    r.dateYearEndTo = s.dateYearEndTo;
    r.dateAutumnEquinox = s.dateAutumnEquinox;
    r.dateSportsDay = s.dateSportsDay;
    r.dateComingOfAgeDay = s.dateComingOfAgeDay;
    r.dateVernalEquinox = s.dateVernalEquinox;
    r.boolSat2nd4thOff = s.boolSat2nd4thOff;
    r.boolSatAllOff = s.boolSatAllOff;
    for (std::size_t i = 0; i < r.holidayDate.size(); ++i)
        r.holidayDate[i] = s.dateHoliday[i];
    return r;
}

HolidayRules computeHolidayRules(int year, const HolidayBoxes& boxes, SaturdayRule rule,
                                 const HolidayRules& previous)
{
    // A box without a whole number keeps its earlier date; with none stored yet, its initial day.
    auto dayDate = [&](int box, int y, int month, const QDate& before) {
        // A filled box wins outright: box 0 holding 6 gives 6 April of `year`. An empty box keeps
        // any valid, non-zero earlier date, even one from another year.
        const auto& value = boxes[static_cast<std::size_t>(box)];
        if (value)
            return DateSerial(y, month, *value);
        if (before.isValid() && !isZeroDate(before))
            return before;
        return DateSerial(y, month, kInitialHolidayBoxes[static_cast<std::size_t>(box)]);
    };
    // An equinox box without a day keeps the equinox stored for this very year, else the law's.
    auto equinoxDate = [&](int box, int y, int month, const QDate& before, const QDate& law) {
        const auto& value = boxes[static_cast<std::size_t>(box)];
        if (value)
            return DateSerial(y, month, *value);
        // An earlier equinox is kept only if it falls in this same year and month. A stored 23
        // September 2023 with `year` 2024 gives way to the law's 2024 date.
        if (before.isValid() && before.year() == y && before.month() == month)
            return before;
        return law;
    };

    HolidayRules r;
    // The spring start (1 April) and the year-end end (31 March) are fixed and take no box.
    r.dateSpringFrom = DateSerial(year, 4, 1);
    r.dateSpringTo = dayDate(0, year, 4, previous.dateSpringTo);
    r.dateSummerFrom = dayDate(1, year, 7, previous.dateSummerFrom);
    r.dateSummerTo = dayDate(5, year, 8, previous.dateSummerTo);
    r.dateWinterFrom = dayDate(2, year, 12, previous.dateWinterFrom);
    // The winter end and the year-end start fall in the second calendar year, `year + 1`.
    r.dateWinterTo = dayDate(8, year + 1, 1, previous.dateWinterTo);
    r.dateYearEndFrom = dayDate(3, year + 1, 3, previous.dateYearEndFrom);
    r.dateYearEndTo = DateSerial(year + 1, 3, 31);
    r.dateAutumnEquinox = equinoxDate(4, year, 9, previous.dateAutumnEquinox, autumnEquinox(year).date);
    r.dateVernalEquinox =
        equinoxDate(7, year + 1, 3, previous.dateVernalEquinox, vernalEquinox(year + 1).date);
    r.boolSat2nd4thOff = rule == SaturdayRule::SecondAndFourthOff;
    r.boolSatAllOff = rule == SaturdayRule::AllOff;

    // The holidays of the school year's two calendar years, with the plan's equinox days.
    const EquinoxChoice choice{r.dateAutumnEquinox, r.dateVernalEquinox};
    const std::vector<RestDay> first = lawHolidaysOfYear(year, choice);
    const std::vector<RestDay> second = lawHolidaysOfYear(year + 1, choice);
    // Finds a law holiday by name in April to December of `year`, or in January to March of `year
    // + 1`. When none matches, it returns the fallback date.
    const auto named = [&](std::initializer_list<QStringView> names, bool inFirst, const QDate& otherwise) {
        for (const RestDay& d : inFirst ? first : second) {
            const bool ofSchoolYear = inFirst ? d.date.month() >= 4 : d.date.month() <= 3;
            if (ofSchoolYear && std::find(names.begin(), names.end(), d.name) != names.end())
                return d.date;
        }
        return otherwise;
    };
    // Without a law holiday of either name, the sports day is the second Monday of October.
    r.dateSportsDay = named({u"体育の日", u"スポーツの日"}, true, nthMonday(year, 10, 2));
    r.dateComingOfAgeDay = named({u"成人の日"}, false, nthMonday(year + 1, 1, 2));
    // 天皇誕生日 moved from 23 December to 23 February, so each school year has one of them.
    const QDate emperorsBirthday = named({u"天皇誕生日"}, true, named({u"天皇誕生日"}, false, {}));

    r.holidayDate = {
        DateSerial(year, 4, 29),
        DateSerial(year, 5, 3),
        DateSerial(year, 5, 4),
        DateSerial(year, 5, 5),
        named({u"海の日"}, true, nthMonday(year, 7, 3)),
        named({u"敬老の日"}, true, nthMonday(year, 9, 3)),
        r.dateAutumnEquinox,
        r.dateSportsDay,
        DateSerial(year, 11, 3),
        DateSerial(year, 11, 23),
        emperorsBirthday.isValid() ? emperorsBirthday : DateSerial(year, 12, 23),
        r.dateComingOfAgeDay,
        DateSerial(year + 1, 2, 11),
        r.dateVernalEquinox,
    };
    // Every entry, the fallbacks and the equinoxes included, goes through restDayOfHoliday with
    // the same equinox choice before it is stored.
    for (QDate& holiday : r.holidayDate)
        holiday = restDayOfHoliday(holiday, choice);
    return r;
}

void applyHolidayRules(Plan& s, const HolidayRules& r)
{
    s.dateSpringFrom = r.dateSpringFrom;
    s.dateSpringTo = r.dateSpringTo;
    s.dateSummerFrom = r.dateSummerFrom;
    s.dateSummerTo = r.dateSummerTo;
    s.dateWinterFrom = r.dateWinterFrom;
    s.dateWinterTo = r.dateWinterTo;
    s.dateYearEndFrom = r.dateYearEndFrom;
    s.dateYearEndTo = r.dateYearEndTo;
    s.dateAutumnEquinox = r.dateAutumnEquinox;
    s.dateSportsDay = r.dateSportsDay;
    s.dateComingOfAgeDay = r.dateComingOfAgeDay;
    s.dateVernalEquinox = r.dateVernalEquinox;
    s.boolSat2nd4thOff = r.boolSat2nd4thOff;
    s.boolSatAllOff = r.boolSatAllOff;
    // Only the first holidayDate.size() slots are overwritten, so the days off added after them
    // stay as they are.
    std::copy(r.holidayDate.begin(), r.holidayDate.end(), s.dateHoliday.begin());
}

std::vector<RestDay> planRestDays(const Plan& s)
{
    // Outside the supported years there are no rest days, so the name map and the date list are
    // both empty.
    if (s.intYear < kFirstLawSchoolYear || s.intYear > kLastLawSchoolYear)
        return {};
    return schoolYearRestDays(s.intYear, {s.dateAutumnEquinox, s.dateVernalEquinox});
}

QHash<QDate, QString> planRestDayNames(const Plan& s)
{
    QHash<QDate, QString> names;
    for (const RestDay& day : planRestDays(s))
        names.insert(day.date, day.displayName());
    return names;
}

std::vector<QDate> lawRestDays(const Plan& s)
{
    std::vector<QDate> dates;
    for (const RestDay& day : planRestDays(s))
        dates.push_back(day.date);
    return dates;
}
