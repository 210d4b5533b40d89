// SPDX-License-Identifier: GPL-3.0-or-later
// Setwell: installs the suite's tools from "tarvosetup.ini" beside it, or, started with
// "-unwize", removes an installation.
#include "platform/UiLanguage.h"
#include "platform/ProgramDir.h"
#include "platform/ui/ProgramIcon.h"
#include "platform/ui/LanguageFile.h"
#include "platform/ui/MessageBoxAsker.h"
#include "platform/ui/SelfTest.h"
#include "setup/SetupScript.h"
#include "setup/SetupStores.h"
#include "setup/proc.h"
#include "setup/unwize.h"
#include "setup/ui/BgForm.h"
#include "setup/ui/ProcForm.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallUiLanguage(app);
    QApplication::setApplicationDisplayName(QCoreApplication::translate("TBgForm", "Tarvo Setwell"));
    UseProgramIcon(u"setwell"_s);
    const bool selfTest = SelfTest::IsRunning();
    const QString programDir = ProgramDir();
    const QString selfPath = QApplication::applicationFilePath();
    MessageBoxAsker asker;

    if (app.arguments().value(1) == u"-unwize"_s) {
        if (selfTest)
            return 0;
        return runUninstall(UninstallPlaces::current(programDir, selfPath), asker) ? 0 : 1;
    }

    TBgForm background;
    background.showMaximized();
    const SetupStores stores = SetupStores::forProgramDir(programDir);
    const auto script = readSetupScript(programDir + QString::fromUtf16(ScriptFileName), stores,
                                        QDir::homePath());
    if (!script) {
        if (selfTest)
            return 0;   // a build folder holds no setup script: start-up is complete
        asker.setParent(&background);
        asker.error(script.error());
        return app.exec();
    }
    background.setIntro(script->intro);

    ShellLauncher launcher(asker);
    TProcForm wizard(*script, SetupPlaces::current(programDir, selfPath), stores, asker,
                     launcher, &background);
    asker.setParent(&wizard);
    ApplyRunLanguageFile(&wizard);
    wizard.setWindowModality(Qt::ApplicationModal);
    // exit() rather than quit(): quitting closes the windows, and closing the wizard asks
    // whether to leave the setup.
    QObject::connect(&wizard, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
    wizard.show();
    if (selfTest)
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
