// A period button of the week grid. Its text is the subject's full name, which stamping and
// registering read; where the name does not fit the cell it shows the short form teachers write
// (外国語活動 as 外活) instead of a name cut in its middle.
#pragma once

#include <QToolButton>

class PeriodButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

    // The short form of the current text; empty when the subject has none.
    void setShortText(const QString& text);
    // What the button shows of its text.
    QString shownText() const;
    // What the period is about; a button with one carries a mark in its corner.
    void setContent(const QString& content);
    // The lesson's number in its unit ("3/8"), shown in place of the caption under the picture; red
    // when the unit runs over its hours. Empty for a period without a unit.
    void setLessonNumber(const QString& number, bool over);
    const QString& content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_shortText;
    QString m_content;
    QString m_lessonNumber;
    bool m_over = false;
};
