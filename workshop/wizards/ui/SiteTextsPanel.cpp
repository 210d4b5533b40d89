// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/SiteTextsPanel.h"

#include "workshop/wizards/ui/FileField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The combo boxes show the names in this order. The boxes are editable, so other charset names can
// still be typed.
QStringList WizardCharsetNames()
{
    return {u"ISO-8859-1"_s, u"ISO-8859-2"_s, u"ISO-8859-4"_s, u"ISO-8859-5"_s,
            u"Windows-1250"_s, u"Windows-1251"_s, u"Windows-1252"_s, u"Windows-1257"_s,
            u"KOI8-R"_s, u"KOI8-U"_s, u"UTF-8"_s};
}

SiteTextsPanel::SiteTextsPanel(Asker &asker, QWidget *parent) : QWidget(parent)
{
    // Sets the object name and returns the same pointer with its own type, so a widget can be
    // created, named and stored in one expression.
    auto named = [](auto *widget, const QString &name) {
        widget->setObjectName(name);
        return widget;
    };
    auto *search = new QGroupBox(tr("Information for search engines"), this);
    KeyChk = named(new QCheckBox(tr("Insert keywords:"), search), u"KeyChk"_s);
    KeyEd = named(new QLineEdit(search), u"KeyEd"_s);
    DescrChk = named(new QCheckBox(tr("Insert description:"), search), u"DescrChk"_s);
    DescrEd = named(new QLineEdit(search), u"DescrEd"_s);
    auto *searchLayout = new QGridLayout(search);
    searchLayout->addWidget(KeyChk, 0, 0);
    searchLayout->addWidget(KeyEd, 0, 1);
    searchLayout->addWidget(DescrChk, 1, 0);
    searchLayout->addWidget(DescrEd, 1, 1);

    auto *insert = new QGroupBox(tr("Auto-insert on creating new HTML documents"), this);
    ToHeadChk = named(new QCheckBox(tr("To HEAD of document: (select or create a file)"), insert), u"ToHeadChk"_s);
    // FileField takes its object name as a constructor argument instead of going through `named`.
    ToHeadFnEd = new FileField(u"ToHeadFnEd"_s, FileField::Kind::OpenFile, asker, insert);
    ToBodyChk = named(new QCheckBox(tr("To BODY of document: (select or create a file)"), insert), u"ToBodyChk"_s);
    ToBodyFnEd = new FileField(u"ToBodyFnEd"_s, FileField::Kind::OpenFile, asker, insert);
    // Both fragment pickers accept any file and use the same dialog caption.
    for (FileField *field : {ToHeadFnEd, ToBodyFnEd}) {
        field->setFilter(tr("All files (*)"));
        field->setCaption(tr("File List"));
    }
    auto *insertLayout = new QVBoxLayout(insert);
    insertLayout->addWidget(ToHeadChk);
    insertLayout->addWidget(ToHeadFnEd);
    insertLayout->addWidget(ToBodyChk);
    insertLayout->addWidget(ToBodyFnEd);

    auto *local = new QGroupBox(tr("Localization"), this);
    LangBox = named(new QComboBox(local), u"LangBox"_s);
    // Editable, so texts() returns whatever is typed, not only one of the listed languages.
    LangBox->setEditable(true);
    LangBox->addItems({tr("English"), tr("French"), tr("German"), tr("Italian"), tr("Russian"), tr("Spanish")});
    CharsetNameBox = named(new QComboBox(local), u"CharsetNameBox"_s);
    CharsetNameBox->setEditable(true);
    CharsetNameBox->addItems(WizardCharsetNames());
    AddCharsetChk = named(new QCheckBox(tr("Add charset information to HEAD"), local), u"AddCharsetChk"_s);
    // The two radio buttons have the same parent and so act as one exclusive pair; setTexts always
    // checks one of them.
    CharsetOnCreateR = named(new QRadioButton(tr("on file creating"), local), u"CharsetOnCreateR"_s);
    CharsetOnFtpR = named(new QRadioButton(tr("on FTP to server"), local), u"CharsetOnFtpR"_s);
    ConvertOnFtpChk = named(new QCheckBox(tr("Convert on FTP to server, if required"), local), u"ConvertOnFtpChk"_s);
    m_langLabel = new QLabel(tr("Language of this site is:"), local);
    auto *localLayout = new QGridLayout(local);
    localLayout->addWidget(m_langLabel, 0, 0);
    localLayout->addWidget(LangBox, 0, 1);
    localLayout->addWidget(new QLabel(tr("Default charset is:"), local), 1, 0);
    localLayout->addWidget(CharsetNameBox, 1, 1);
    localLayout->addWidget(AddCharsetChk, 2, 0, 1, 2);
    localLayout->addWidget(CharsetOnCreateR, 3, 0);
    localLayout->addWidget(CharsetOnFtpR, 3, 1);
    localLayout->addWidget(ConvertOnFtpChk, 4, 0, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(search);
    layout->addWidget(insert);
    layout->addWidget(local);
    layout->addStretch(1);

    // Choosing a fragment file ticks its checkbox, so picking a file opts into inserting it. The
    // checkbox can still be cleared by hand afterwards.
    connect(ToHeadFnEd, &FileField::chosen, ToHeadChk, [this] { ToHeadChk->setChecked(true); });
    connect(ToBodyFnEd, &FileField::chosen, ToBodyChk, [this] { ToBodyChk->setChecked(true); });
    connect(AddCharsetChk, &QCheckBox::toggled, this, &SiteTextsPanel::updateEnabled);
    // textEdited fires only when the user types, not on setText. This lets setTexts load a filled
    // field next to an unticked box without ticking it.
    connect(KeyEd, &QLineEdit::textEdited, KeyChk, [this] { KeyChk->setChecked(true); });
    connect(DescrEd, &QLineEdit::textEdited, DescrChk, [this] { DescrChk->setChecked(true); });
    // Sets the starting enabled state, since toggled has not fired yet.
    updateEnabled();
}

void SiteTextsPanel::setFragmentFolder(const QString &folder)
{
    ToHeadFnEd->setStartFolder(folder);
    ToBodyFnEd->setStartFolder(folder);
}

void SiteTextsPanel::setLanguageCaption(const QString &caption) { m_langLabel->setText(caption); }

void SiteTextsPanel::setTexts(const SiteTexts &t)
{
    KeyChk->setChecked(t.KeyChk);
    KeyEd->setText(t.Key);
    DescrChk->setChecked(t.DescrChk);
    DescrEd->setText(t.Descr);
    ToHeadChk->setChecked(t.ToHead);
    ToHeadFnEd->setText(t.HeadFile);
    ToBodyChk->setChecked(t.ToBody);
    ToBodyFnEd->setText(t.BodyFile);
    LangBox->setCurrentText(t.Lang);
    CharsetNameBox->setCurrentText(t.Charset);
    AddCharsetChk->setChecked(t.AddCharset);
    (t.CharsetOnFtp ? CharsetOnFtpR : CharsetOnCreateR)->setChecked(true);
    ConvertOnFtpChk->setChecked(t.ConvertOnFtp);
    // Called directly because setChecked emits toggled only when the state actually changes.
    updateEnabled();
}

SiteTexts SiteTextsPanel::texts() const
{
    SiteTexts t;
    t.KeyChk = KeyChk->isChecked();
    t.Key = KeyEd->text();
    t.DescrChk = DescrChk->isChecked();
    t.Descr = DescrEd->text();
    t.ToHead = ToHeadChk->isChecked();
    // File names, language and charset are trimmed; keywords and description are returned as
    // typed.
    t.HeadFile = ToHeadFnEd->text().trimmed();
    t.ToBody = ToBodyChk->isChecked();
    t.BodyFile = ToBodyFnEd->text().trimmed();
    t.Lang = LangBox->currentText().trimmed();
    t.Charset = CharsetNameBox->currentText().trimmed();
    t.AddCharset = AddCharsetChk->isChecked();
    // Only the FTP button is read; false means the creation button is the one checked.
    t.CharsetOnFtp = CharsetOnFtpR->isChecked();
    t.ConvertOnFtp = ConvertOnFtpChk->isChecked();
    return t;
}

void SiteTextsPanel::updateEnabled()
{
    // The timing choice matters only when charset information is added. While the buttons are
    // disabled, their checked state is kept.
    CharsetOnCreateR->setEnabled(AddCharsetChk->isChecked());
    CharsetOnFtpR->setEnabled(AddCharsetChk->isChecked());
}
