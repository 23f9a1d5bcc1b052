// Reading and saving a plan file: one plan per text file, CP932 with CR LF. A file is read whole
// into a plan of its own, so a bad file changes no open plan; saving goes through a temporary file,
// so a failed save leaves the previous file as it was.
#pragma once

#include "core/plan.h"

#include <QByteArray>
#include <QString>

// Shown when a save finds no plan or no file name.
QString nothingToSaveMessage(); // "まだ保存するデータがありません。"

enum class SaveResult { Saved, NothingToSave };

// The bytes of a file beside a plan (a CSV to import), read with the plan file's checks: a regular
// file of at most 16 MiB. Throws PlanFileError saying why it cannot be read.
QByteArray readFileWhole(const QString& path);

// The plan a file holds. A bad or unreadable file throws PlanFileError.
Plan LoadPlanFile(const QString& path);

// The same for a file whose name no QString can hold (bytes the system names files with that are
// no text of its encoding): read through those bytes, `shownName` naming it in messages.
Plan LoadPlanFile(const QByteArray& nativeName, const QString& shownName);

// Writes the plan to `path`. NothingToSave when the path is empty or intYear is 0 (nothing is
// written then). Throws PlanFileError for a text the file cannot hold and for a failed write; in
// both cases the file on disk is untouched.
SaveResult SavePlanFile(const Plan& plan, const QString& path);
