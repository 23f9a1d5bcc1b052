// Runs mirte-cli, or another program, as a script would, and keeps what it wrote.
#pragma once

#include "printto.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct CliRun {
    bool started = false; // false when the program could not be started at all
    int exitCode = -1;    // -1 when the program crashed or did not end
    QByteArray bytes;     // standard output as written (a CSV may be in code page 932)
    QString out;          // the same read as UTF-8
    QString err;
    QJsonDocument json() const { return QJsonDocument::fromJson(bytes); }
};

inline CliRun run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    CliRun r;
    // A Windows build run under Wine cannot start the Linux tools that read PDFs; the caller decides.
    r.started = p.waitForStarted(60000);
    if (!r.started)
        return r;
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.bytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.bytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

inline CliRun cli(const QStringList& arguments)
{
    return run(QStringLiteral(MIRTE_CLI), arguments);
}
