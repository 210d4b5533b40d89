// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"
#include "collectioneditor/ui/BundlerStart.h"

#include "platform/ui/ProgramIcon.h"

#include <QApplication>

// Creates the application and installs the interface language before the translated display name
// is looked up. It then sets the program's name and icon and returns BundlerStart::Run's exit
// status.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallUiLanguage(app);
    QApplication::setApplicationName(QStringLiteral("bundler"));
    QApplication::setApplicationDisplayName(QCoreApplication::translate("CollectionEditorForm", "Tarvo Package Editor"));
    UseProgramIcon(QStringLiteral("bundler"));
    return BundlerStart::Run();
}
