// Why a file operation failed, in the teacher's words (Qt's own error texts are English). The system
// keeps the cause of the last failed call of a thread: errno on POSIX, GetLastError on Windows; one
// piece per system reads and names it.
#pragma once

#include <QString>

// Forgets the cause of any earlier failure, before the call whose cause is wanted.
void clearFileError();
// The cause the last failed call left, 0 when it left none.
int lastFileError();
// The cause a full disk gives.
int diskFullFileError();
// "ディスクの空きが足りません" and the like.
QString fileErrorReason(int error);
