// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/QlSettings.h"

#include "platform/Registry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Each test gets its own fresh folder, so its registry file starts empty.
QString hive(const QString &name)
{
    return TestSupport::freshDir(name) + u"registry.ini"_s;
}
} // namespace

TEST(QlSettings, StoredAsTextAndReadBack)
{
    Registry store(hive(u"settings-text"_s));
    // Every field differs from its default, so the final equality proves that each one
    // round-trips.
    QlSettings settings;
    settings.username = u"Анна"_s;
    settings.fontname = u"Monospace"_s;
    settings.fontsize = 14;
    settings.fontindex = 3;
    settings.autohide = true;
    settings.highlite = false;
    settings.extended = u"/opt/weboria/kl"_s;
    settings.DefFn = u"/home/u/untitled"_s;
    settings.DefFT = 2;
    settings.notfirst = true;
    QlSettingsStore::Write(store, settings);

    // Write stores every value as text: booleans as True or False and numbers as decimals, which
    // readInteger then refuses.
    ASSERT_TRUE(store.openKeyReadOnly(u"\\Software\\Tarvo\\QL"_s));
    EXPECT_EQ(store.readString(u"autohide"_s), std::optional<QString>(u"True"_s));
    EXPECT_EQ(store.readString(u"highlite"_s), std::optional<QString>(u"False"_s));
    EXPECT_EQ(store.readString(u"fontsize"_s), std::optional<QString>(u"14"_s));
    EXPECT_EQ(store.readString(u"DefFT"_s), std::optional<QString>(u"2"_s));
    EXPECT_FALSE(store.readInteger(u"fontsize"_s).has_value());   // text, not a number
    store.closeKey();

    // Read parses the texts back into the same values.
    EXPECT_EQ(QlSettingsStore::Read(store), settings);
}

TEST(QlSettings, MissingAndBadValuesKeepDefaults)
{
    Registry store(hive(u"settings-bad"_s));
    ASSERT_TRUE(store.openKey(u"Software\\Tarvo\\QL"_s, true));
    ASSERT_TRUE(store.writeString(u"fontsize"_s, u"big"_s).ok());
    ASSERT_TRUE(store.writeString(u"highlite"_s, u"maybe"_s).ok());
    // A value stored with the wrong type counts as missing. Text that does not parse, such as
    // "big" or "maybe", leaves the default, so the whole read equals a default QlSettings.
    ASSERT_TRUE(store.writeInteger(u"autohide"_s, 1).ok());   // wrong type: missing
    store.closeKey();
    const QlSettings read = QlSettingsStore::Read(store);
    EXPECT_EQ(read, QlSettings());
}

TEST(QlSettings, FirstStartTakesTheWorkshopOnce)
{
    Registry store(hive(u"settings-first"_s));
    // The workshop's Path under its own key is what the first start copies into extended.
    ASSERT_TRUE(store.openKey(u"Software\\Tarvo\\KLW3"_s, true));
    ASSERT_TRUE(store.writeString(u"Path"_s, u"/opt/weboria/kl"_s).ok());
    store.closeKey();

    QlSettings settings = QlSettingsStore::Read(store);
    // The first start sets notfirst, takes the workshop path and the given font at size 10, and
    // turns highlighting on.
    QlSettingsStore::CompleteFirstStart(settings, store, u"Courier New"_s);
    EXPECT_TRUE(settings.notfirst);
    EXPECT_EQ(settings.extended, u"/opt/weboria/kl"_s);
    EXPECT_EQ(settings.fontname, u"Courier New"_s);
    EXPECT_EQ(settings.fontsize, 10);
    EXPECT_TRUE(settings.highlite);
    QlSettingsStore::Write(store, settings);

    // Later starts keep the user's choice even when the workshop moves.
    settings.extended = u"/usr/bin/gedit"_s;
    // Once notfirst is stored, CompleteFirstStart leaves extended alone, even though the
    // workshop's Path changes.
    QlSettingsStore::Write(store, settings);
    ASSERT_TRUE(store.openKey(u"Software\\Tarvo\\KLW3"_s, true));
    ASSERT_TRUE(store.writeString(u"Path"_s, u"/elsewhere/kl"_s).ok());
    store.closeKey();
    QlSettings again = QlSettingsStore::Read(store);
    QlSettingsStore::CompleteFirstStart(again, store, u"Courier New"_s);
    EXPECT_EQ(again.extended, u"/usr/bin/gedit"_s);

    // The program's own path goes under Path in the QL key, beside the settings.
    QlSettingsStore::WriteProgramPath(store, u"/opt/weboria/ql"_s);
    ASSERT_TRUE(store.openKeyReadOnly(u"Software\\Tarvo\\QL"_s));
    EXPECT_EQ(store.readString(u"Path"_s, QString()), u"/opt/weboria/ql"_s);
}
