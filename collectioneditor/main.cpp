// SPDX-License-Identifier: GPL-3.0-or-later
#include "collectioneditor/ui/BundlerStart.h"

#include "platform/ui/Desktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bundler"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvo Package Editor"));
    Desktop::UseProgramIcon(QStringLiteral("bundler"));
    return BundlerStart::Run();
}
