/*
 * Builds the subject catalogues once and picks one by school year. The basic catalogue holds
 * kSubjects, and each later one inserts its extra subjects after a given palette initial and its
 * extra fields after a given field. catalogueOf relies on the list's rising first years. The
 * Catalogue methods look up initials and display names in the chosen palette.
 */
#include "core/catalogue.h"

#include <algorithm>
#include <array>

using F = Field;

namespace {

const Subject kGaikokugo = {u"外国語", u'外', F::gaikokugo};
// The fourth value is the short form that shortName returns for this subject.
const Subject kGaikokugokatsudou = {u"外国語活動", u'英', F::gaikokugokatsudou, u"外活"};

// The basic palette with later subjects put in after a given initial.
std::vector<Subject> paletteWith(std::initializer_list<std::pair<char16_t, Subject>> after)
{
    // Each palette subject is copied, and every later subject paired with its initial follows it,
    // in list order. A pair whose initial is not on the palette adds nothing.
    std::vector<Subject> out;
    for (const Subject& s : kSubjects) {
        out.push_back(s);
        for (const auto& [initial, later] : after)
            if (s.initial == initial)
                out.push_back(later);
    }
    return out;
}

std::vector<Field> with(const std::vector<Field>& basic, std::initializer_list<std::pair<Field, Field>> after)
{
    // The same insertion for field lists: {{F::doutoku, F::gaikokugokatsudou}} puts 外国語活動 right
    // after 道徳.
    std::vector<Field> out;
    for (Field f : basic) {
        out.push_back(f);
        for (const auto& [where, later] : after)
            if (f == where)
                out.push_back(later);
    }
    return out;
}

// Rows of the annual plan page and the projection: the subjects in tally order, spare time last.
const std::vector<Field> kBasicPlanRows = {
    F::kokugo, F::syakai,   F::sannsuu,      F::rika,     F::seikatsu, F::onngaku,
    F::zukou,  F::katei,    F::taiiku,       F::sougou,   F::doutoku,  F::gakkyuukatsudou,
    F::kurabu, F::jidoukai, F::gakkougyouji, F::uchikiri, F::yobi,
};

// The catalogues must stay in rising order of firstYear, since catalogueOf scans them from the
// back and takes the first one reached.
std::vector<Catalogue> makeCatalogues()
{
    const std::vector<Field> basicTally(kTallyOrder.begin(), kTallyOrder.end());

    // School years 2000–2010: the subjects of the 1989 and 1998 courses of study.
    Catalogue basic;
    // First year 0 makes the basic catalogue match year 0 of a plan without a year, and every year
    // before 2011.
    basic.firstYear = 0;
    basic.subjects.assign(kSubjects.begin(), kSubjects.end());
    basic.timetableInitials = QStringLiteral("総国社算理生音図家体道学ク");
    basic.tallyOrder = basicTally;
    basic.planRows = kBasicPlanRows;

    // From 2011 (2008 course): 外国語活動 in grades 5 and 6, counted on its own like 道徳.
    Catalogue from2011;
    from2011.firstYear = 2011;
    from2011.subjects = paletteWith({{u'道', kGaikokugokatsudou}});
    from2011.timetableInitials = QStringLiteral("総国社算理生音図家体道英学ク");
    from2011.tallyOrder = with(basicTally, {{F::doutoku, F::gaikokugokatsudou}});
    from2011.planRows = with(kBasicPlanRows, {{F::doutoku, F::gaikokugokatsudou}});
    // This is the only field beyond the basic record; has() and holdsLaterInitial see it through
    // this list.
    from2011.laterFields = {F::gaikokugokatsudou};
    from2011.showsStandard = true;
    from2011.palettesFollowGrade = true;
    from2011.titlesNameYear = true;

    // From 2020 (2017 course): 外国語 an academic subject in grades 5 and 6, 外国語活動 in 3 and 4.
    Catalogue from2020;
    from2020.firstYear = 2020;
    from2020.subjects = paletteWith({{u'体', kGaikokugo}, {u'道', kGaikokugokatsudou}});
    from2020.timetableInitials = QStringLiteral("総国社算理生音図家体外道英学ク");
    from2020.tallyOrder = with(basicTally, {{F::taiiku, F::gaikokugo}, {F::doutoku, F::gaikokugokatsudou}});
    from2020.planRows = with(kBasicPlanRows, {{F::taiiku, F::gaikokugo}, {F::doutoku, F::gaikokugokatsudou}});
    from2020.laterFields = {F::gaikokugo, F::gaikokugokatsudou};
    from2020.showsStandard = true;
    from2020.palettesFollowGrade = true;
    from2020.titlesNameYear = true;

    return {basic, from2011, from2020};
}

const std::vector<Catalogue>& catalogues()
{
    // Built on the first call and kept; C++ makes this one-time initialization thread-safe.
    static const std::vector<Catalogue> all = makeCatalogues();
    return all;
}

} // namespace

QString Catalogue::initials() const
{
    QString out;
    for (const Subject& s : subjects)
        out += QChar(s.initial);
    return out;
}

int Catalogue::paletteIndex(QChar initial) const
{
    for (std::size_t i = 0; i < subjects.size(); ++i)
        if (subjects[i].initial == initial.unicode())
            return static_cast<int>(i);
    return -1;
}

std::optional<Field> Catalogue::fieldOfInitial(QChar initial) const
{
    // The spare initial is checked before the palette, so it gives Field::yobi whatever the
    // palette holds.
    if (initial.unicode() == kSpareInitial)
        return Field::yobi;
    const int index = paletteIndex(initial);
    if (index < 0)
        return std::nullopt;
    return subjects[static_cast<std::size_t>(index)].field;
}

QString Catalogue::subjectName(QChar initial) const
{
    const int index = paletteIndex(initial);
    return index < 0 ? QString() : QString::fromUtf16(subjects[static_cast<std::size_t>(index)].name);
}

QString Catalogue::SubjectInitial(const QString& displayName) const
{
    if (displayName.isEmpty())
        return QString(QChar(kEmptyPeriod));
    for (const Subject& s : subjects)
        if (displayName == QString::fromUtf16(s.name))
            return QString(QChar(s.initial));
    return {};
}

QString Catalogue::shortName(const QString& displayName) const
{
    for (const Subject& s : subjects)
        if (s.shortName && displayName == QString::fromUtf16(s.name))
            return QString::fromUtf16(s.shortName);
    return displayName;
}

bool Catalogue::has(Field field) const
{
    // A field counts when it is one of kAllFields or is listed in laterFields; for the basic
    // catalogue, only the first test can match.
    return std::find(kAllFields.begin(), kAllFields.end(), field) != kAllFields.end() ||
           std::find(laterFields.begin(), laterFields.end(), field) != laterFields.end();
}

bool Catalogue::holdsLaterInitial(const QString& text) const
{
    for (QChar c : text) {
        const auto field = fieldOfInitial(c);
        // In from2011, '英' maps to 外国語活動, a later field, so any text holding it returns true. The
        // basic catalogue has no later fields and always returns false.
        if (field && std::find(laterFields.begin(), laterFields.end(), *field) != laterFields.end())
            return true;
    }
    return false;
}

const Catalogue& catalogueOf(int schoolYear)
{
    const auto& all = catalogues();
    // The last catalogue whose first year the school year has reached.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (schoolYear >= it->firstYear)
            return *it;
    // Reached only by a year below every first year, that is, a negative one.
    return all.front();
}

const Catalogue& basicCatalogue()
{
    return catalogues().front();
}
