// Which subjects the palettes offer a class by its grade. The expected subjects are read off the
// standard lesson hours of 学校教育法施行規則 別表第一 (the table of the course in force), not from the
// program's own table.
#include "core/catalogue.h"
#include "core/gradepalette.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GradePalette, SchoolYear2026OffersEachGradeTheSubjectsOfItsStandardHours)
{
    // 令和8年度 (平成29年告示の学習指導要領), 別表第一 of 2017:
    //   grades 1, 2: 国語, 算数, 生活, 音楽, 図画工作, 体育, 道徳, 特別活動;
    //   grades 3, 4: 国語, 社会, 算数, 理科, 音楽, 図画工作, 体育, 道徳, 外国語活動, 総合, 特別活動;
    //   grades 5, 6: 国語, 社会, 算数, 理科, 音楽, 図画工作, 家庭, 体育, 外国語, 道徳, 総合, 特別活動.
    // クラブ, 児童会, 行事 and 打切り have no standard hours of their own and are offered to every grade.
    struct Case {
        int grade;
        QString main;      // the main window's palette, in its order
        QString timetable; // the weekly timetable page's palette
    };
    const Case cases[] = {
        {1, u"国算生音図体道学ク児行切"_s, u"国算生音図体道学ク"_s},
        {2, u"国算生音図体道学ク児行切"_s, u"国算生音図体道学ク"_s},
        {3, u"総国社算理音図体道英学ク児行切"_s, u"総国社算理音図体道英学ク"_s},
        {4, u"総国社算理音図体道英学ク児行切"_s, u"総国社算理音図体道英学ク"_s},
        {5, u"総国社算理音図家体外道学ク児行切"_s, u"総国社算理音図家体外道学ク"_s},
        {6, u"総国社算理音図家体外道学ク児行切"_s, u"総国社算理音図家体外道学ク"_s},
    };
    const Catalogue& catalogue = catalogueOf(2026);
    for (const Case& c : cases) {
        EXPECT_EQ(offeredInitials(2026, c.grade, catalogue.initials()), c.main) << "grade " << c.grade;
        EXPECT_EQ(offeredInitials(2026, c.grade, catalogue.timetableInitials), c.timetable)
            << "grade " << c.grade;
    }
    // The grade 4 class of the report: no 外国語, 生活 or 家庭.
    for (Field f : {Field::gaikokugo, Field::seikatsu, Field::katei})
        EXPECT_FALSE(isOfferedToGrade(2026, 4, f));
    EXPECT_TRUE(isOfferedToGrade(2026, 4, Field::gaikokugokatsudou));
}

TEST(GradePalette, EarlierCoursesOfTheLaterCatalogues)
{
    // 平成27年度 (平成20年告示): 外国語活動 in grades 5 and 6 only.
    EXPECT_FALSE(isOfferedToGrade(2015, 3, Field::gaikokugokatsudou));
    EXPECT_TRUE(isOfferedToGrade(2015, 5, Field::gaikokugokatsudou));
    EXPECT_FALSE(isOfferedToGrade(2015, 1, Field::sougou));
    EXPECT_TRUE(isOfferedToGrade(2015, 3, Field::sougou));
    // 平成31年度 under the transition measures: 外国語活動 15 hours in grades 3 and 4.
    EXPECT_TRUE(isOfferedToGrade(2019, 3, Field::gaikokugokatsudou));
    EXPECT_FALSE(isOfferedToGrade(2019, 2, Field::gaikokugokatsudou));
}

TEST(GradePalette, BasicPlansAndPlansWithoutAGradeOfferEverySubject)
{
    for (int year : {2000, 2005, 2010})
        for (int grade = 0; grade <= 6; ++grade) {
            const Catalogue& catalogue = catalogueOf(year);
            EXPECT_EQ(offeredInitials(year, grade, catalogue.initials()), catalogue.initials())
                << year << " grade " << grade;
            EXPECT_EQ(offeredInitials(year, grade, catalogue.timetableInitials), catalogue.timetableInitials);
        }
    EXPECT_EQ(offeredInitials(2026, 0, catalogueOf(2026).initials()), catalogueOf(2026).initials());
    EXPECT_EQ(offeredInitials(0, 0, basicCatalogue().initials()), basicCatalogue().initials());
}
