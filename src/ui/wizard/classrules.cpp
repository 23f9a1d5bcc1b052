/*
 * Maps between the class page's stored values and the text its boxes show: year-list entries are
 * offsets from kFirstOfferedYear, grade text parses to a 16-bit number with 1 as the fallback, and
 * free text loses every line break. yearChangeQuestion builds one newline-joined message that
 * lists only the kinds of loss that are actually present.
 */
#include "ui/wizard/classrules.h"

#include "calendar/dates.h"
#include "calendar/schoolyearchange.h"

#include <QStringList>
#include <limits>

QString yearEntryText(int entry)
{
    return schoolYearName(kFirstOfferedYear + entry);
}

int yearEntryOfYear(int year)
{
    // For example, 2019 gives entry 19, and 1999 gives -1 because the offset is negative.
    const int entry = year - kFirstOfferedYear;
    return entry >= 0 && entry < kOfferedYears ? entry : -1;
}

std::int16_t gradeFromText(const QString& text)
{
    bool ok = false;
    // toInt fails on empty or non-numeric text, so ok stays false.
    const int grade = text.trimmed().toInt(&ok);
    // int is wider than int16_t, so text like "40000" parses but is above 32767 and falls back to
    // 1.
    if (!ok || grade < std::numeric_limits<std::int16_t>::min() ||
        grade > std::numeric_limits<std::int16_t>::max())
        return 1;
    return static_cast<std::int16_t>(grade);
}

QString withoutLineBreaks(const QString& text)
{
    QString line = text;
    // The removal also covers vertical tab, form feed and NEL (U+0085), so no kind of line break
    // survives.
    line.removeIf([](QChar c) {
        return c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator || c == u'\u0085';
    });
    return line;
}

QString yearChangeQuestion(int fromYear, int toYear, const SchoolYearLoss& loss)
{
    const QString from = schoolYearName(fromYear);
    const QString to = schoolYearName(toYear);
    QStringList lines{
        QStringLiteral("年度を%1から%2に変えると、この計画から次のものが消えます。").arg(from, to)};
    // Each loss line is added only when its count is above zero, so empty kinds stay out of the
    // message.
    if (loss.recordedDays > 0)
        lines << QStringLiteral("・%1の授業の記録　%2日分").arg(from).arg(loss.recordedDays);
    if (loss.weekNotes > 0)
        lines << QStringLiteral("・%1の週案のねらいと反省　%2週分").arg(from).arg(loss.weekNotes);
    if (loss.daysOff > 0)
        lines << QStringLiteral("・%1のカレンダーで選んだ休み　%2日").arg(from).arg(loss.daysOff);
    if (!loss.subjects.empty()) {
        QStringList names;
        for (Field f : loss.subjects)
            names << fieldLabel(f);
        lines << QStringLiteral("・%1にはない教科の時数（%2）").arg(to, names.join(u'、'));
    }
    // This note covers only the dated items; subject hours alone don't bring it in.
    if (loss.recordedDays > 0 || loss.daysOff > 0 || loss.weekNotes > 0)
        lines << QStringLiteral("記録や休みは%1の日付のものなので、%2には移せません。").arg(from, to);
    // The empty QString becomes a blank line between the list and the question once everything is
    // joined with newlines.
    lines << QString() << QStringLiteral("年度を%1に変えますか。").arg(to)
          << QStringLiteral("（%1のファイルを残すには、変えたあと「名前を付けて保存」で別のファイルに"
                            "保存してください。上書き保存すると、ファイルの中身も消えます。）")
                 .arg(from);
    return lines.join(u'\n');
}
