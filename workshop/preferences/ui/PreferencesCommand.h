// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TMainForm;

// Connects the main window's "Pr&eferences..." item (`Preferences1`) to the preferences
// dialog and enables it. What "&Apply" changes reaches the window at once: its open pages
// and highlighters, tool bars, message panel and status bar, and, when collections or
// components changed, the palette and the "&Command" menu. The workshop's program calls it
// once after making the main window.
void ConnectPreferences(TMainForm &form);
