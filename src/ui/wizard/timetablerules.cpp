/*
 * Maps a period's initial to its palette index and to what a period button shows, using
 * basicCatalogue() when no catalogue is passed. periodInitial and daySubjects read and build a
 * day's string, with kEmptyPeriod marking an empty period. weekTimeInitials and paletteSlot order
 * and place the palette and weekly-hours entries.
 */
#include "ui/wizard/timetablerules.h"

#include "core/subjects.h"

int subGetSubject(QChar initial)
{
    return subGetSubject(basicCatalogue(), initial);
}

int subGetSubject(const Catalogue& catalogue, QChar initial)
{
    // An initial that is not in timetableInitials gives -1.
    return static_cast<int>(catalogue.timetableInitials.indexOf(initial));
}

PeriodLook periodLook(QChar initial)
{
    return periodLook(basicCatalogue(), initial);
}

PeriodLook periodLook(const Catalogue& catalogue, QChar initial)
{
    if (initial.unicode() == kEmptyPeriod || initial.isNull())
        return {};
    if (initial.unicode() == kSpareInitial)
        return {QStringLiteral("予備"), -1};
    const QString name = catalogue.subjectName(initial);
    if (name.isEmpty())
        return {QString(initial), -1};
    return {name, subGetSubject(catalogue, initial)};
}

QChar periodInitial(const QString& strSubject, int period)
{
    // A day string of 5 characters read at period 6 reads as an empty period.
    if (period < 0 || period >= strSubject.size())
        return QChar(kEmptyPeriod);
    return strSubject.at(period);
}

QString daySubjects(const std::array<QChar, 7>& initials)
{
    QString day;
    for (QChar c : initials)
        day += c.isNull() ? QChar(kEmptyPeriod) : c;
    return day;
}

QString weekTimeInitials(const QString& catalogueInitials, const QString& palette, const QString& held)
{
    QString out;
    // The result keeps the catalogue's order, not the palette's.
    for (QChar c : catalogueInitials)
        if (palette.contains(c) || held.contains(c))
            out += c;
    return out;
}

std::pair<int, int> paletteSlot(int index, int count)
{
    // The slot at index == count goes to column 6, row 1.
    if (count > kPaletteSize)
        return index == count         ? std::pair{6, 1}
               : index < kPaletteSize ? std::pair{index % 7, index / 7}
                                      : std::pair{index - kPaletteSize, 2};
    // The picture counts as one more slot, so the columns come out even and leave no hole between.
    const int rows = (count + 2) / 2;
    return {index % rows, index / rows};
}
