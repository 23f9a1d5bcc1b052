/*
 * Defines the field tables: several listing orders, the subtotal rules, and a per-field table of
 * member pointer, ASCII name and label indexed by enum value. UnitCounts::operator[] reaches a
 * field through that member pointer, so every loop over a field list can read and write counts
 * without naming members. The subtotal rules run in order, and each later rule reads subtotals the
 * earlier ones have just written. kAllFields holds only the 21 basic fields, so methods meant to
 * cover every field also loop over kLaterFields.
 */
#include "core/unitcounts.h"

using F = Field;

const std::array<Field, kFieldCount> kAllFields = {
    F::kokugo,          F::syakai,   F::sannsuu,  F::rika,          F::seikatsu,        F::onngaku,
    F::zukou,           F::katei,    F::taiiku,   F::KyoukaSyoukei, F::sougou,          F::doutoku,
    F::gakkyuukatsudou, F::kurabu,   F::jidoukai, F::gakkougyouji,  F::TokkatsuSyoukei, F::SouJyugyouJisuu,
    F::uchikiri,        F::SouJisuu, F::yobi,
};

// The same as kAllFields except that yobi and SouJisuu trade places.
const std::array<Field, kFieldCount> kTallyOrder = {
    F::kokugo,          F::syakai, F::sannsuu,  F::rika,          F::seikatsu,        F::onngaku,
    F::zukou,           F::katei,  F::taiiku,   F::KyoukaSyoukei, F::sougou,          F::doutoku,
    F::gakkyuukatsudou, F::kurabu, F::jidoukai, F::gakkougyouji,  F::TokkatsuSyoukei, F::SouJyugyouJisuu,
    F::uchikiri,        F::yobi,   F::SouJisuu,
};

// Sorted case-insensitively, so KyoukaSyoukei follows kurabu and SouJisuu follows sougou.
const std::array<Field, kFieldCount> kFileOrder = {
    F::doutoku,  F::gakkougyouji,  F::gakkyuukatsudou, F::jidoukai, F::katei,   F::kokugo,
    F::kurabu,   F::KyoukaSyoukei, F::onngaku,         F::rika,     F::sannsuu, F::seikatsu,
    F::sougou,   F::SouJisuu,      F::SouJyugyouJisuu, F::syakai,   F::taiiku,  F::TokkatsuSyoukei,
    F::uchikiri, F::yobi,          F::zukou,
};

// The 17 basic fields that are not subtotals, plus the two later subjects.
const std::array<Field, 19> kSubjectFields = {
    F::kokugo,       F::syakai,   F::sannsuu, F::rika,      F::seikatsu,          F::onngaku, F::zukou,
    F::katei,        F::taiiku,   F::sougou,  F::doutoku,   F::gakkyuukatsudou,   F::kurabu,  F::jidoukai,
    F::gakkougyouji, F::uchikiri, F::yobi,    F::gaikokugo, F::gaikokugokatsudou,
};

const std::array<Field, 2> kLaterFields = {F::gaikokugo, F::gaikokugokatsudou};

namespace {
// 外国語 is an academic subject; 外国語活動 counts beside 総合 and 道徳.
constexpr Field kKyouka[] = {F::kokugo,  F::syakai, F::sannsuu, F::rika,   F::seikatsu,
                             F::onngaku, F::zukou,  F::katei,   F::taiiku, F::gaikokugo};
constexpr Field kTokkatsu[] = {F::gakkyuukatsudou, F::kurabu, F::jidoukai, F::gakkougyouji};
// Two of these parts are themselves subtotals, so KyoukaSyoukei and TokkatsuSyoukei must be
// computed first.
constexpr Field kJyugyou[] = {F::KyoukaSyoukei, F::sougou, F::doutoku, F::gaikokugokatsudou,
                              F::TokkatsuSyoukei};
// This rule reads SouJyugyouJisuu, so it must run after that subtotal.
constexpr Field kAll[] = {F::SouJyugyouJisuu, F::uchikiri, F::yobi};
} // namespace

// Each subtotal's parts are computed before it: SouJisuu reads SouJyugyouJisuu, which reads
// KyoukaSyoukei and TokkatsuSyoukei. Reordering these rules would sum stale values.
const std::array<SubtotalRule, 4> kSubtotalRules = {{
    {F::KyoukaSyoukei, kKyouka},
    {F::TokkatsuSyoukei, kTokkatsu},
    {F::SouJyugyouJisuu, kJyugyou},
    {F::SouJisuu, kAll},
}};

