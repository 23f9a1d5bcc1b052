// Terms by month, the year as the sum of its terms.
#include "core/mirteerror.h"
#include "core/plandefaults.h"
#include "planbuilder.h"
#include "totals/weektotals.h"
#include "totals/yeartotals.h"

#include <gtest/gtest.h>

TEST(AssignDaysToTerms, ByMonthWhateverTheVacations)
{
    Plan s = PlanBuilder().build();
    const QString allKokugo = QStringLiteral("国国国国国国国");
    addDay(s, {2001, 7, 31}, allKokugo);            // Tuesday, term 1
    addDay(s, {2001, 8, 1}, allKokugo);             // Wednesday, term 2 though in the summer vacation
    addDay(s, {2001, 10, 10}, allKokugo, {}, true); // withdrawn: counts nowhere
    addDay(s, {2001, 11, 6}, allKokugo);            // term 2
    addDay(s, {2002, 3, 29}, QStringLiteral("算")); // Friday, term 3 even in the spring vacation
    const RivoYearTotal result = yearResult(s);
    const auto terms = result.terms();
    // Tuesday and Wednesday are 1333330: 16 units of 国語 a day.
    EXPECT_EQ(terms[0]->kokugo, 16);
    EXPECT_EQ(terms[1]->kokugo, 32);
    EXPECT_EQ(terms[2]->kokugo, 0);
    EXPECT_EQ(terms[2]->sannsuu, 1);
    EXPECT_EQ(terms[1]->objFirstDay->dateThisDay, QDate(2001, 8, 1));
    EXPECT_EQ(terms[1]->objLastDay->dateThisDay, QDate(2001, 11, 6));
    EXPECT_EQ(result.kokugo, 48);
    EXPECT_EQ(result.SouJisuu, 49);

    // Recomputing changes nothing.
    RivoYearTotal again = yearResult(s);
    full_calculate(again, s.strTimeCredit);
    EXPECT_TRUE(again.sameCounts(result));
    // Up to a date: the days after it are left out.
    EXPECT_EQ(yearResult(s, {2001, 11, 5}).kokugo, 32);
}

TEST(AssignDaysToTerms, TermWithoutDaysSumsToZeroWhateverItsLastDaySays)
{
    Plan s = PlanBuilder().build();
    addDay(s, {2001, 5, 1}, QStringLiteral("国国"));
    RivoYearTotal result = yearResult(s);
    auto terms = result.terms();
    terms[2]->objLastDay = s.objDayChain->objNextDay.get(); // stale link
    assignDaysToTerms(result, *s.objDayChain);
    full_calculate(result, s.strTimeCredit);
    EXPECT_EQ(terms[2]->SouJisuu, 0);
    EXPECT_EQ(terms[0]->kokugo, 4); // Tuesday: periods 0 and 1 are 1 + 3 units
}

TEST(YearSum, SubtotalsComeFromTheSummedSubjectsNotFromTheTerms)
{
    auto year = makeYearWithTerms();
    auto terms = year->terms();
    terms[0]->kokugo = 300;
    terms[1]->kokugo = 330;
    terms[2]->kokugo = 270;
    terms[0]->KyoukaSyoukei = 5; // typed nonsense in a stored subtotal
    terms[1]->uchikiri = 6;
    calculate(*year);
    EXPECT_EQ(year->kokugo, 900);
    EXPECT_EQ(year->KyoukaSyoukei, 900);
    EXPECT_EQ(year->SouJisuu, 906);
    EXPECT_EQ(terms[0]->KyoukaSyoukei, 5) << "summing the year leaves the terms alone";
}

TEST(YearSum, OverflowIsAnErrorNotAWrappedValue)
{
    auto year = makeYearWithTerms();
    auto terms = year->terms();
    terms[0]->kokugo = 20000;
    terms[1]->kokugo = 20000;
    EXPECT_THROW(calculate(*year), OverflowError);
}

TEST(YearSum, MissingTermsAddNothing)
{
    RivoYearTotal year;
    year.objFirstSeason = std::make_unique<RivoSeasonTotal>();
    year.objFirstSeason->rika = 7;
    calculate(year);
    EXPECT_EQ(year.rika, 7);
}
