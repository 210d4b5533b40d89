// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace WindowDriver {

// The picture is saved as PNG under the scratch folder, named by `name` plus ".png", so each call
// within a run needs its own name to keep its file.
void grab(QWidget *window, const QString &name)
{
    window->grab().save(TestSupport::scratchDir() + name + QStringLiteral(".png"));
}

// Every file under the source tree's data/templates is copied, with subfolders kept. For example,
// data/templates/HTML/twocol.ini goes to ProgramDir() + "templates/HTML/twocol.ini".
void installShippedTemplates()
{
    const QString source = qEnvironmentVariable("WEBORIA_SOURCE_DIR") + QStringLiteral("/data/templates");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = ProgramDir() + QStringLiteral("templates") + file.mid(source.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite an existing file, so the old copy is removed first. This
        // also puts back any template a test has edited.
        QFile::remove(target);
        QFile::copy(file, target);
    }
}

} // namespace WindowDriver
