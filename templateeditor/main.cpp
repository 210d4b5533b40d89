// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"
#include "templateeditor/ui/ShaperStart.h"

#include "platform/ui/ProgramIcon.h"

#include <QApplication>

// The application's own name and display name are set here, before Run, so that the window and the
// messages built inside Run can use them.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallUiLanguage(app);
    QApplication::setApplicationName(QStringLiteral("shaper"));
    QApplication::setApplicationDisplayName(QCoreApplication::translate("TemplateEditorForm", "Tarvo Template Editor"));
    UseProgramIcon(QStringLiteral("shaper"));
    // Run does all the rest, and its return value becomes the process exit status.
    return ShaperStart::Run();
}
