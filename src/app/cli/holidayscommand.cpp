// mirte-cli holidays YEAR [--autumn-equinox DAY] [--vernal-equinox DAY] [--json]: the fourteen
// national holiday entries of a school year, as the holiday rules page computes them; without the
// options, with the year's own equinox days.
#include "cliargs.h"
#include "clisupport.h"
#include "commands.h"
#include "json.h"

#include "calendar/holidaylaw.h"
#include "calendar/nationalholidays.h"
#include "calendar/schoolday.h"
#include "planfile/planformat.h"

using namespace Qt::StringLiterals;

int runHolidays(const QStringList& arguments, CliContext& context)
{
    const CliArgs args =
        parseArgs(arguments, 1, {u"--autumn-equinox"_s, u"--vernal-equinox"_s}, {u"--json"_s});
    // YEAR must be within the school years the holiday law covers.
    const int year = integerArgument(u"YEAR"_s, args.positional[0], kFirstLawSchoolYear, kLastLawSchoolYear);

    // Box 4 holds the autumn equinox day and box 7 the vernal one. The bounds 30 and 31 are the
    // lengths of September and March.
    HolidayBoxes boxes = initialHolidayBoxes(year);
    if (const auto day = args.value(u"--autumn-equinox"_s))
        boxes[4] = integerArgument(u"--autumn-equinox"_s, *day, 1, 30);
    if (const auto day = args.value(u"--vernal-equinox"_s))
        boxes[7] = integerArgument(u"--vernal-equinox"_s, *day, 1, 31);
    // Computed with the irregular Saturday rule and no earlier rules to carry over.
    const HolidayRules rules = computeHolidayRules(year, boxes, SaturdayRule::Irregular, HolidayRules{});
    // The equinox entries rest on an estimate until the year's days are announced.
    const auto provisional = [&](std::size_t entry) {
        // Entry 6 is the autumn equinox of YEAR. Entry 13 is the vernal equinox, which falls in
        // March of YEAR + 1, inside the same school year.
        return (entry == 6 && autumnEquinox(year).provisional) ||
               (entry == 13 && vernalEquinox(year + 1).provisional);
    };

    if (args.has(u"--json"_s)) {
        Json entries = Json::array();
        for (std::size_t i = 0; i < rules.holidayDate.size(); ++i) {
            Json entry = Json::object();
            entry.add(u"entry"_s, static_cast<int>(i))
                .add(u"date"_s, isoDate(rules.holidayDate[i]))
                .add(u"dayOfYear"_s, static_cast<int>(dayNumber(rules.holidayDate[i])));
            // The provisional member appears only on estimated entries and is never written as
            // false.
            if (provisional(i))
                entry.add(u"provisional"_s, Json::boolean(true));
            entries.add(std::move(entry));
        }
        context.out << entries.toText() << u'\n';
        return kExitOk;
    }
    // Indexed by dayOfWeek() − 1, because Qt numbers Monday 1 through Sunday 7.
    static const char16_t* const kWeekdays[7] = {u"月", u"火", u"水", u"木", u"金", u"土", u"日"};
    context.out << u"%1の祝日（番号・日付・年初からの日数）\n"_s.arg(schoolYearName(year));
    for (std::size_t i = 0; i < rules.holidayDate.size(); ++i) {
        const QDate& d = rules.holidayDate[i];
        // The entry number is padded to 2 columns and the day of the year to 3, so the columns
        // line up.
        context.out << padLeft(QString::number(i), 2) << u"  "_s << isoDate(d) << u'('
                    << QString::fromUtf16(kWeekdays[d.dayOfWeek() - 1]) << u")  "_s
                    << padLeft(QString::number(dayNumber(d)), 3) << (provisional(i) ? u"  予定"_s : QString())
                    << u'\n';
    }
    return kExitOk;
}
