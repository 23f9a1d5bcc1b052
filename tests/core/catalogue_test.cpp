// The catalogue of a plan by its school year, and the subtotals the later subjects go into.
#include "core/catalogue.h"
#include "core/standardhours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each case pins a school year to its catalogue's palettes. Years up to 2010 share one set, 2011
// adds 英 before 学, and 2020 adds 外 after 体, so each boundary is checked from both sides.
TEST(Catalogue, ChosenByTheSchoolYear)
{
    struct Case {
        int year;
        QString initials;
        // The timetable palette is the full initials in the same order, without the trailing 児行切.
        QString timetable;
    };
    const Case cases[] = {
        {0, u"総国社算理生音図家体道学ク児行切"_s, u"総国社算理生音図家体道学ク"_s},
        {2000, u"総国社算理生音図家体道学ク児行切"_s, u"総国社算理生音図家体道学ク"_s},
        {2010, u"総国社算理生音図家体道学ク児行切"_s, u"総国社算理生音図家体道学ク"_s},
        {2011, u"総国社算理生音図家体道英学ク児行切"_s, u"総国社算理生音図家体道英学ク"_s},
        {2019, u"総国社算理生音図家体道英学ク児行切"_s, u"総国社算理生音図家体道英学ク"_s},
        {2020, u"総国社算理生音図家体外道英学ク児行切"_s, u"総国社算理生音図家体外道英学ク"_s},
        {2030, u"総国社算理生音図家体外道英学ク児行切"_s, u"総国社算理生音図家体外道英学ク"_s},
    };
    for (const Case& c : cases) {
        const Catalogue& cat = catalogueOf(c.year);
        // Streaming the year into the failure message names the case that broke.
        EXPECT_EQ(cat.initials(), c.initials) << c.year;
        EXPECT_EQ(cat.timetableInitials, c.timetable) << c.year;
    }
    // This compares addresses, so a year before 2011 must return the basicCatalogue object itself,
    // not an equal copy.
    EXPECT_EQ(&catalogueOf(2005), &basicCatalogue());
}

TEST(Catalogue, BasicCatalogueIsTheSixteenSubjects)
{
    const Catalogue& basic = basicCatalogue();
    EXPECT_EQ(basic.tallyOrder, std::vector<Field>(kTallyOrder.begin(), kTallyOrder.end()));
    EXPECT_TRUE(basic.laterFields.empty());
    EXPECT_EQ(basic.fieldOfInitial(u'英'), std::nullopt);
    EXPECT_EQ(basic.fieldOfInitial(u'外'), std::nullopt);
    // An unknown name yields an empty QString, while an unknown initial yields std::nullopt.
    EXPECT_EQ(basic.SubjectInitial(u"外国語"_s), QString());
    EXPECT_FALSE(basic.has(Field::gaikokugo));
    EXPECT_EQ(basic.planRows.size(), 17U);
}

TEST(Catalogue, LaterSubjectsTakeTheirPlaces)
{
    const Catalogue& c2015 = catalogueOf(2015);
    EXPECT_EQ(c2015.fieldOfInitial(u'英'), Field::gaikokugokatsudou);
    EXPECT_EQ(c2015.fieldOfInitial(u'外'), std::nullopt);
    EXPECT_EQ(c2015.SubjectInitial(u"外国語活動"_s), u"英"_s);
    EXPECT_EQ(c2015.subjectName(u'英'), u"外国語活動"_s);
    // holdsLaterInitial scans a row padded with full-width spaces. In 2015 only 英 is a later
    // initial, so a 外 in the row does not count.
    EXPECT_TRUE(c2015.holdsLaterInitial(u"　国英算　　　"_s));
    EXPECT_FALSE(c2015.holdsLaterInitial(u"　国外算　　　"_s));

    const Catalogue& c2024 = catalogueOf(2024);
    EXPECT_EQ(c2024.fieldOfInitial(u'外'), Field::gaikokugo);
    EXPECT_EQ(c2024.SubjectInitial(u"外国語"_s), u"外"_s);
    // Tally rows: 外国語 after 体育 inside 教科小計, 外国語活動 after 道徳.
    const std::vector<Field> expected = {
        Field::kokugo,          Field::syakai,
        Field::sannsuu,         Field::rika,
        Field::seikatsu,        Field::onngaku,
        Field::zukou,           Field::katei,
        Field::taiiku,          Field::gaikokugo,
        Field::KyoukaSyoukei,   Field::sougou,
        Field::doutoku,         Field::gaikokugokatsudou,
        Field::gakkyuukatsudou, Field::kurabu,
        Field::jidoukai,        Field::gakkougyouji,
        Field::TokkatsuSyoukei, Field::SouJyugyouJisuu,
        Field::uchikiri,        Field::yobi,
        Field::SouJisuu,
    };
    // Only 外国語 falls inside 教科小計; 外国語活動 sits outside it, after 道徳.
    EXPECT_EQ(c2024.tallyOrder, expected);
    EXPECT_EQ(c2024.planRows.size(), 19U);
    // planRows is the tally order without its four subtotal rows, so 23 becomes 19. 外国語 keeps
    // index 9, and 外国語活動 moves from 13 to 12.
    EXPECT_EQ(c2024.planRows[9], Field::gaikokugo);
    EXPECT_EQ(c2024.planRows[12], Field::gaikokugokatsudou);
    EXPECT_EQ(c2024.planRows.back(), Field::yobi);
}

TEST(Catalogue, ForeignLanguageIsInTheSubjectSubtotalItsActivityOnlyInTheLessonTotal)
{
    UnitCounts c;
    c.kokugo = 3;
    c.gaikokugo = 6;
    c.gaikokugokatsudou = 9;
    c.gakkyuukatsudou = 1;
    c.uchikiri = 2;
    // With every other field zero, 教科小計 is 3+6=9, 特活小計 is 1, 総授業時数 is 9+9+1=19, and 総時数 adds 打切り
    // for 21.
    c.recomputeSubtotals();
    EXPECT_EQ(c.KyoukaSyoukei, 9);
    EXPECT_EQ(c.TokkatsuSyoukei, 1);
    EXPECT_EQ(c.SouJyugyouJisuu, 19);
    EXPECT_EQ(c.SouJisuu, 21);
}

TEST(Catalogue, ShortFormsForNarrowCells)
{
    // 外国語活動 is written 外活 in timetables where a cell is narrow; every other name is short already.
    for (int year : {2011, 2026})
        EXPECT_EQ(catalogueOf(year).shortName(u"外国語活動"_s), u"外活"_s) << year;
    const Catalogue& c2026 = catalogueOf(2026);
    for (const Subject& s : c2026.subjects) {
        // Every other 2026 subject must map to its own name.
        if (s.field != Field::gaikokugokatsudou) {
            EXPECT_EQ(c2026.shortName(QString::fromUtf16(s.name)), QString::fromUtf16(s.name));
        }
    }
    // The basic catalogue lacks the subject, so the name comes back unchanged.
    EXPECT_EQ(basicCatalogue().shortName(u"外国語活動"_s), u"外国語活動"_s) << "no such subject before 2011";
}
