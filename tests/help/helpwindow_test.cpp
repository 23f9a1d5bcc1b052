// The bundled help opens at its contents and covers what a teacher needs.
#include "ui/help/helpwindow.h"

#include <QTextBrowser>
#include <gtest/gtest.h>

TEST(HelpWindow, OpensAtItsContentsWithEverySection)
{
    HelpWindow window;
    ASSERT_TRUE(window.showContents());
    const QString text = window.browser()->toPlainText();
    for (const char* heading : {"目次", "時数の書き方", "年度の設定", "実績の入力と登録", "集計表の見方",
                                "印刷", "計画ファイル", "32.1 は45分×32＋15分"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ミルテ ヘルプ"));
}

// Each sheet prints in its own orientation whatever the page set-up says; the help must not promise
// otherwise.
TEST(HelpWindow, PageSetUpIsForPaperAndMarginsNotTheOrientation)
{
    HelpWindow window;
    ASSERT_TRUE(window.showContents());
    const QString text = window.browser()->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("向きや余白は"))) << "page set-up does not turn the sheets";
    EXPECT_FALSE(text.contains(QStringLiteral("用紙・向き・余白")));
    EXPECT_TRUE(text.contains(QStringLiteral("年間の時数集計表は横、週間時間割計画表は縦")));
    EXPECT_TRUE(text.contains(QStringLiteral("用紙と余白を設定します")));
}

// The tally window's week plan is the whole week of the timetable, holidays or not: the help says so
// and does not promise a plan reduced for a short week.
TEST(HelpWindow, SaysTheWeekPlanIsTheWholeTimetableWeek)
{
    HelpWindow window;
    ASSERT_TRUE(window.showContents());
    const QString text = window.browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("週･計画の列は、どの週も週間時間割の1週間分の時数です。")));
    EXPECT_TRUE(text.contains(QStringLiteral("年度の始めと終わりの週でも減らしません")));
    EXPECT_FALSE(text.contains(QStringLiteral("その分だけ減になります")));
}
