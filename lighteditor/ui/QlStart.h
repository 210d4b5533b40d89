// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start of the light editor.
namespace QlStart {

// The whole program after the application object exists; returns the exit status. With
// WEBORIA_SELF_TEST=1 it runs its start-up, shows the window and closes it again.
int Run();

} // namespace QlStart
