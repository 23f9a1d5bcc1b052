// What the plan file's tests share: a plan with something in every part of the file, the check
// that two plans hold the same, and a text in the plan file's code page.
#pragma once

#include "core/plan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A plan with something in every part of the file: Thursday's lengths left unset, days off added
// in two terms, base and plan hours, a withdrawn day, an empty event and characters only the
// Windows code page has.
Plan richPlan();
// Everything the file stores, and what the reader rebuilds from it.
void expectSamePlan(const Plan& a, const Plan& b);
QByteArray cp932(const QString& text);

// The lines of a file the writer wrote (CP932, CR LF), and the bytes of such lines.
QStringList linesOf(const QByteArray& bytes);
QByteArray bytesOf(const QStringList& lines);
// The line the reader names for a bad file; -1 when it reads the file.
int failingLine(const QByteArray& bytes);
