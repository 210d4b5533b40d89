// SPDX-License-Identifier: GPL-3.0-or-later
#include "collectioneditor/ui/BundlerStart.h"

#include "collectioneditor/BundlerSetup.h"
#include "collectioneditor/PackEditor.h"
#include "collectioneditor/ui/CollectionEditorForm.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/ui/LanguageFile.h"
#include "platform/ui/MessageBoxAsker.h"
#include "platform/ui/SelfTest.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace BundlerStart {

// Starts the collection editor. Run builds the message-box asker, the editor rooted at the program
// folder, and its window, and shows the window. Start then applies the language file and handles
// the first argument; only if that succeeds does it register the program and the .kpk type. In a
// self-test the arguments are ignored and the window is closed instead of entering the event loop.
bool ProcessCommandLine(CollectionEditorForm &window, const QStringList &arguments)
{
    const QString argument = arguments.value(0);
    if (argument.isEmpty())
        return true;
    if (argument.compare(u"-new"_s, Qt::CaseInsensitive) == 0) {
        window.NewBtnClick();
        return true;
    }
    return window.LoadFile(argument);
}

bool Start(CollectionEditorForm &window, const QStringList &arguments)
{
    ApplyRunLanguageFile(&window);
    if (!ProcessCommandLine(window, arguments))
        return false;
    const QString ownPath = QCoreApplication::applicationFilePath();
    Registry user(RegistryRoot::CurrentUser);
    BundlerSetup::WriteRegistry(user, ownPath);
    BundlerSetup::RegisterPackageType(ownPath);
    return true;
}

int Run()
{
    const bool selfTest = SelfTest::IsRunning();
    MessageBoxAsker asker;
    PackEditor editor(ProgramDir(), asker);
    CollectionEditorForm window(editor, asker);
    // The asker is built before the window that uses it, so its parent can only be set once the
    // window exists.
    asker.setParent(&window);
    window.show();
    (void)Start(window, selfTest ? QStringList() : QCoreApplication::arguments().mid(1));
    if (selfTest)
        return SelfTest::CloseMainWindow(window, "bundler");
    return QApplication::exec();
}

} // namespace BundlerStart
