// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/ui/QlStart.h"

#include "platform/ui/Desktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ql"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvo Quillet"));
    Desktop::UseProgramIcon(QStringLiteral("ql"));
    return QlStart::Run();
}
