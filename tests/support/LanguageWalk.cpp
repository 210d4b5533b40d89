// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LanguageWalk.h"

namespace TestSupport {

std::string walkName(const char *window, UiLanguage language)
{
    // Google Test names allow only letters, digits and '_': ("Download", Russian) gives
    // "Download_Russian".
    return std::string(window) + (language == UiLanguage::English ? "_English" : "_Russian");
}

std::unique_ptr<QMessageBox> messageBox(const QString &text, QMessageBox::StandardButtons buttons)
{
    // A warning icon and an empty title, so only the message and the button captions carry text.
    return std::make_unique<QMessageBox>(QMessageBox::Warning, QString(), text, buttons);
}

} // namespace TestSupport
