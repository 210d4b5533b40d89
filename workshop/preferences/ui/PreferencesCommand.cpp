// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/PreferencesCommand.h"

#include "workshop/collections/ui/ComponentPalette.h"
#include "workshop/preferences/ui/TPrefForm.h"
#include "workshop/workspace/ui/TMainForm.h"

#include <QAction>

using namespace Qt::StringLiterals;

void ConnectPreferences(TMainForm &form)
{
    // The action is found by object name; if the main window has none, the function returns and
    // leaves nothing connected or enabled.
    QAction *command = form.action(u"Preferences1"_s);
    if (!command)
        return;
    QObject::connect(command, &QAction::triggered, &form, [&form] {
        // The apply callback rebuilds the palette only when told it changed, and always reapplies
        // the user options.
        RunPreferences({form.settings(), form.asker(),
                        [&form](bool paletteChanged) {
                            if (paletteChanged)
                                form.palette().Rebuild();
                            form.applyUserOptions();
                        }},
                       &form);
    });
    command->setEnabled(true);
}
