// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the shipped collections: each has its Russian, and a text is shown in the run's
// language only while it is the shipped text of the shipped collection.
#include "workshop/collections/ShippedTexts.h"

#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "workshop/collections/PackFile.h"
#include "workshop/collections/TAllCmd.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString shippedPackages()
{
    return qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/packages/"_s;
}

struct CollectionText
{
    QString file;   // the collection's file name
    QString text;
};

// Every text of the shipped collections a user can meet, read from the files as the workshop
// reads them: the names and descriptions of the list and the collections, the menu names and
// tool tips of the components, the captions of components without a picture.
QList<CollectionText> shippedTexts()
{
    QList<CollectionText> texts;
    TAllCmd all(shippedPackages());
    const int count = all.LoadPackList();
    for (int i = 0; i < count; ++i) {
        const QString file = QFileInfo(all.GetPackFile(i)).fileName();
        texts << CollectionText{file, all.GetPackName(i)} << CollectionText{file, all.GetPackInfo(i)};
    }
    for (const QFileInfo &info : QDir(shippedPackages()).entryInfoList({u"*.kpk"_s}, QDir::Files)) {
        const PackFile pack = ReadPackFile(info.filePath());
        texts << CollectionText{info.fileName(), pack.Name} << CollectionText{info.fileName(), pack.Description};
        for (const PackComponent &component : pack.components) {
            if (!component.TrueButton)
                continue;
            texts << CollectionText{info.fileName(), component.ShortName}
                  << CollectionText{info.fileName(), component.LongName};
            if (component.PictureIndex < 0)
                texts << CollectionText{info.fileName(), component.Caption};
        }
    }
    texts.removeIf([](const CollectionText &t) { return t.text.isEmpty(); });
    return texts;
}

TEST(ShippedCollectionTexts, EveryShippedTextIsListedAndHasItsRussian)
{
    QTranslator russian;
    ASSERT_TRUE(russian.load(TestSupport::binDir() + u"translations/wizards_ru.qm"_s));
    const QList<CollectionText> texts = shippedTexts();
    ASSERT_FALSE(texts.isEmpty()) << shippedPackages().toStdString();
    for (const CollectionText &shipped : texts) {
        const std::string where = (shipped.file + u": "_s + shipped.text).toStdString();
        // Not listed: scripts/update-collection-texts was not run after the collection changed.
        EXPECT_TRUE(ShippedTexts::IsShipped(shipped.file, shipped.text)) << where;
        EXPECT_FALSE(russian.translate(ShippedTexts::Context, shipped.text.toUtf8().constData(),
                                       shipped.file.toUtf8().constData())
                         .isEmpty())
            << where;
    }
}

class ShownCollectionText : public testing::Test
{
protected:
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_F(ShownCollectionText, OnlyUnchangedShippedTextsFollowTheLanguage)
{
    const struct
    {
        UiLanguage language;
        QString file;
        QString stored;
        QString shown;
    } cases[] = {
        {UiLanguage::Russian, u"chars.kpk"_s, u"&Non-breaking space"_s, u"&Неразрывный пробел"_s},
        {UiLanguage::Russian, u"/opt/weboria/packages/wizards.kpk"_s, u"Wizards"_s, u"Мастера"_s},
        // Changed by the user: as stored.
        {UiLanguage::Russian, u"chars.kpk"_s, u"&Non-breaking space!"_s, u"&Non-breaking space!"_s},
        {UiLanguage::Russian, u"chars.kpk"_s, u"&Неразрывный пробел"_s, u"&Неразрывный пробел"_s},
        // A shipped text in a collection of the user's own, or of another shipped collection.
        {UiLanguage::Russian, u"mine.kpk"_s, u"&Non-breaking space"_s, u"&Non-breaking space"_s},
        {UiLanguage::Russian, u"tags.kpk"_s, u"Wizards"_s, u"Wizards"_s},
        {UiLanguage::Russian, u"chars.kpk"_s, QString(), QString()},
        {UiLanguage::English, u"chars.kpk"_s, u"&Non-breaking space"_s, u"&Non-breaking space"_s},
    };
    for (const auto &c : cases) {
        TestSupport::useLanguage(c.language);
        EXPECT_EQ(ShippedTexts::Shown(c.file, c.stored), c.shown) << c.file.toStdString();
    }
}

// Older versions named a new collection "Uncnown"; the files keep the name, the user sees it
// spelt right.
TEST_F(ShownCollectionText, TheOldDefaultNameShowsCorrected)
{
    const QString dir = TestSupport::freshDir(u"unnamed"_s);
    TestSupport::writeAll(dir + u"defpkg.ini"_s,
                          "[PACKS]\r\nCount=2\r\n[PACK1]\r\nfilename=old.kpk\r\npackname=Uncnown\r\n"
                          "[PACK2]\r\nfilename=chars.kpk\r\npackname=Characters\r\n");
    TestSupport::writeAll(dir + u"old.kpk"_s, "[MAINDATA]\r\nCompCount=0\r\n");
    TAllCmd all(dir);
    ASSERT_EQ(all.LoadPackList(), 2);
    EXPECT_EQ(ReadPackFile(dir + u"old.kpk"_s).Name, u"Uncnown"_s);
    EXPECT_EQ(all.GetPackName(0), u"Uncnown"_s);
    EXPECT_EQ(all.ShownPackName(0), u"Unknown"_s);
    EXPECT_EQ(NewPackName(), u"Unknown"_s);
    TestSupport::useLanguage(UiLanguage::Russian);
    EXPECT_EQ(all.ShownPackName(0), u"Без имени"_s);
    EXPECT_EQ(all.ShownPackName(1), u"Символы"_s);
    EXPECT_EQ(NewPackName(), u"Без имени"_s);
}

} // namespace
