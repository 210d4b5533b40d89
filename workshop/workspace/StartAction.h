// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What the workshop does at start when no file is named on its command line: the result of
// the welcome window, or the user's "On start" choice standing in for it.
enum class StartAction {
    Nothing = 0,
    NewProject = 20,
    NewFile = 30,
    LastProject = 40,
    LastFile = 50,
    OpenProject = 60,
    OpenFile = 70,
};

// The user's DoOnStart: 1 shows the welcome window (nullopt here), any other value v acts
// as the welcome result 10 * v; unknown results do nothing.
std::optional<StartAction> startActionFor(int doOnStart);
StartAction startActionFromResult(int welcomeResult);
