// The plan file reader without the disk: bytes in, a fresh plan out.
#pragma once

#include "core/plan.h"

#include <QByteArray>
#include <QString>

// Parses a whole plan file into a new plan (defaults first, then every value of the file, the plan
// year summed, the recorded days in date order). fileName only names the file in messages. Throws
// PlanFileError with the 1-based line of the first fault.
Plan readPlan(const QByteArray& bytes, const QString& fileName);