// Expands recursively. SouJisuu yields the academic subjects with gaikokugo, then sougou, doutoku
// and gaikokugokatsudou, then the four special activities, then uchikiri and yobi. A field with no
// rule gives an empty vector.
std::vector<Field> subtotalSubjects(Field subtotal)
{
    std::vector<Field> subjects;
    for (const SubtotalRule& rule : kSubtotalRules) {
        if (rule.subtotal != subtotal)
            continue;
        for (Field part : rule.parts) {
            bool isSubtotal = false;
            // A part counts as a subtotal exactly when some rule produces it.
            for (const SubtotalRule& inner : kSubtotalRules)
                isSubtotal = isSubtotal || inner.subtotal == part;
            if (isSubtotal) {
                const std::vector<Field> inner = subtotalSubjects(part);
                subjects.insert(subjects.end(), inner.begin(), inner.end());
            } else {
                subjects.push_back(part);
            }
        }
    }
    return subjects;
}

namespace {

struct FieldInfo {
    Units UnitCounts::*member;
    const char* name;
    const char16_t* label;
};

// Indexed by the enum value.
const std::array<FieldInfo, kFieldSlots> kFieldInfo = {{
    {&UnitCounts::kokugo, "kokugo", u"国語"},
    {&UnitCounts::syakai, "syakai", u"社会"},
    {&UnitCounts::sannsuu, "sannsuu", u"算数"},
    {&UnitCounts::rika, "rika", u"理科"},
    {&UnitCounts::seikatsu, "seikatsu", u"生活"},
    {&UnitCounts::onngaku, "onngaku", u"音楽"},
    {&UnitCounts::zukou, "zukou", u"図工"},
    {&UnitCounts::katei, "katei", u"家庭"},
    {&UnitCounts::taiiku, "taiiku", u"体育"},
    {&UnitCounts::KyoukaSyoukei, "KyoukaSyoukei", u"教科小計"},
    {&UnitCounts::sougou, "sougou", u"総合"},
    {&UnitCounts::doutoku, "doutoku", u"道徳"},
    {&UnitCounts::gakkyuukatsudou, "gakkyuukatsudou", u"学活"},
    {&UnitCounts::kurabu, "kurabu", u"クラブ"},
    {&UnitCounts::jidoukai, "jidoukai", u"児童会"},
    {&UnitCounts::gakkougyouji, "gakkougyouji", u"学校行事"},
    {&UnitCounts::TokkatsuSyoukei, "TokkatsuSyoukei", u"特活小計"},
    {&UnitCounts::SouJyugyouJisuu, "SouJyugyouJisuu", u"総授業時数"},
    {&UnitCounts::uchikiri, "uchikiri", u"打切時数"},
    {&UnitCounts::SouJisuu, "SouJisuu", u"総時数"},
    {&UnitCounts::yobi, "yobi", u"予備時数"},
    {&UnitCounts::gaikokugo, "gaikokugo", u"外国語"},
    {&UnitCounts::gaikokugokatsudou, "gaikokugokatsudou", u"外国語活動"},
}};

// Indexes without a check, so the entries of kFieldInfo must stay in the enum's declaration order.
const FieldInfo& info(Field field)
{
    return kFieldInfo[static_cast<std::size_t>(field)];
}

} // namespace

QString fieldName(Field field)
{
    // Names are ASCII, read as Latin-1; labels are UTF-16 literals.
    return QString::fromLatin1(info(field).name);
}
QString fieldLabel(Field field)
{
    return QString::fromUtf16(info(field).label);
}

Units& UnitCounts::operator[](Field field)
{
    return this->*info(field).member;
}
Units UnitCounts::operator[](Field field) const
{
    return this->*info(field).member;
}

void UnitCounts::clearCounts()
{
    // The two loops together clear all 23 fields.
    for (Field f : kAllFields)
        (*this)[f] = 0;
    for (Field f : kLaterFields)
        (*this)[f] = 0;
}

void UnitCounts::recomputeSubtotals()
{
    // For example, a record with only kokugo 30 and doutoku 3 gets KyoukaSyoukei 30,
    // SouJyugyouJisuu 33 and SouJisuu 33.
    for (const SubtotalRule& rule : kSubtotalRules) {
        Units sum = 0;
        // The sum starts at 0, and each part is added through add16.
        for (Field part : rule.parts)
            sum = add16(sum, (*this)[part]);
        (*this)[rule.subtotal] = sum;
    }
}

// Compares all 23 fields, returning false at the first difference.
bool UnitCounts::sameCounts(const UnitCounts& other) const
{
    for (Field f : kAllFields)
        if ((*this)[f] != other[f])
            return false;
    for (Field f : kLaterFields)
        if ((*this)[f] != other[f])
            return false;
    return true;
}
