// Combo boxes as screen readers hear them. On Linux Qt gives a combo box's current text as its
// name, which a reader speaks as its value, and takes what the box is for from the label whose
// buddy it is (the labelled-by relation); a name set on the box itself would hide the value. So
// every combo box is named through a label: the one beside it, or, for a box under headings with
// no label of its own, a label that is never shown.
#pragma once

class QComboBox;
class QLabel;
class QString;

// A label that is never shown and names the box for screen readers. It is made a sibling of the
// box, so call this once the box has its parent; set its text to follow what the box stands for.
QLabel* addScreenReaderLabel(QComboBox* box, const QString& name);
