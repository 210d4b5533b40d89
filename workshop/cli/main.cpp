// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIntValue("WEBORIA_SELF_TEST") == 1)
        return 0;
    std::fputs("klc: no commands yet\n", stderr);
    return 2;
}
