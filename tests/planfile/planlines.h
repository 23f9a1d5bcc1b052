// A plan file's bytes as its lines (CP932, CR LF) and back, for tests that look at or damage lines.
#pragma once

#include "planfile/codepage.h"

#include <QByteArray>
#include <QStringList>

inline QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = decodeCodePage(bytes).value().split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

inline QByteArray bytesOf(const QStringList& lines)
{
    return encodeCodePage(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).value();
}
