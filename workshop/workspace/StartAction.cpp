// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/StartAction.h"

std::optional<StartAction> startActionFor(int doOnStart)
{
    // Only 1 means "show the welcome window"; every other value goes through the result mapping.
    if (doOnStart == 1)
        return std::nullopt;
    // 2 becomes 20 (NewProject), while 0 or 8 become 0 or 80 and end as Nothing.
    return startActionFromResult(10 * doOnStart);
}

StartAction startActionFromResult(int welcomeResult)
{
    switch (welcomeResult) {
    case 20: case 30: case 40: case 50: case 60: case 70:
        // Only the listed values are cast, so no unnamed enumerator value is ever produced.
        return StartAction(welcomeResult);
    default:
        return StartAction::Nothing;
    }
}
