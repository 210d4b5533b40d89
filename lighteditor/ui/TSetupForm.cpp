// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/ui/TSetupForm.h"

#include "lighteditor/QlDocument.h"
#include "platform/Asker.h"
#include "platform/ui/Desktop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSetupForm::TSetupForm(Asker &asker, QWidget *parent) : QDialog(parent), m_asker(asker)
{
    setObjectName(u"QLSetupForm"_s);
    setWindowTitle(tr("Setup"));
    auto *pageButtons = new QVBoxLayout;
    auto *group = new QButtonGroup(this);
    const struct
    {
        const char16_t *name;
        const char *caption;
    } pages[] = {{u"UserBtn", QT_TR_NOOP("User Settings")},
                 {u"EditorBtn", QT_TR_NOOP("Editor Options")},
                 {u"ProgramsBtn", QT_TR_NOOP("Program Locations")}};
    // A button's id in the group equals its page's index in m_pages, because the pages are added
    // in the same order below.
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(tr(pages[i].caption));
        button->setObjectName(QString::fromUtf16(pages[i].name));
        button->setCheckable(true);
        group->addButton(button, i);
        pageButtons->addWidget(button);
    }
    pageButtons->addStretch();
    m_pages = new QStackedWidget;
    m_pages->setObjectName(u"Pages"_s);
    m_pages->addWidget(userPage());
    m_pages->addWidget(editorPage());
    m_pages->addWidget(programsPage());
    // The group is exclusive by default, so clicking a button releases the others while showPage
    // switches the page.
    connect(group, &QButtonGroup::idClicked, this, &TSetupForm::showPage);

    auto *top = new QHBoxLayout;
    top->addLayout(pageButtons);
    top->addWidget(m_pages, 1);

    auto *applyBtn = new QPushButton(tr("&Apply"));
    applyBtn->setObjectName(u"ApplyBtn"_s);
    applyBtn->setDefault(true);
    auto *cancelBtn = new QPushButton(tr("&Cancel"));
    cancelBtn->setObjectName(u"CancelBtn"_s);
    auto *helpBtn = new QPushButton(tr("&Help"));
    helpBtn->setObjectName(u"HelpBtn"_s);
    // Apply accepts the dialog; Setup1Click reads the fields back only when the result is
    // Accepted.
    connect(applyBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpBtn, &QPushButton::clicked, this,
            [this] { Desktop::ShowHelpTopic(QlDocument::HelpTopic, this); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyBtn);
    buttons->addWidget(cancelBtn);
    buttons->addWidget(helpBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    // The stack already starts at page 0; this makes the first button show as pressed to match.
    group->button(0)->setChecked(true);
    resize(520, 300);
}

QWidget *TSetupForm::userPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    NameEd = new QLineEdit;
    NameEd->setObjectName(u"NameEd"_s);
    EmailEd = new QLineEdit;
    EmailEd->setObjectName(u"EmailEd"_s);
    HomepageEd = new QLineEdit;
    HomepageEd->setObjectName(u"HomepageEd"_s);
    form->addRow(tr("Name"), NameEd);
    form->addRow(tr("eMail"), EmailEd);
    form->addRow(tr("Homepage"), HomepageEd);
    return page;
}

QWidget *TSetupForm::editorPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    FontBox = new QFontComboBox;
    FontBox->setObjectName(u"FontBox"_s);
    // Only monospaced, scalable families are offered.
    FontBox->setFontFilters(QFontComboBox::MonospacedFonts | QFontComboBox::ScalableFonts);
    FontSizeSpn = new QSpinBox;
    FontSizeSpn->setObjectName(u"FontSizeSpn"_s);
    // The spin box clamps any value set outside this range, including a stored font size.
    FontSizeSpn->setRange(QlSettingsStore::MinFontSize, QlSettingsStore::MaxFontSize);
    AutoHideChk = new QCheckBox(tr("Auto hide menus"));
    AutoHideChk->setObjectName(u"AutoHideChk"_s);
    HighliteChk = new QCheckBox(tr("Enable highliting"));
    HighliteChk->setObjectName(u"HighliteChk"_s);
    DefFnEd = new QLineEdit;
    DefFnEd->setObjectName(u"DefFnEd"_s);
    DefFnEd->setToolTip(tr("New documents are named after it; the extension follows the type"));
    DefFTBox = new QComboBox;
    DefFTBox->setObjectName(u"DefFTBox"_s);
    // A caption's position in this list is the DefFT value that is saved and restored.
    DefFTBox->addItems(QlDocument::DefaultTypeCaptions());
    form->addRow(tr("Font face"), FontBox);
    form->addRow(tr("Font Size"), FontSizeSpn);
    form->addRow(AutoHideChk);
    form->addRow(HighliteChk);
    form->addRow(tr("Default filename"), DefFnEd);
    form->addRow(tr("and type"), DefFTBox);
    return page;
}

