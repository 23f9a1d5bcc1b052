// The plan file writer without the disk: the whole plan as the bytes of its file.
#pragma once

#include "core/plan.h"

#include <QByteArray>
#include <QString>

// Every line in CP932, each ended by CR LF. Throws PlanFileError (naming fileName, line 0) naming
// the field and the character when a text cannot be stored as it is: a character CP932 does not
// have, or a line break. Nothing is ever replaced or cut.
QByteArray serializePlan(const Plan& plan, const QString& fileName = {});
