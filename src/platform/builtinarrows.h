// The arrows of the wizard's 次へ and 前へ buttons.
#pragma once

#include <QIcon>

// Qt's own arrow pointing right or left: the one its styles fall back to where the desktop's icon theme
// has none, so the wizard looks the same on every desktop. Asking the style would first search the
// icon theme, which on X costs more than building the rest of the page. Only the size a button
// paints is read, when it is first painted.
QIcon builtInArrow(Qt::ArrowType direction);
