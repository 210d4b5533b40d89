// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the shipped data: each has its Russian, and a text is shown in the run's
// language only while it is the shipped text of the shipped file.
#include "workshop/collections/ShippedTexts.h"

#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "workshop/collections/PackFile.h"
#include "workshop/collections/TAllCmd.h"
#include "workshop/wizards/JSMaster.h"
#include "workshop/wizards/TemplateDescription.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString dataDir()
{
    return qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/"_s;
}

struct DataText
{
    QString key;   // the file it comes from, as ShippedTexts looks it up
    QString text;
};

// Every text of the shipped data a user can meet, read from the files as the programs read
// them: the names and descriptions of the collection list and the collections, the menu names
// and tool tips of the components, the captions of components without a picture; the names and
// comments of the templates and the descriptions of the script templates; the whole-file
// texts of templates/.
QList<DataText> shippedTexts()
{
    QList<DataText> texts;
    TAllCmd all(dataDir() + u"packages/"_s);
    const int count = all.LoadPackList();
    for (int i = 0; i < count; ++i) {
        const QString key = ShippedTexts::CollectionKey(all.GetPackFile(i));
        texts << DataText{key, all.GetPackName(i)} << DataText{key, all.GetPackInfo(i)};
    }
    for (const QFileInfo &info : QDir(dataDir() + u"packages"_s).entryInfoList({u"*.kpk"_s}, QDir::Files)) {
        const PackFile pack = ReadPackFile(info.filePath());
        const QString key = ShippedTexts::CollectionKey(info.filePath());
        texts << DataText{key, pack.Name} << DataText{key, pack.Description};
        for (const PackComponent &component : pack.components) {
            if (!component.TrueButton)
                continue;
            texts << DataText{key, component.ShortName} << DataText{key, component.LongName};
            if (component.PictureIndex < 0)
                texts << DataText{key, component.Caption};
        }
    }
    for (const QFileInfo &type : QDir(dataDir() + u"templates"_s).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo &info : QDir(type.filePath()).entryInfoList({u"*.ini"_s}, QDir::Files)) {
            const IniFile description(info.filePath());
            const QString section = QString::fromUtf16(TemplateDescription::TemplateSection);
            const QString key = ShippedTexts::TemplateKey(info.filePath());
            texts << DataText{key, ReadKey(description, section, TemplateDescription::Info)}
                  << DataText{key, ReadKey(description, section, TemplateDescription::Over)};
        }
    for (const QFileInfo &info : QDir(dataDir() + u"templates/JavaScript"_s).entryInfoList({u"*.js"_s}, QDir::Files)) {
        const auto script = ReadJsTemplate(info.filePath());
        const QString description = script ? script.value().description : QString();
        texts << DataText{ShippedTexts::TemplateKey(info.filePath()), description.section(u'\n', 0, 0)};
    }
    for (const QString &file : {u"templates/noframes.txt"_s, u"templates/forsample.txt"_s}) {
        const auto lines = TextFile::readSuiteLines(dataDir() + file);
        texts << DataText{file, lines ? lines->join(QString()) : QString()};
    }
    texts.removeIf([](const DataText &t) { return t.text.isEmpty(); });
    return texts;
}

TEST(ShippedDataTexts, EveryShippedTextIsListedAndHasItsRussian)
{
    QTranslator russian;
    ASSERT_TRUE(russian.load(TestSupport::binDir() + u"translations/wizards_ru.qm"_s));
    const QList<DataText> texts = shippedTexts();
    ASSERT_FALSE(texts.isEmpty()) << dataDir().toStdString();
    for (const DataText &shipped : texts) {
        const std::string where = (shipped.key + u": "_s + shipped.text).toStdString();
        // Not listed: scripts/update-shipped-texts was not run after the data changed.
        EXPECT_TRUE(ShippedTexts::IsShipped(shipped.key, shipped.text)) << where;
        EXPECT_FALSE(russian.translate(ShippedTexts::Context, shipped.text.trimmed().toUtf8().constData(),
                                       shipped.key.toUtf8().constData())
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
    using ShippedTexts::CollectionKey;
    using ShippedTexts::TemplateKey;
    const struct
    {
        UiLanguage language;
        QString key;
        QString stored;
        QString shown;
    } cases[] = {
        {UiLanguage::Russian, CollectionKey(u"chars.kpk"_s), u"&Non-breaking space"_s, u"&Неразрывный пробел"_s},
        {UiLanguage::Russian, CollectionKey(u"/opt/weboria/packages/wizards.kpk"_s), u"Wizards"_s, u"Мастера"_s},
        {UiLanguage::Russian, TemplateKey(u"/opt/weboria/templates/HTML/blank.ini"_s), u"Blank page"_s,
         u"Пустая страница"_s},
        {UiLanguage::Russian, u"templates/noframes.txt"_s,
         u"<p>This site uses frames, which your browser does not show.</p>\r\n"_s,
         u"<p>Этот сайт построен на фреймах, а ваш браузер их не показывает.</p>"_s},
        // Changed by the user: as stored.
        {UiLanguage::Russian, CollectionKey(u"chars.kpk"_s), u"&Non-breaking space!"_s, u"&Non-breaking space!"_s},
        {UiLanguage::Russian, CollectionKey(u"chars.kpk"_s), u"&Неразрывный пробел"_s, u"&Неразрывный пробел"_s},
        // A shipped text in a file of the user's own, or in another shipped file.
        {UiLanguage::Russian, CollectionKey(u"mine.kpk"_s), u"&Non-breaking space"_s, u"&Non-breaking space"_s},
        {UiLanguage::Russian, CollectionKey(u"tags.kpk"_s), u"Wizards"_s, u"Wizards"_s},
        {UiLanguage::Russian, TemplateKey(u"/opt/weboria/templates/PHP/blank.ini"_s), u"Blank page"_s,
         u"Blank page"_s},
        {UiLanguage::Russian, CollectionKey(u"chars.kpk"_s), QString(), QString()},
        {UiLanguage::English, CollectionKey(u"chars.kpk"_s), u"&Non-breaking space"_s, u"&Non-breaking space"_s},
    };
    for (const auto &c : cases) {
        TestSupport::useLanguage(c.language);
        EXPECT_EQ(ShippedTexts::Shown(c.key, c.stored), c.shown) << c.key.toStdString();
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
    // Added to the list without a name, a collection is listed under a name in the user's language.
    EXPECT_EQ(all.ReadPackHeader(dir + u"old.kpk"_s).Name, u"Без названия"_s);
}

} // namespace
