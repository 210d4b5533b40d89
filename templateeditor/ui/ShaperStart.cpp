// SPDX-License-Identifier: GPL-3.0-or-later
#include "templateeditor/ui/ShaperStart.h"

#include "platform/Asker.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/ui/LanguageFile.h"
#include "platform/ui/MessageBoxAsker.h"
#include "platform/ui/SelfTest.h"
#include "templateeditor/ShaperSetup.h"
#include "templateeditor/TemplateEditor.h"
#include "templateeditor/ui/TemplateEditorForm.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace ShaperStart {

void ProcessCommandLine(TemplateEditorForm &window, const QStringList &arguments)
{
    // value(0) gives an empty string when there are no arguments, so the window then stays empty;
    // only the first argument is looked at and any later ones are ignored.
    const QString argument = arguments.value(0);
    if (argument.isEmpty())
        return;
    // The match ignores case, so "-NEW" also starts a new template; any other text, even text that
    // begins with '-', is loaded as a file name.
    if (argument.compare(u"-new"_s, Qt::CaseInsensitive) == 0)
        window.NewBtnClick();
    else
        window.LoadFile(argument);
}

int Run()
{
    const bool selfTest = SelfTest::IsRunning();
    Registry user(RegistryRoot::CurrentUser);
    MessageBoxAsker asker;
    // The registry values are written on every start, before the workshop is looked for, so a
    // start that then fails still leaves them written.
    ShaperSetup::WriteRegistry(user, QCoreApplication::applicationFilePath());
    const std::optional<QString> workshop = ShaperSetup::FindWorkshopFolder(user, ProgramDir());
    if (!workshop) {
        const QString text = QCoreApplication::translate(
                                 "ShaperStart", "Host application not found!\nThe workshop's settings name no "
                                                "program, and %1 holds no init/ft.ini.")
                                 .arg(ProgramDir());
        std::fprintf(stderr, "shaper: %s\n", qPrintable(text));
        // Under the self-test no message box is shown; the text still goes to stderr and the exit
        // status is still 1.
        if (!selfTest)
            asker.error(text, TemplateEditorForm::caption());
        return 1;
    }

    TemplateEditor editor(*workshop, asker);
    TemplateEditorForm window(editor, asker);
    ApplyRunLanguageFile(&window);
    asker.setParent(&window);
    window.show();
    if (selfTest)
        return SelfTest::CloseMainWindow(window, "shaper");
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The zero-delay timer runs the command line only after exec() has started the event loop and
    // the window is shown; capturing `window` by reference holds because exec() returns before
    // Run's locals end.
    QTimer::singleShot(0, &window, [&window, arguments] { ProcessCommandLine(window, arguments); });
    return QApplication::exec();
}

} // namespace ShaperStart
