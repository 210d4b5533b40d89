// SPDX-License-Identifier: GPL-3.0-or-later
#include "templateeditor/ui/ShaperStart.h"

#include "platform/ui/Desktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("shaper"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvo Template Editor"));
    Desktop::UseProgramIcon(QStringLiteral("shaper"));
    return ShaperStart::Run();
}
