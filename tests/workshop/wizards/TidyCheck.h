// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Debian's tidy as the judge of generated pages: clean (exit status 0: no warnings, no
// errors) for the page's own DOCTYPE; `xml` checks XHTML as XML.
inline ::testing::AssertionResult TidyClean(const QString &file, bool xml = false)
{
    QProcess tidy;
    QStringList args{QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-utf8")};
    if (xml)
        args << QStringLiteral("-xml");
    tidy.start(QStringLiteral("tidy"), args << file);
    if (!tidy.waitForStarted() || !tidy.waitForFinished())
        return ::testing::AssertionFailure() << "tidy did not run";
    if (tidy.exitCode() != 0)
        return ::testing::AssertionFailure()
               << "tidy status " << tidy.exitCode() << ": " << tidy.readAllStandardError().toStdString();
    return ::testing::AssertionSuccess();
}
