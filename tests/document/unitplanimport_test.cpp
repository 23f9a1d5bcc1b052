// The unit plan read from CSV: every row that cannot be taken is named by its line and nothing
// changes; what is taken replaces the units of the subjects the file names; the units changed in the
// window keep or free the periods that name them; a plan book CSV names units by their names.
#include "planbuilder.h"

#include "core/mirteerror.h"
#include "document/lessonbookimport.h"
#include "document/plandocument.h"
#include "document/unitplanimport.h"
#include "planfile/codepage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList errorsOf(const Plan& plan, const QByteArray& csv)
{
    try {
        unitPlanFromCsv(plan, csv, u"u.csv"_s);
    } catch (const MirteError& e) {
        return e.description().split(u'\n');
    }
    return {};
}

} // namespace

TEST(UnitPlanImport, ErrorsNameTheirCsvLines)
{
    const Plan plan = plainPlan(2005, 3);
    const QByteArray csv = u"教科,単元,時数,月\r\n"
                           "国語,白いぼうし,8,6\r\n"                   // 2: good
                           "国,漢字の広場,2.1,\r\n"                    // 3: good
                           "算数,わり算,8.3,5\r\n"                     // 4: 8.3 is no hour text
                           "理科,,3,4\r\n"                             // 5: no name
                           "体育,マット運動,4,13\r\n"                  // 6: month 13
                           "英語,Hello,10,4\r\n"                       // 7: no subject in 2005
                           "国語,白いぼうし,2,7\r\n"                   // 8: the same unit twice
                           "打切り,何か,1,\r\n"                        // 9: cut periods have no units
                           "\"社会\",\"わたしたちの\r\nまち\",5,4\r\n" // 10–11: a line break in the name
                           "音楽,歌,-1,\r\n"_s                         // 12: negative
                               .toUtf8();
    const QStringList errors = errorsOf(plan, csv);
    ASSERT_FALSE(errors.isEmpty());
    QList<int> lines;
    for (const QString& e : errors.mid(1))
        lines << e.section(u"行目"_s, 0, 0).toInt();
    EXPECT_EQ(lines, (QList<int>{4, 5, 6, 7, 8, 9, 10, 12})) << errors.join(u'\n').toStdString();

    // A header without 時数 is refused at line 1; CP932 bytes read as well as UTF-8.
    EXPECT_TRUE(
        errorsOf(plan, u"教科,単元\r\n国語,白いぼうし\r\n"_s.toUtf8()).value(0).startsWith(u"1行目"_s));
    const UnitPlan units = unitPlanFromCsv(
        plan, encodeCodePage(u"教科,時数,単元\r\n国語,8,白いぼうし\r\n算,2.1,九九\r\n"_s).value(),
        u"u.csv"_s);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units.at(Field::kokugo), (std::vector<TeachingUnit>{{u"白いぼうし"_s, 24, 0}}));
    EXPECT_EQ(units.at(Field::sannsuu), (std::vector<TeachingUnit>{{u"九九"_s, 7, 0}})); // 2.1 = 2·3 + 1
}

TEST(UnitPlanImport, ReplacesTheNamedSubjectsAndFreesThePeriodsOfGoneUnits)
{
    Plan plan = plainPlan(2005, 3);
    plan.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 24, 6}, {u"ごんぎつね"_s, 30, 11}};
    plan.objUnitPlan[Field::rika] = {{u"こん虫"_s, 15, 5}};
    RivoDayTime& day = addDay(plan, QDate(2005, 10, 17), u"　国国理　　　"_s);
    day.strUnit = {QString(), u"白いぼうし"_s, u"ごんぎつね"_s, u"こん虫"_s};
    day.strContent[2] = u"ごんの気持ち"_s;
    PlanDocument doc;
    doc.restore(std::move(plan), {});
    const auto revision = doc.revision();

    doc.importUnits(unitPlanFromCsv(
        doc.plan(), u"教科,単元,時数\n国語,白いぼうし,8\n国語,一つの花,10\n"_s.toUtf8(), u"u.csv"_s));
    EXPECT_EQ(doc.revision(), revision + 1);
    EXPECT_EQ(doc.plan().objUnitPlan.at(Field::kokugo).size(), 2u);
    EXPECT_EQ(doc.plan().objUnitPlan.at(Field::rika).size(), 1u); // not named: kept
    const RivoDayTime* after = recordOf(doc.plan(), QDate(2005, 10, 17));
    EXPECT_EQ(after->strUnit[1], u"白いぼうし"_s);
    EXPECT_TRUE(after->strUnit[2].isEmpty()); // ごんぎつね is gone: its name stays as the text
    EXPECT_EQ(after->strContent[2], u"ごんぎつね ごんの気持ち"_s);
    EXPECT_EQ(after->strUnit[3], u"こん虫"_s);

    // Renamed in the window: the period follows the new name.
    doc.storeUnits(Field::rika, {{u"昆虫の育ち方"_s, 15, 5}}, {{u"こん虫"_s, u"昆虫の育ち方"_s}});
    EXPECT_EQ(recordOf(doc.plan(), QDate(2005, 10, 17))->strUnit[3], u"昆虫の育ち方"_s);
    EXPECT_EQ(periodsNamingUnit(doc.plan(), Field::rika, u"昆虫の育ち方"_s), 1);
    // The same units again change nothing.
    const auto now = doc.revision();
    doc.storeUnits(Field::rika, {{u"昆虫の育ち方"_s, 15, 5}});
    EXPECT_EQ(doc.revision(), now);
}

TEST(UnitPlanImport, APlanBookRowNamesItsUnitByName)
{
    Plan plan = timetablePlan(2005);
    plan.objUnitPlan[Field::kokugo] = {{u"白いぼうし"_s, 24, 6}, {u"白いぼうし２"_s, 6, 6}};
    const QByteArray csv = u"日付,時限,教科,内容\n"
                           "2005-06-06,1,国語,白いぼうし 場面の様子\n" // half-width space
                           "2005-06-06,2,国語,白いぼうし２　音読\n"    // full-width space; the longer name
                           "2005-06-06,3,国語,白いぼうし\n"            // alone
                           "2005-06-06,4,国語,白いぼうしを読む\n"      // no space: free text
                           "2005-06-06,5,算数,白いぼうし 算数\n"_s     // another subject's unit: free text
                               .toUtf8();
    const DayEdits edits = lessonBookImportEdits(plan, csv);
    ASSERT_EQ(edits.size(), 1u);
    const DayRecord& r = *edits[0].record;
    EXPECT_EQ(r.strUnit, (std::array<QString, 7>{QString(), u"白いぼうし"_s, u"白いぼうし２"_s,
                                                 u"白いぼうし"_s, QString(), QString(), QString()}));
    EXPECT_EQ(r.strContent, (std::array<QString, 7>{QString(), u"場面の様子"_s, u"音読"_s, QString(),
                                                    u"白いぼうしを読む"_s, u"白いぼうし 算数"_s, QString()}));
}
