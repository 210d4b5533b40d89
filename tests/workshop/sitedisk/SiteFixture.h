// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

// The small site of tests/data/sitedisk copied into a scratch folder, with a .git folder
// added (a repository cannot hold one). Ends in '/'; the site is "<parent>site/".
QString copySiteFixture(const QString &name);

// Relative path → checksum of every file below `folder` (links as their target text), to
// see that nothing was written there.
QMap<QString, QByteArray> checksums(const QString &folder);

// The file-type table shipped with the suite (data/init/ft.ini).
class TFilesOpt;
const TFilesOpt &shippedFileTypes();
