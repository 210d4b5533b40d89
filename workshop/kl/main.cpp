// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop `kl`: every argument is a file or a project to open.
#include "workshop/preferences/ui/PreferencesCommand.h"
#include "workshop/preview/ui/WebPageView.h"
#include "workshop/settings/ui/PassForm.h"
#include "workshop/wizards/ui/PreviewFile.h"
#include "workshop/workspace/ui/TMainForm.h"

#include "platform/UiLanguage.h"
#include "platform/ui/ProgramIcon.h"
#include "platform/ui/MessageBoxAsker.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {
// WEBORIA_SELF_TEST=1: run the whole start-up, answering every window it shows by closing
// it, and end with 0 once it is through (1 when it does not get there).
void armSelfTest(QApplication &app, TMainForm &form)
{
    // The timer is a child of the form and dies with it. Every 50 ms it closes whichever modal
    // window is active, so no dialog shown during start-up waits for an answer.
    auto *closer = new QTimer(&form);
    QObject::connect(closer, &QTimer::timeout, &form, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer->start(50);
    // A failed start-up prints its reason to stderr and ends the event loop with 1.
    QObject::connect(&form, &TMainForm::startupFailed, &app, [&app](const QString &reason) {
        std::fprintf(stderr, "kl: %s\n", qPrintable(reason));
        app.exit(1);
    });
    // The test ends with 0 only when the main window also has the Save1 action, the Reopen1 menu
    // and an enabled Preferences1 action once start-up has finished.
    QObject::connect(&form, &TMainForm::startupFinished, &app, [&app, &form] {
        if (!form.action(QStringLiteral("Save1")) || !form.menu(QStringLiteral("Reopen1"))
            || !form.action(QStringLiteral("Preferences1"))->isEnabled()) {
            std::fputs("kl: the main menu is incomplete\n", stderr);
            app.exit(1);
            return;
        }
        app.exit(0);
    });
    // If neither start-up signal has ended the loop after 60000 ms, the test ends with 1.
    QTimer::singleShot(60000, &app, [&app] {
        std::fputs("kl: start-up did not finish within a minute\n", stderr);
        app.exit(1);
    });
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseProgramIcon(QStringLiteral("kl"));
    InstallUiLanguage(app);
    QApplication::setOrganizationName(QStringLiteral("Tarvo"));
    PreviewFile::setPageViewMaker(&NewWebPageView);
    MessageBoxAsker asker;
    TMainForm form(asker);
    asker.setParent(&form);
    PassFormPrompt login(asker, &form);
    form.setLoginPrompt(&login);
    ConnectPreferences(form);
    // The first argument is the program's own path, so only the arguments after it are passed on
    // as files or projects.
    form.setCommandLine(QApplication::arguments().mid(1));
    // Outside the self-test, only a failed start-up sets the exit code: the loop then ends with 1.
    if (qEnvironmentVariableIntValue("WEBORIA_SELF_TEST") == 1)
        armSelfTest(app, form);
    else
        QObject::connect(&form, &TMainForm::startupFailed, &app, [&app] { app.exit(1); });
    form.show();
    return app.exec();
}
