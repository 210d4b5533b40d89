// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/TestSupport.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Checks the shipped language file's section of `window` (named after its objectName): every
// key "<Window>.<Control>.<Property>" must name a control the window has. Returns the number
// of keys checked, so a caller can tell that the section is there at all.
inline int CheckShippedLanguageSection(const QWidget &window)
{
    using namespace Qt::StringLiterals;
    const QStringList lines = QString::fromUtf8(TestSupport::readAll(
        qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/Russian.loc"_s)).split(u"\r\n"_s);
    const QString header = u'[' + window.objectName() + u']';
    bool inSection = false;
    int checked = 0;
    for (const QString &line : lines) {
        if (line.startsWith(u'[')) {
            inSection = line == header;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inSection || eq < 0 || line.startsWith(u';'))
            continue;
        const QStringList parts = line.left(eq).split(u'.');
        EXPECT_EQ(parts[0], window.objectName()) << line.toStdString();
        if (parts.size() == 3) {
            EXPECT_NE(window.findChild<QObject *>(parts[1]), nullptr) << line.toStdString();
        }
        ++checked;
    }
    return checked;
}
