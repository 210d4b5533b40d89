// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"
#include "lighteditor/ui/QlStart.h"

#include "platform/ui/ProgramIcon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The language is installed before the translated display name is fetched, so that name comes
    // out in the user's language.
    InstallUiLanguage(app);
    QApplication::setApplicationName(QStringLiteral("ql"));
    QApplication::setApplicationDisplayName(QCoreApplication::translate("QlDocument", "Tarvo Quillet"));
    UseProgramIcon(QStringLiteral("ql"));
    return QlStart::Run();
}
