// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/KeyfoldStart.h"

#include "platform/ui/Desktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("keyfold"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvo Password Manager"));
    Desktop::UseProgramIcon(QStringLiteral("keyfold"));
    return KeyfoldStart::Run();
}
