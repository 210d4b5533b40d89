// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"

#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/SuiteSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

UiLanguage g_current = UiLanguage::English;
// The translators of the current language, removed when another language is installed.
QList<QTranslator *> g_installed;

void removeInstalledTranslators()
{
    for (QTranslator *translator : std::as_const(g_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    g_installed.clear();
}

bool install(QTranslator *translator)
{
    g_installed.append(translator);
    return QCoreApplication::installTranslator(translator);
}

struct ChoiceName
{
    UiLanguageChoice choice;
    QString name;
};
const ChoiceName ChoiceNames[] = {
    {UiLanguageChoice::System, u"system"_s},
    {UiLanguageChoice::English, u"en"_s},
    {UiLanguageChoice::Russian, u"ru"_s},
};

// Numbers, dates and sizes follow the language of the run: Russian ones in Russian, the
// user's own locale in English unless that locale is Russian.
void setNumberLocale(UiLanguage language)
{
    const QLocale system = QLocale::system();
    if (language == UiLanguage::Russian)
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    else
        QLocale::setDefault(system.language() == QLocale::Russian ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                  : system);
}

// Installs the suite's translation files for `suffix` ("ru", "en"), one per group of programs so
// that each group's translation can be kept on its own; every program loads them all. False when
// none loads.
bool installSuiteTranslations(QCoreApplication &app, const QString &suffix)
{
    const QDir dir(ProgramDirFile(u"translations"_s));
    bool loaded = false;
    for (const QString &name : dir.entryList({u"*_"_s + suffix + u".qm"_s}, QDir::Files, QDir::Name)) {
        auto suite = std::make_unique<QTranslator>(&app);
        if (suite->load(dir.filePath(name)))
            loaded = install(suite.release()) || loaded;
    }
    return loaded;
}
} // namespace

UiLanguage ResolveUiLanguage(UiLanguageChoice choice, const QLocale &system)
{
    switch (choice) {
    case UiLanguageChoice::English: return UiLanguage::English;
    case UiLanguageChoice::Russian: return UiLanguage::Russian;
    case UiLanguageChoice::System: break;
    }
    const QStringList languages = system.uiLanguages();
    const QString first = languages.isEmpty() ? system.name() : languages.first();
    return first.startsWith(u"ru"_s, Qt::CaseInsensitive) ? UiLanguage::Russian
                                                         : UiLanguage::English;
}

UiLanguageChoice ReadUiLanguageChoice()
{
    Registry store(RegistryRoot::CurrentUser);
    if (!store.openKeyReadOnly(SuiteSettings::Workshop.path()))
        return UiLanguageChoice::System;
    const QString stored = ReadKey(store, SuiteSettings::Language);
    for (const ChoiceName &entry : ChoiceNames)
        if (entry.name.compare(stored, Qt::CaseInsensitive) == 0)
            return entry.choice;
    return UiLanguageChoice::System;
}

Status WriteUiLanguageChoice(UiLanguageChoice choice)
{
    Registry store(RegistryRoot::CurrentUser);
    if (!store.openKey(SuiteSettings::Workshop.path(), true))
        return Status::failure(QCoreApplication::translate("UiLanguage",
                                   "Cannot write the settings file %1")
                                   .arg(Registry::hiveFile(RegistryRoot::CurrentUser)));
    for (const ChoiceName &entry : ChoiceNames)
        if (entry.choice == choice)
            return WriteKey(store, SuiteSettings::Language, entry.name);
    return Status();
}

UiLanguage InstallUiLanguage(QCoreApplication &app)
{
    removeInstalledTranslators();
    g_current = UiLanguage::English;
    setNumberLocale(g_current);
    if (ResolveUiLanguage(ReadUiLanguageChoice()) != UiLanguage::Russian) {
        // The English texts are in the code; their files only give counted texts their
        // singular and plural ("1 file", "3 files"). Without them English stays readable.
        installSuiteTranslations(app, u"en"_s);
        return g_current;
    }
    if (!installSuiteTranslations(app, u"ru"_s))
        return g_current;
    auto qt = std::make_unique<QTranslator>(&app);
    if (qt->load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt.release());
    g_current = UiLanguage::Russian;
    setNumberLocale(g_current);
    return g_current;
}

UiLanguage CurrentUiLanguage()
{
    return g_current;
}
