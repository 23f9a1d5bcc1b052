// What a screen reader hears of a combo box: the label that names it (the labelled-by relation)
// and its current text as its value. The box has no accessible name of its own, which on Linux
// would stand where its value belongs.
#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Expects the box to be named `name` through its label and to give its current text as its value.
void expectComboBoxHeard(QComboBox* box, const QString& name);
// The same for every combo box inside `window`, each with a non-empty name of its own.
void expectEveryComboBoxHeard(QWidget* window);
