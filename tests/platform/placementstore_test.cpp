// The main window's saved placement in the per-user settings.
#include "platform/placementstore.h"

#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The fixture opens the same per-user store as the code under test, with organisation and
// application both ミルテ. It writes raw keys there to arrange each case and reads them back to check
// what was saved.
class PlacementStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failing ASSERT ends SetUp before clear() runs, so the store is never wiped unless
        // QStandardPaths test mode has redirected the settings location.
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled()) << "never touch the user's own settings";
        // Clearing and syncing means each test starts with no keys on disk, and any QSettings that
        // PlacementStore opens sees that empty state.
        raw.clear();
        raw.sync();
    }
    void TearDown() override
    {
        raw.clear();
        raw.sync();
    }
    QSettings raw{QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("ミルテ"),
                  QStringLiteral("ミルテ")};
};

TEST_F(PlacementStoreTest, MissingKeysGiveTheDefaults)
{
    // Without any keys, load gives left 1000, top 1000, width 10725 and height 10680.
    const WindowPlacement p = PlacementStore().load();
    EXPECT_EQ(p.left, 1000);
    EXPECT_EQ(p.top, 1000);
    EXPECT_EQ(p.width, 10725);
    EXPECT_EQ(p.height, 10680);
}

// A value counts as a number only when the whole text is a finite number, surrounding spaces
// allowed: " 2500 " gives 2500, while "12abc", "nan" and "inf" give the default 1000. Each key
// falls back on its own, so a missing MainTop gives 1000 even while MainHeight is read as 7200.
TEST_F(PlacementStoreTest, AValueThatIsNotANumberGivesItsOwnDefault)
{
    const struct {
        QString text;
        double expected;
    } cases[] = {
        {QStringLiteral("abc"), 1000},   {QString(), 1000},
        {QStringLiteral("12abc"), 1000}, {QStringLiteral("nan"), 1000},
        {QStringLiteral("inf"), 1000},   {QStringLiteral(" 2500 "), 2500},
        {QStringLiteral("-300"), -300},  {QStringLiteral("1.5e3"), 1500},
    };
    for (const auto& c : cases) {
        raw.setValue(QStringLiteral("Settings/MainLeft"), c.text);
        raw.setValue(QStringLiteral("Settings/MainHeight"), QStringLiteral("7200"));
        raw.sync();
        const WindowPlacement p = PlacementStore().load();
        EXPECT_EQ(p.left, c.expected) << c.text.toStdString();
        EXPECT_EQ(p.top, 1000) << "a missing key beside it keeps its default";
        EXPECT_EQ(p.height, 7200);
    }
}

TEST_F(PlacementStoreTest, SavedValuesAreSinglePrecisionTextAndReadBack)
{
    WindowPlacement p;
    p.left = 1234.5;
    p.top = -60;
    p.width = 10725;
    p.height = 9855.123456789;
    // save writes each value as single-precision text with six significant digits: 9855.123456789
    // becomes "9855.12", while 1234.5 and -60 are written exactly.
    PlacementStore().save(p);

    // This sync rereads what the store wrote before the raw keys are inspected.
    raw.sync();
    EXPECT_EQ(raw.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("1234.5"));
    EXPECT_EQ(raw.value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("-60"));
    EXPECT_EQ(raw.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("10725"));
    EXPECT_EQ(raw.value(QStringLiteral("Settings/MainHeight")).toString(), QStringLiteral("9855.12"));

    // Reading back returns what the text holds, so height comes back as 9855.12 and not the value
    // that was saved.
    const WindowPlacement back = PlacementStore().load();
    EXPECT_EQ(back.left, 1234.5);
    EXPECT_EQ(back.top, -60);
    EXPECT_EQ(back.width, 10725);
    EXPECT_NEAR(back.height, 9855.12, 1e-9);
}

} // namespace
