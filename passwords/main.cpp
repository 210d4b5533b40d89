// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"
#include "passwords/ui/KeyfoldStart.h"

#include "platform/ui/ProgramIcon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The language is installed first so that the translated display name two lines below uses it.
    InstallUiLanguage(app);
    QApplication::setApplicationName(QStringLiteral("keyfold"));
    QApplication::setApplicationDisplayName(QCoreApplication::translate("keyfold", "Tarvo Password Manager"));
    UseProgramIcon(QStringLiteral("keyfold"));
    // The result of the start sequence becomes the program's exit code.
    return KeyfoldStart::Run();
}