QLineEdit *TSetupForm::programField(const QString &name)
{
    auto *field = new QLineEdit;
    // The field is named after the program with "Ed" added, for example "Netscape" becomes
    // "NetscapeEd".
    field->setObjectName(name + u"Ed"_s);
    return field;
}

QWidget *TSetupForm::programsPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    const struct
    {
        const char16_t *name;
        const char *caption;
        // A pointer to the member that will hold the field, so one loop can fill all four program
        // members.
        QLineEdit *TSetupForm::*field;
    } programs[] = {{u"Netscape", QT_TR_NOOP("Netscape"), &TSetupForm::NetscapeEd},
                    {u"Msie", QT_TR_NOOP("MSIE"), &TSetupForm::MsieEd},
                    {u"Custom", QT_TR_NOOP("Custom"), &TSetupForm::CustomEd},
                    {u"Extended", QT_TR_NOOP("Extended editor"), &TSetupForm::ExtendedEd}};
    for (const auto &program : programs) {
        QLineEdit *field = programField(QString::fromUtf16(program.name));
        // Fills NetscapeEd, MsieEd, CustomEd or ExtendedEd. setSettings and settings use them
        // afterwards, so this page must be built before either is called.
        this->*program.field = field;
        auto *browse = new QToolButton;
        browse->setObjectName(QString::fromUtf16(program.name) + u"Btn"_s);
        browse->setText(u"..."_s);
        // The file dialog starts from the field's current text. An empty result, such as a
        // cancelled dialog, leaves the field unchanged.
        connect(browse, &QToolButton::clicked, this, [this, field] {
            const QString chosen = m_asker.chooseOpenFile(
                tr("Select a program"), field->text(), tr("Programs (*)"));
            if (!chosen.isEmpty())
                field->setText(chosen);
        });
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(browse);
        form->addRow(tr(program.caption), row);
    }
    return page;
}

void TSetupForm::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    // Looks up the button for the page by name, in page order, so a page chosen from code also
    // shows its button pressed.
    if (auto *button = findChild<QPushButton *>(
            QStringList{u"UserBtn"_s, u"EditorBtn"_s, u"ProgramsBtn"_s}.value(page)))
        button->setChecked(true);
}

int TSetupForm::currentPage() const
{
    return m_pages->currentIndex();
}

void TSetupForm::setSettings(const QlSettings &settings)
{
    NameEd->setText(settings.username);
    EmailEd->setText(settings.useremail);
    HomepageEd->setText(settings.userurl);
    // An empty font name falls back to firstFont, so the box always shows a real family.
    FontBox->setCurrentFont(QFont(settings.fontname.isEmpty() ? firstFont() : settings.fontname));
    FontSizeSpn->setValue(settings.fontsize);
    AutoHideChk->setChecked(settings.autohide);
    HighliteChk->setChecked(settings.highlite);
    DefFnEd->setText(settings.DefFn);
    // The stored type is clamped to the list. With four captions, a stored 9 would become 3 and a
    // stored -1 would become 0.
    DefFTBox->setCurrentIndex(qBound(0, settings.DefFT, DefFTBox->count() - 1));
    NetscapeEd->setText(settings.netscape);
    MsieEd->setText(settings.msie);
    CustomEd->setText(settings.custom);
    ExtendedEd->setText(settings.extended);
}

// Starts from `base` so that settings this dialog does not show are kept. Program paths are
// trimmed; the other fields are taken exactly as typed.
QlSettings TSetupForm::settings(const QlSettings &base) const
{
    QlSettings settings = base;
    settings.username = NameEd->text();
    settings.useremail = EmailEd->text();
    settings.userurl = HomepageEd->text();
    settings.fontname = FontBox->currentFont().family();
    // The combo index is stored alongside the family name.
    settings.fontindex = FontBox->currentIndex();
    settings.fontsize = FontSizeSpn->value();
    settings.autohide = AutoHideChk->isChecked();
    settings.highlite = HighliteChk->isChecked();
    settings.DefFn = DefFnEd->text();
    settings.DefFT = DefFTBox->currentIndex();
    settings.netscape = NetscapeEd->text().trimmed();
    settings.msie = MsieEd->text().trimmed();
    settings.custom = CustomEd->text().trimmed();
    settings.extended = ExtendedEd->text().trimmed();
    return settings;
}

// Courier New when it is installed, otherwise the system's fixed-width font.
QString TSetupForm::firstFont()
{
    const QString courier = u"Courier New"_s;
    if (QFontDatabase::families().contains(courier))
        return courier;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}
