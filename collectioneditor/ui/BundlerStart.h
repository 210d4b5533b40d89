// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class CollectionEditorForm;

// The start of the collection editor: the command line, the language file, the registry
// values and the ".kpk" association, then the window.
namespace BundlerStart {

// `bundler` [argument]: "-new" runs "&New...", any other non-empty argument is loaded as a
// collection file. False when that load failed: the rest of the start-up is left out.
bool ProcessCommandLine(CollectionEditorForm &window, const QStringList &arguments);

// The shown window's start: the language file first (so that a file that fails to load
// leaves the window in the run's language), then the command line, then, when that
// succeeded, the registry values and the ".kpk" association. The command line's result.
bool Start(CollectionEditorForm &window, const QStringList &arguments);

// The whole program after the application object exists; returns the exit status. With
// WEBORIA_SELF_TEST=1 it builds its window without waiting for the user and returns 0.
int Run();

} // namespace BundlerStart
