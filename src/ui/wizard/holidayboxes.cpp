#include "ui/wizard/holidayboxes.h"

#include <QStringList>
#include <limits>

HolidayBoxOffer holidayBoxOffer(int box)
{
    static constexpr std::array<HolidayBoxOffer, kHolidayBoxCount> offers = {{
        {2, 11},  // 0: end of the April vacation
        {18, 30}, // 1: start of the summer vacation, July
        {18, 29}, // 2: start of the winter vacation, December
        {15, 29}, // 3: start of the March vacation
        {21, 23}, // 4: autumn equinox, September
        {17, 31}, // 5: end of the summer vacation, August
        {0, -1},  // 6: no such box
        {20, 21}, // 7: vernal equinox, March
        {2, 28},  // 8: end of the winter vacation, January
    }};
    return box >= 0 && box < kHolidayBoxCount ? offers[static_cast<std::size_t>(box)]
                                              : HolidayBoxOffer{0, -1};
}

std::optional<int> dayBoxNumber(const QString& text)
{
    // Typed with the input method on, digits come full-width.
    const QString plain = text.normalized(QString::NormalizationForm_KC).trimmed();
    bool ok = false;
    const int n = plain.toInt(&ok);
    if (!ok || n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return n;
}

HolidayBoxes holidayBoxesFromTexts(const std::array<QString, kHolidayBoxCount>& texts)
{
    HolidayBoxes boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (i != 6)
            boxes[i] = dayBoxNumber(texts[i]);
    return boxes;
}

QString holidayBoxName(int box)
{
    static constexpr std::array<const char16_t*, kHolidayBoxCount> names = {
        u"春休み（年度始め）の終わり 4月の日",
        u"夏休みの始め 7月の日",
        u"冬休みの始め 12月の日",
        u"春休み（年度末）の始め 3月の日",
        u"秋分の日 9月の日",
        u"夏休みの終わり 8月の日",
        nullptr,
        u"春分の日 3月の日",
        u"冬休みの終わり 1月の日",
    };
    if (box < 0 || box >= kHolidayBoxCount || !names[static_cast<std::size_t>(box)])
        return {};
    return QString::fromUtf16(names[static_cast<std::size_t>(box)]);
}

QString unreadHolidayBoxesMessage(const std::array<QString, kHolidayBoxCount>& texts)
{
    QStringList lines;
    // In the order the rows stand on the page.
    for (int box : {0, 1, 5, 2, 8, 3, 4, 7})
        if (!dayBoxNumber(texts[static_cast<std::size_t>(box)]))
            lines << QStringLiteral("「%1」の「%2」は日として読めません。")
                         .arg(holidayBoxName(box), texts[static_cast<std::size_t>(box)].left(20));
    if (lines.isEmpty())
        return {};
    lines << (lines.size() == 1
                  ? QStringLiteral("この欄は前の日のままにしました。日にちを数字で入れてください。")
                  : QStringLiteral("これらの欄は前の日のままにしました。日にちを数字で入れてください。"));
    return lines.join(u'\n');
}
