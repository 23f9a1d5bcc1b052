// Start-up set-up of the toolkit for Japanese: Qt's own translations and the sheets' font names.
#pragma once

class QCoreApplication;

// Loads qtbase_ja so that every text Qt draws itself (buttons, file and print dialogs) is Japanese.
// Returns whether the translation was found.
bool installQtTranslations(QCoreApplication& app);

// "ＭＳ 明朝" → IPAMincho, "ＭＳ ゴシック" → IPAGothic, "ＭＳ Ｐゴシック" → IPAPGothic, so that sheets
// print alike everywhere. On Windows the IPA fonts come with the program and are loaded here (call it
// after the application object exists); without them the names are left to Windows's own fonts.
void installFontSubstitutions();
