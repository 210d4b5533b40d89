// SPDX-License-Identifier: GPL-3.0-or-later
// The search windows speak one language: every text they show, English or Russian.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/search/SearchFixture.h"
#include "workshop/search/ui/SearchResultsPanel.h"
#include "workshop/search/ui/TAdvFindForm.h"
#include "workshop/search/ui/TDoctorForm.h"
#include "workshop/search/ui/TFindForm.h"
#include "workshop/search/ui/TStatForm.h"
#include "workshop/settings/FileTypes.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a window needs to be built: a project on disk, a host and an answerer.
struct Services
{
    SiteFixture site{u"language"_s};
    MemorySearchHost host;
    ScriptedAsker asker;
    TFilesOpt fileTypes;
};

struct WindowCase
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(Services &)> make;
};

const WindowCase Windows[] = {
    {"FindForm", [](Services &s) { return std::make_unique<TFindForm>(s.host, s.asker); }},
    {"AdvFindForm", [](Services &s) { return std::make_unique<TAdvFindForm>(s.host, s.asker, s.fileTypes); }},
    {"DoctorForm", [](Services &s) { return std::make_unique<TDoctorForm>(s.site.project(), s.asker, s.host, nullptr); }},
    {"StatForm", [](Services &s) {
         return std::make_unique<TStatForm>(s.site.project(), s.asker, s.host, nullptr, StatTools{});
     }},
    {"SearchResultsPanel", [](Services &s) {
         s.host.asker = &s.asker;
         return std::make_unique<SearchResultsPanel>(s.host.searchSession().results());
     }},
};

class SearchWindowLanguage : public testing::TestWithParam<std::tuple<WindowCase, UiLanguage>>
{
protected:
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_P(SearchWindowLanguage, ShowsNoTextOfTheOtherLanguage)
{
    const auto &[window, language] = GetParam();
    TestSupport::useLanguage(language);
    Services services;
    ASSERT_TRUE(services.fileTypes.Load(TestSupport::dataFile(u"../../data/init/ft.ini"_s)).ok());
    const std::unique_ptr<QWidget> form = window.make(services);
    // The project's own names and the site's file names are the user's data; file types
    // named after programming languages keep those names.
    EXPECT_EQ(TestSupport::foreignTexts(*form, language,
                                        {u"Search"_s, u"site"_s, u"Main"_s, u"Scripts"_s, u"JavaScript"_s,
                                         u"VBScript"_s, u"Perl"_s, u"Java"_s, u"Pascal"_s}),
              QStringList());
}

// The list of file types names the built-in types in the run's language.
TEST_F(SearchWindowLanguage, ExtendedFindListsTypesInTheRunsLanguage)
{
    TestSupport::useLanguage(UiLanguage::Russian);
    Services services;
    ASSERT_TRUE(services.fileTypes.Load(TestSupport::dataFile(u"../../data/init/ft.ini"_s)).ok());
    TAdvFindForm form(services.host, services.asker, services.fileTypes);
    EXPECT_EQ(form.TypeList->topLevelItem(1)->text(0), u"Таблица стилей"_s);
    EXPECT_EQ(form.TypeList->topLevelItem(10)->text(0), u"Прочий текст"_s);
}

INSTANTIATE_TEST_SUITE_P(Windows, SearchWindowLanguage,
                         testing::Combine(testing::ValuesIn(Windows),
                                          testing::Values(UiLanguage::English, UiLanguage::Russian)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == UiLanguage::Russian ? "_Russian" : "_English");
                         });

} // namespace
