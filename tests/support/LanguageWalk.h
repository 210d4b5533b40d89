// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/TestLanguage.h"
#include "tests/support/WindowTexts.h"
#include "tests/text/PrintQString.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace TestSupport {

// A test run for each window of a program (by its index in the test's own table) in each
// language, on the program's own fixture `Base`: the language is installed before the fixture
// and the test build anything, and English is installed again afterwards.
template <typename Base = ::testing::Test>
class LanguageWalk : public Base, public ::testing::WithParamInterface<std::tuple<int, UiLanguage>>
{
protected:
    void SetUp() override
    {
        useLanguage(language());
        Base::SetUp();
    }
    void TearDown() override
    {
        Base::TearDown();
        useLanguage(UiLanguage::English);
    }
    int window() const { return std::get<0>(this->GetParam()); }
    UiLanguage language() const { return std::get<1>(this->GetParam()); }
};

// The test name of one window in one language: "MainWindow_Russian".
std::string walkName(const char *window, UiLanguage language);

// A message box showing `text` with `buttons`, as the programs show their questions and
// errors, so that a message is walked with its standard buttons.
std::unique_ptr<QMessageBox> messageBox(const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace TestSupport

// Instantiates `Test` for the `count` windows of its table, named by `names[i]`, in English and
// Russian.
#define WEBORIA_WALK_WINDOWS(Test, count, names)                                                   \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Windows, Test,                                                                             \
        ::testing::Combine(::testing::Range(0, int(count)),                                        \
                           ::testing::Values(UiLanguage::English, UiLanguage::Russian)),           \
        [](const auto &info) {                                                                     \
            return ::TestSupport::walkName(names(std::get<0>(info.param)), std::get<1>(info.param)); \
        })
