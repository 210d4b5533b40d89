// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class TemplateEditorForm;

// The start of the template editor: the registry values that let the workshop start it,
// the workshop's installation, the window and the command line.
namespace ShaperStart {

// `shaper` [argument]: "-new" runs "&New...", any other non-empty argument is loaded as the
// content file; no argument leaves the window empty. `arguments` are the program's
// arguments without the program itself.
void ProcessCommandLine(TemplateEditorForm &window, const QStringList &arguments);

// The whole program after the application object exists; returns the exit status. With
// WEBORIA_SELF_TEST=1 it builds its window without waiting for the user and returns 0.
int Run();

} // namespace ShaperStart
