// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/ui/SyntaxPage.h"

#include "workshop/preferences/PrefPages.h"
#include "workshop/preferences/PrefRules.h"
#include "workshop/wizards/ui/SiteTextsPanel.h"
#include "workshop/wizards/ui/TFileWizForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SyntaxPage::SyntaxPage(QWidget *parent) : PrefPage(parent)
{
    auto *rules = new QGroupBox(tr("Tags"), this);
    auto *head = new QGroupBox(tr("New documents"), this);
    const auto check = [this](QWidget *group, const QString &name, const QString &caption) {
        return named(new QCheckBox(caption, group), name);
    };
    UseXHTMLChk = check(rules, u"UseXHTMLChk"_s, tr("Use XHTML syntax"));
    LowercaseChk = check(rules, u"LowercaseChk"_s, tr("Tags in Lowercase"));
    MostCSSChk = check(rules, u"MostCSSChk"_s, tr("Use CSS, as possible"));
    CopyObjChk = check(rules, u"CopyObjChk"_s, tr("Copy objects to file location"));
    InsDocTypeChk = check(head, u"InsDocTypeChk"_s, tr("Insert DOCTYPE"));
    InsTitleChk = check(head, u"InsTitleChk"_s, tr("Insert document Title"));
    InsKeyWordsChk = check(head, u"InsKeyWordsChk"_s, tr("Insert META-Keywords"));
    InsDescriptChk = check(head, u"InsDescriptChk"_s, tr("Insert META-Description"));
    InsCharsetChk = check(head, u"InsCharsetChk"_s, tr("Insert Charset name"));

    auto *rulesBox = new QGridLayout(rules);
    rulesBox->addWidget(UseXHTMLChk, 0, 0);
    rulesBox->addWidget(LowercaseChk, 1, 0);
    rulesBox->addWidget(MostCSSChk, 0, 1);
    rulesBox->addWidget(CopyObjChk, 1, 1);

    DoctypeBox = named(new QComboBox(head), u"DoctypeBox"_s);
    DoctypeBox->setEditable(true);
    DoctypeBox->addItems(WizardDoctypes());
    LangBox = named(new QComboBox(head), u"LangBox"_s);
    for (const QString &name : PrefRules::LanguageNames())
        LangBox->addItem(PrefRules::LanguageCaption(name), name);
    CharsetNameBox = named(new QComboBox(head), u"CharsetNameBox"_s);
    CharsetNameBox->setEditable(true);
    CharsetNameBox->addItems(WizardCharsetNames());

    auto *headBox = new QFormLayout(head);
    headBox->addRow(InsDocTypeChk, DoctypeBox);
    headBox->addRow(InsTitleChk);
    headBox->addRow(InsKeyWordsChk);
    headBox->addRow(InsDescriptChk);
    headBox->addRow(InsCharsetChk, CharsetNameBox);
    headBox->addRow(tr("Default language is:"), LangBox);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rules);
    layout->addWidget(head);
    layout->addStretch();

    // Wired last, so that no toggle fires while the page is being built.
    connect(UseXHTMLChk, &QCheckBox::toggled, this, &SyntaxPage::xhtmlToggled);
}

void SyntaxPage::xhtmlToggled(bool on)
{
    // Turning XHTML on forces both boxes on; turning it off only unlocks "Tags in Lowercase" and
    // leaves both boxes checked.
    if (on) {
        LowercaseChk->setChecked(true);
        MostCSSChk->setChecked(true);
    }
    LowercaseChk->setEnabled(!on);
}

void SyntaxPage::load(const PrefPages &pages)
{
    const TSyntaxOpt &s = pages.syntax;
    // Lowercase and MostCSS are set before UseXHTML, so that when XHTML is on its forced checks
    // win over the stored values.
    LowercaseChk->setChecked(s.Lowercase);
    MostCSSChk->setChecked(s.MostCSS);
    UseXHTMLChk->setChecked(s.UseXHTML);
    // setChecked emits toggled only when the state changes, so the handler is called directly to
    // lock or unlock "Tags in Lowercase" on every load.
    xhtmlToggled(s.UseXHTML);
    CopyObjChk->setChecked(s.CopyObj);
    InsDocTypeChk->setChecked(s.InsDocType);
    InsTitleChk->setChecked(s.InsTitle);
    InsKeyWordsChk->setChecked(s.InsKeyWords);
    InsDescriptChk->setChecked(s.InsDescript);
    InsCharsetChk->setChecked(s.InsCharsetOn);
    DoctypeBox->setCurrentText(s.DoctypeStr);
    // MatchFixedString compares whole strings without regard to case, so a stored name that
    // differs only in case still finds its entry.
    const int language = LangBox->findData(s.LangName, Qt::UserRole, Qt::MatchFixedString);
    // An unknown language name is appended with the name as its own caption and is then selected
    // at count()-1; on a later load the same name finds that entry, so it is not added twice.
    if (language < 0)
        LangBox->addItem(s.LangName, s.LangName);
    LangBox->setCurrentIndex(language < 0 ? LangBox->count() - 1 : language);
    CharsetNameBox->setCurrentText(s.InsCharset);
}

void SyntaxPage::store(PrefPages &pages) const
{
    TSyntaxOpt &s = pages.syntax;
    s.UseXHTML = UseXHTMLChk->isChecked();
    s.Lowercase = LowercaseChk->isChecked();
    s.MostCSS = MostCSSChk->isChecked();
    s.CopyObj = CopyObjChk->isChecked();
    s.InsDocType = InsDocTypeChk->isChecked();
    s.InsTitle = InsTitleChk->isChecked();
    s.InsKeyWords = InsKeyWordsChk->isChecked();
    s.InsDescript = InsDescriptChk->isChecked();
    s.InsCharsetOn = InsCharsetChk->isChecked();
    // Only the charset name is trimmed; the doctype text is stored as typed.
    s.DoctypeStr = DoctypeBox->currentText();
    // The language is stored by its item data, the name, not by the shown caption.
    s.LangName = LangBox->currentData().toString();
    s.InsCharset = CharsetNameBox->currentText().trimmed();
}
