// The input table of the annual plan page as pure rules: which text a box may hold, what the 68
// boxes store, and where the arrow keys move the focus.
#pragma once

#include "core/unitcounts.h"

#include <QString>
#include <array>
#include <optional>
#include <qnamespace.h>
#include <vector>

// Rows of a plan with the basic catalogue; a later catalogue has up to kMaxPlanRows.
inline constexpr int kPlanRows = 17;
inline constexpr int kMaxPlanRows = 19;
inline constexpr int kBaseBoxes = kPlanRows;
inline constexpr int kPlanBoxes = 3 * kPlanRows; // box 3 × row + term

// The fields of rows 0 to 16.
extern const std::array<Field, kPlanRows> kPlanRowFields;
// The row captions of the left grid: "国語" … "予備".
extern const std::array<QString, kPlanRows> kPlanRowCaptions;

// A box's text with the full-width digits, point and minus an input method types (and the minus
// sign) as their ASCII characters; every other character stays as it is.
QString plainHourText(const QString& text);
// The check of one box: a dot must be followed by exactly one digit 0 to 2 and must not come
// first, and the text must read as a number of hours.
bool isValidHourBox(const QString& text);
// The unit count of a box's text read through plainHourText, or none when it is no hour text.
std::optional<Units> hourBoxUnits(const QString& text);

struct YearPlanFigures {
    UnitCounts base;                // the base hours with their subtotals
    std::array<UnitCounts, 3> term; // the plan of each term with its subtotals
    UnitCounts year;                // the sum of the terms
    std::vector<Units> difference;  // year minus base: one per row, then SouJisuu
};

// What the 68 (or more) boxes hold: one base value per row, and box 3 × row + term of the plans.
template <typename T> struct YearPlanBoxes {
    std::vector<T> base;
    std::vector<T> plan;
};

// A box whose text was not taken.
struct RefusedHourBox {
    enum class Reason { NoHourText, OutOfRange };
    bool isBase = false;
    int index = 0; // base box, or plan box 3 × row + term
    QString typed;
    Reason reason = Reason::NoHourText;
    Units kept = 0;         // the value the box keeps
    bool keptStored = true; // false when even the stored value no longer fits and it keeps 0
};

struct CheckedYearPlan {
    std::vector<QString> baseTexts; // one per row
    std::vector<QString> planTexts; // box 3 × row + term
    YearPlanFigures figures;
    std::vector<RefusedHourBox> refused; // in the order checked
};

// Checks the boxes in index order, base boxes first. Full-width digits, point and minus read as the
// ASCII ones, and the box shows them so; an empty box is 0. A text that is no hour text, or whose
// value would take a sum or difference out of the 16-bit range, is refused: the box keeps its stored
// value (0 where even that no longer fits beside the values taken before it) and shows it as hour
// text. `rows` are the fields of the rows (the plan rows of the plan's catalogue); `stored` are the
// values the boxes had before.
CheckedYearPlan checkYearPlan(const std::vector<Field>& rows, const YearPlanBoxes<QString>& typed,
                              const YearPlanBoxes<Units>& stored);
// The same for the seventeen rows of the basic catalogue, every box stored as 0 before.
CheckedYearPlan checkYearPlan(const std::array<QString, kBaseBoxes>& baseTexts,
                              const std::array<QString, kPlanBoxes>& planTexts);

// The name of a box as the teacher knows it: "国語 基本時数", "国語 2学期 計画".
QString hourBoxName(Field row, bool isBase, int term = 0);
// The message for the refused boxes: each box by its name, what was typed and the value it keeps.
QString refusedHourBoxesMessage(const std::vector<Field>& rows, const std::vector<RefusedHourBox>& refused);

// What a key pressed in a box does.
enum class BoxKey { Left, Up, Right, Down, Enter, Typed, ResetsBox, Ignored };
// Qt key code, modifiers and the key's text to its effect: digits, the period and the keypad decimal
// type, full-width ones too; a lone modifier and Tab (the focus chain) do nothing of their own; any
// other key (the minus, full-width or not, among them) resets the box.
BoxKey classifyBoxKey(int key, Qt::KeyboardModifiers modifiers, const QString& text = {});

// The box a moving key goes to, or -1 when the key does not move, on a page of `rows` rows.
int baseBoxAfter(int box, BoxKey key, int rows = kPlanRows);
int planBoxAfter(int box, BoxKey key, int rows = kPlanRows);
