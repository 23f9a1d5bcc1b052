// What the main window's form and its behaviour share: sizes of the form as it was drawn (twips), the
// register button's caption and the properties a palette button carries. Only frmmain*.cpp include it.
#pragma once

#include <QString>

namespace mainform {
inline constexpr int kFormWidth = 10725;
// Wide enough for the longest events of the list.
inline constexpr int kEventWidth = 1860;
inline constexpr int kPalettePicturePixels = 32;

inline const QString kRegister = QStringLiteral("登録");
inline constexpr const char* kPictureProperty = "picture";
inline constexpr const char* kPaletteIndexProperty = "paletteIndex";
} // namespace mainform
