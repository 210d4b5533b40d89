// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/ui/QlStart.h"

#include "lighteditor/QlCommandLine.h"
#include "lighteditor/ui/TQLMainForm.h"
#include "platform/Registry.h"
#include "platform/ui/MessageBoxAsker.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace QlStart {

int Run()
{
    // Only the exact value "1" turns on the self-test; any other value starts normally.
    const bool selfTest = qEnvironmentVariable("WEBORIA_SELF_TEST") == u"1"_s;
    Registry currentUser(RegistryRoot::CurrentUser);
    // Declared before the window, so it is destroyed after it; the window holds a reference to it.
    MessageBoxAsker asker;
    TQLMainForm window(currentUser, asker);
    asker.setParent(&window);
    // mid(1) drops the program's own path. The command line is processed before show, as the
    // window requires.
    window.ProcessCommandLine(ParseQlCommandLine(QCoreApplication::arguments().mid(1)));
    window.show();
    if (selfTest) {
        // Lets the show event and its start-up run before the checks below.
        QApplication::processEvents();
        if (window.DocFileName.isEmpty() || !window.Editor()) {
            std::fputs("ql: no document after start-up\n", stderr);
            return 1;
        }
        // close() returns false when closeEvent refuses, for example when the save question is
        // cancelled.
        if (!window.close()) {
            std::fputs("ql: the main window refused to close\n", stderr);
            return 1;
        }
        return 0;
    }
    return QApplication::exec();
}

} // namespace QlStart
