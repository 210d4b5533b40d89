// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using TestSupport::freshDir;

namespace {

class RegistryTest : public ::testing::Test
{
protected:
    // Each test uses its own hive path, and the tests below expect it to hold no keys at first.
    QString hive = freshDir(u"registry"_s) + u"hive.ini"_s;
};

TEST_F(RegistryTest, TypedValuesAndMissingOrWrongTypeReads)
{
    Registry reg(hive);
    // Neither a read-only open nor a non-creating open makes the key; only openKey with true
    // creates it.
    EXPECT_FALSE(reg.openKeyReadOnly(u"Software\\Tarvo\\KLW3"_s));
    EXPECT_FALSE(reg.openKey(u"Software\\Tarvo\\KLW3"_s, false));
    ASSERT_TRUE(reg.openKey(u"Software\\Tarvo\\KLW3"_s, true));
    ASSERT_TRUE(reg.writeString(u"Path"_s, u"/opt/kl/"_s).ok());
    ASSERT_TRUE(reg.writeInteger(u"Width"_s, -640).ok());
    ASSERT_TRUE(reg.writeBool(u"Max"_s, true).ok());

    Registry other(hive);
    // A second store on the same file sees the writes. Key paths match without regard to case and
    // accept '/' as well as '\'.
    ASSERT_TRUE(other.openKeyReadOnly(u"software/tarvo/klw3"_s));
    EXPECT_EQ(other.readString(u"PATH"_s), std::optional<QString>(u"/opt/kl/"_s));
    EXPECT_EQ(other.readInteger(u"width"_s), std::optional<int>(-640));
    EXPECT_TRUE(other.readBool(u"Max"_s, false));
    // Wrong type or missing: nothing, so the default.
    EXPECT_EQ(other.readInteger(u"Path"_s), std::nullopt);
    EXPECT_EQ(other.readString(u"Width"_s), std::nullopt);
    EXPECT_EQ(other.readString(u"Width"_s, u"def"_s), u"def"_s);
    EXPECT_EQ(other.readInteger(u"Nothing"_s, 5), 5);
    EXPECT_FALSE(other.readBool(u"Path"_s, false));
    EXPECT_TRUE(other.valueExists(u"path"_s));
    EXPECT_FALSE(other.valueExists(u"nothing"_s));
    // valueNames keeps write order and the spelling used when each value was written.
    EXPECT_EQ(other.valueNames(), (QStringList{u"Path"_s, u"Width"_s, u"Max"_s}));
    // A value changes its type when written with the other one.
    ASSERT_TRUE(reg.writeInteger(u"Path"_s, 3).ok());
    ASSERT_TRUE(other.openKeyReadOnly(u"Software\\Tarvo\\KLW3"_s));
    EXPECT_EQ(other.readInteger(u"Path"_s), std::optional<int>(3));
    EXPECT_EQ(other.readString(u"Path"_s), std::nullopt);
}

TEST_F(RegistryTest, SubKeysAndDeletionOfWholeTrees)
{
    Registry reg(hive);
    // The leading and trailing backslashes do not stop the key being created; Apps is later listed
    // under KLW3.
    ASSERT_TRUE(reg.openKey(u"\\Software\\Tarvo\\KLW3\\Apps\\"_s, true));
    ASSERT_TRUE(reg.writeString(u"Browser"_s, u"firefox"_s).ok());
    ASSERT_TRUE(reg.openKey(u"Software\\Tarvo\\KLW3\\Rescent"_s, true));
    ASSERT_TRUE(reg.openKey(u"Software\\Tarvo\\QL"_s, true));
    EXPECT_EQ(reg.currentKey(), u"Software\\Tarvo\\QL"_s);
    // Parents exist once a child was created, with the spelling first written.
    ASSERT_TRUE(reg.openKeyReadOnly(u"SOFTWARE\\TARVO"_s));
    // subKeys lists only direct children, in the order they were created.
    EXPECT_EQ(reg.subKeys(), (QStringList{u"KLW3"_s, u"QL"_s}));
    ASSERT_TRUE(reg.openKeyReadOnly(u"Software\\Tarvo\\KLW3"_s));
    EXPECT_EQ(reg.subKeys(), (QStringList{u"Apps"_s, u"Rescent"_s}));
    // An empty path opens the root, whose only child is the top key.
    ASSERT_TRUE(reg.openKeyReadOnly(u""_s));
    EXPECT_EQ(reg.subKeys(), QStringList{u"Software"_s});

    // deleteKey matches without regard to case and removes the whole tree, Apps and Rescent
    // included. A second delete returns false because nothing is left.
    EXPECT_TRUE(reg.deleteKey(u"software\\tarvo\\klw3"_s));
    EXPECT_FALSE(reg.deleteKey(u"Software\\Tarvo\\KLW3"_s));
    EXPECT_FALSE(reg.keyExists(u"Software\\Tarvo\\KLW3\\Apps"_s));
    EXPECT_TRUE(reg.keyExists(u"Software\\Tarvo\\QL"_s));
    // A key whose name only begins like the deleted one stays.
    ASSERT_TRUE(reg.openKey(u"Software\\Tarvo\\KLW3SDK"_s, true));
    // Creating KLW3SDK does not bring KLW3 back, so the delete still fails, and KLW3SDK survives:
    // deletion matches whole path parts, not a prefix.
    EXPECT_TRUE(reg.deleteKey(u"Software\\Tarvo\\KLW3"_s) == false);
    EXPECT_TRUE(reg.keyExists(u"Software\\Tarvo\\KLW3SDK"_s));
    // The root cannot be deleted.
    EXPECT_FALSE(reg.deleteKey(u""_s));
}

TEST_F(RegistryTest, DeleteValueAndWritesWithoutOpenKey)
{
    Registry reg(hive);
    // Writes need an open key.
    EXPECT_FALSE(reg.writeString(u"x"_s, u"y"_s).ok());
    ASSERT_TRUE(reg.openKey(u"K"_s, true));
    ASSERT_TRUE(reg.writeString(u"x"_s, u"y"_s).ok());
    // deleteValue matches names without regard to case, and returns success for a name that never
    // existed.
    ASSERT_TRUE(reg.deleteValue(u"X"_s).ok());
    EXPECT_FALSE(reg.valueExists(u"x"_s));
    EXPECT_TRUE(reg.deleteValue(u"never"_s).ok());
    reg.closeKey();
    // closeKey clears currentKey, and after it value queries report nothing.
    EXPECT_EQ(reg.currentKey(), u""_s);
    EXPECT_FALSE(reg.valueExists(u"x"_s));
}

TEST_F(RegistryTest, NamesAndTextsWithSpecialCharactersSurvive)
{
    // The names hold '=', '\', brackets, ';', a line break, blanks, Cyrillic, and one is empty.
    // Each must come back with its own text, and the count of names must match, so no two names
    // may merge into one.
    const QString names[] = {u"a=b"_s, u"back\\slash"_s, u"[bracket"_s, u";semi"_s, u"line\r\nbreak"_s,
                             u""_s, u" spaced "_s, u"Имя"_s};
    const QString text = u"  two\r\nlines\\with=signs and trailing \\"_s;
    {
        // The writing store is destroyed before a new store reads the file.
        Registry reg(hive);
        ASSERT_TRUE(reg.openKey(u"Special ]key[\\Sub"_s, true));
        for (const QString &name : names)
            ASSERT_TRUE(reg.writeString(name, text + name).ok());
    }
    Registry reg(hive);
    ASSERT_TRUE(reg.openKeyReadOnly(u"special ]key[\\sub"_s));
    for (const QString &name : names)
        EXPECT_EQ(reg.readString(name, u"missing"_s), text + name) << name.toStdString();
    EXPECT_EQ(reg.valueNames().size(), std::size(names));
    // Keys with control characters cannot be stored.
    EXPECT_FALSE(reg.openKey(u"bad\nkey"_s, true));
}

// Both stores open the key before either writes. The second store must not drop a, and the first
// store's later write must not drop b. Each write therefore merges with what the file holds at
// that moment.
TEST_F(RegistryTest, TwoStoresOnOneFileKeepEachOthersWrites)
{
    Registry first(hive);
    Registry second(hive);
    ASSERT_TRUE(first.openKey(u"Shared"_s, true));
    ASSERT_TRUE(second.openKey(u"Shared"_s, true));
    ASSERT_TRUE(first.writeInteger(u"a"_s, 1).ok());
    ASSERT_TRUE(second.writeInteger(u"b"_s, 2).ok());   // second has not seen "a" yet
    ASSERT_TRUE(first.writeInteger(u"c"_s, 3).ok());
    Registry reader(hive);
    ASSERT_TRUE(reader.openKeyReadOnly(u"Shared"_s));
    EXPECT_EQ(reader.valueNames(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST_F(RegistryTest, ConcurrentProcessesLoseNoWrite)
{
    constexpr int PerProcess = 40;
    // Parent and child each write 40 values under Race into the same hive.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const QString side = child == 0 ? u"child"_s : u"parent"_s;
    {
        Registry reg(hive);
        bool ok = reg.openKey(u"Race"_s, true);
        for (int i = 0; ok && i < PerProcess; ++i)
            ok = reg.writeInteger(side + QString::number(i), i).ok();
        // The child leaves through _exit, which skips the exit handlers, and reports failure only
        // through its status.
        if (child == 0)
            ::_exit(ok ? 0 : 1);
        EXPECT_TRUE(ok);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have exited normally with status 0 before its values are checked.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Registry reader(hive);
    ASSERT_TRUE(reader.openKeyReadOnly(u"Race"_s));
    // 80 names prove that neither process's writes overwrote the other's.
    EXPECT_EQ(reader.valueNames().size(), 2 * PerProcess);
    EXPECT_EQ(reader.readInteger(u"child39"_s), std::optional<int>(39));
    EXPECT_EQ(reader.readInteger(u"parent39"_s), std::optional<int>(39));
}

TEST_F(RegistryTest, HivesAreCreatedPrivateInTheirPlaces)
{
    // The CurrentUser hive sits under XDG_CONFIG_HOME, and the LocalMachine hive sits in the init
    // folder of ProgramDir.
    EXPECT_EQ(Registry::hiveFile(RegistryRoot::CurrentUser),
              qEnvironmentVariable("XDG_CONFIG_HOME") + u"/weboria/registry.ini"_s);
    EXPECT_EQ(Registry::hiveFile(RegistryRoot::LocalMachine), ProgramDir() + u"init/machine.ini"_s);
    for (RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        Registry reg(root);
        ASSERT_TRUE(reg.openKey(u"SOFTWARE\\Tarvo\\KLW3\\Userdata"_s, true));
        ASSERT_TRUE(reg.writeString(u"Owner"_s, u"me"_s).ok());
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(Registry::hiveFile(root)).constData(), &st), 0);
        // Writing leaves the hive readable and writable by its owner only.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST_F(RegistryTest, ReadsSeeTheFileAsOfOpenKey)
{
    Registry reader(hive);
    Registry writer(hive);
    ASSERT_TRUE(writer.openKey(u"K"_s, true));
    ASSERT_TRUE(writer.writeString(u"v"_s, u"old"_s).ok());
    // The reader opens the key after "old" is written, so the later "new" stays unseen until the
    // reader calls openKeyReadOnly again.
    ASSERT_TRUE(reader.openKeyReadOnly(u"K"_s));
    ASSERT_TRUE(writer.writeString(u"v"_s, u"new"_s).ok());
    EXPECT_EQ(reader.readString(u"v"_s, {}), u"old"_s);
    ASSERT_TRUE(reader.openKeyReadOnly(u"K"_s));
    EXPECT_EQ(reader.readString(u"v"_s, {}), u"new"_s);
}

} // namespace
