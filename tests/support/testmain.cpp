// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#ifdef WEBORIA_GUI_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    TestSupport::prepareEnvironment();
    TestApplication app(argc, argv);
    // The language of a user's first run in the tests' C locale: English, counted texts included.
    InstallUiLanguage(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
