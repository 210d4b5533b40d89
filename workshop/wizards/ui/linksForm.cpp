// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/linksForm.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"
#include "workshop/project/klPclasses.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// Shared helpers for the link and object wizards, the fixed URI types, filling a drop-down from a
// history, and the "..." address picker, plus the link dialog that uses them. The picker asks for
// a file, reads it into a scheme and an address, and, unless the file is a .url shortcut, offers
// to link it into the site, splitting the linked address instead when it differs from the chosen
// path. TLinkForm adds the user's URL and the maker site, without scheme, to its history, builds
// named widgets that answers() reads back by name, and on OK wraps the selection in an A element
// and records the address.
const QStringList &UriTypes()
{
    // A function-local static is built once on first call, so the returned reference stays valid
    // for the whole run.
    static const QStringList types = {u"http://"_s, u"ftp://"_s, u"mailto:"_s, u"news:"_s, u"file:///"_s,
                                      u"file://"_s, u"javascript:"_s, u"gopher://"_s, u"telnet://"_s};
    return types;
}

void ShowHistory(QComboBox *box, const AddressHistory &history)
{
    // clear() drops the edit text too, so it is saved first and put back after the entries are
    // added.
    const QString text = box->currentText();
    box->clear();
    box->addItems(history.entries);
    box->setCurrentText(text);
}

void PickAddress(const BuilderCall &call, QComboBox *typeBox, QComboBox *addressBox)
{
    const QString path = call.asker->chooseOpenFile(
        QCoreApplication::translate("TLinkForm", "Address"), {},
        QCoreApplication::translate("TLinkForm", "HTML files (*.*htm*);;Web shortcuts (*.url *.URL);;All files (*)"));
    // An empty path means the file dialog was cancelled, and both boxes are left as they were.
    if (path.isEmpty())
        return;
    PickedAddress picked = ReadPickedAddress(path);
    // The comparison ignores case, so "page.URL" counts as a shortcut too; only non-shortcut files
    // are offered for linking.
    if (!path.endsWith(u".url"_s, Qt::CaseInsensitive)) {
        const QString linked = OfferAndLink(call.where, path, call.typeOfFile(path), *call.asker, call.addFile);
        // When OfferAndLink hands back the chosen path unchanged, the scheme and address read from
        // the file are kept.
        if (linked != path)
            picked = SplitAddress(linked);
    }
    typeBox->setCurrentText(picked.scheme);
    addressBox->setCurrentText(picked.address);
}

TLinkForm::TLinkForm(BuilderCall call, const QString &linkText, QWidget *parent)
    : BuilderDialog(std::move(call), 60, parent), m_history(std::make_unique<AddressHistory>(u"lasturi.dat"_s))
{
    setObjectName(u"LinkForm"_s);
    setWindowTitle(tr("Links"));
    // Both addresses go in without their scheme, matching an address box kept apart from the URI
    // type box.
    m_history->append(StripUrlScheme(m_call.userUrl));
    m_history->append(StripUrlScheme(MakerSiteAddress()));

    auto *grid = new QGridLayout(this);
    auto *TypeBox = combo(u"TypeBox"_s, UriTypes(), true);
    auto *URLEd = combo(u"URLEd"_s, {}, true);
    ShowHistory(URLEd, *m_history);
    URLEd->setCurrentText({});
    URLEd->setMinimumContentsLength(30);
    auto *SelectUrlBtn = new QPushButton(u"..."_s, this);
    SelectUrlBtn->setObjectName(u"SelectUrlBtn"_s);
    SelectUrlBtn->setAutoDefault(false);
    connect(SelectUrlBtn, &QPushButton::clicked, this, [this, TypeBox, URLEd] { PickAddress(m_call, TypeBox, URLEd); });
    QStringList targets;
    // Frame names of the open project come first; with no project only the four standard targets
    // are offered.
    if (m_call.where.project)
        targets = m_call.where.project->FrameList;
    targets << u"_top"_s << u"_blank"_s << u"_parent"_s << u"_self"_s;
    auto *TargetBox = combo(u"TargetBox"_s, targets, true);
    TargetBox->setCurrentText({});
    auto *TextEd = edit(u"TextEd"_s);
    TextEd->setText(linkText);

    grid->addWidget(new QLabel(tr("URI type"), this), 0, 0);
    grid->addWidget(TypeBox, 0, 1);
    grid->addWidget(new QLabel(tr("Address"), this), 1, 0);
    grid->addWidget(URLEd, 1, 1, 1, 3);
    grid->addWidget(SelectUrlBtn, 1, 4);
    grid->addWidget(new QLabel(tr("Target"), this), 2, 0);
    grid->addWidget(TargetBox, 2, 1);
    grid->addWidget(new QLabel(tr("Link text"), this), 3, 0);
    grid->addWidget(TextEd, 3, 1, 1, 4);
    grid->addWidget(new QLabel(tr("CSS Class"), this), 4, 0);
    grid->addWidget(edit(u"CSSClassEd"_s), 4, 1);
    grid->addWidget(new QLabel(tr("ID"), this), 4, 2);
    grid->addWidget(edit(u"IdEd"_s), 4, 3);
    grid->addWidget(check(u"AndNameChk"_s, tr("Repeat as NAME")), 5, 3, 1, 2);
    grid->addWidget(new QLabel(tr("Title (tooltip)"), this), 6, 0);
    grid->addWidget(edit(u"TitleEd"_s), 6, 1, 1, 4);
    grid->addLayout(buttonRow(tr("&Close")), 7, 0, 1, 5);
    connect(OkBtn, &QPushButton::clicked, this, &TLinkForm::okClick);
    URLEd->setFocus();
}

TLinkForm::~TLinkForm()
{
    // A failed save is only reported through the asker, and the dialog still closes.
    const Status saved = m_history->save();
    if (!saved.ok())
        m_call.asker->error(saved.error());
}

LinkAnswers TLinkForm::answers() const
{
    const auto text = [this](const QString &n) { return findChild<QLineEdit *>(n)->text(); };
    LinkAnswers a;
    a.scheme = findChild<QComboBox *>(u"TypeBox"_s)->currentText();
    a.address = findChild<QComboBox *>(u"URLEd"_s)->currentText();
    a.target = findChild<QComboBox *>(u"TargetBox"_s)->currentText();
    a.text = text(u"TextEd"_s);
    a.identity = {text(u"CSSClassEd"_s), text(u"IdEd"_s),
                  findChild<QCheckBox *>(u"AndNameChk"_s)->isChecked(), text(u"TitleEd"_s)};
    return a;
}

void TLinkForm::okClick()
{
    const LinkAnswers a = answers();
    if (m_call.page) {
        // The closing text is always "</A>", whatever answers() returned.
        InsertTagPair(*m_call.page, m_call.tagStyle, LinkOpenText(a), u"</A>"_s, false, 0, 2);
        // With link text present the caret moves 4 characters on, the length of "</A>"; with empty
        // text it stays where InsertTagPair left it.
        if (!a.text.isEmpty())
            m_call.page->setCaretPosition(m_call.page->caretPosition() + 4);
    }
    // The address is recorded even when there is no page, and the dialog is accepted in both
    // cases.
    m_history->add(a.address);
    accept();
}
