// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/DecorPage.h"

#include "workshop/wizards/ui/FileField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QCheckBox *checkBox(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QComboBox *list(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

} // namespace

DecorPage::DecorPage(Asker &asker, QWidget *parent) : QWidget(parent)
{
    // The pre-defined values group stays hidden until showImport, and while it is hidden
    // NoDecorChk locks nothing.
    DefDecorGrp = new QGroupBox(tr("Pre-defined values"), this);
    DefDecorGrp->setObjectName(u"DefDecorGrp"_s);
    ImportBox = list(u"ImportBox"_s, {}, DefDecorGrp);
    NoDecorChk = checkBox(u"NoDecorChk"_s, tr("...and do not change here"), DefDecorGrp);
    auto *importLayout = new QHBoxLayout(DefDecorGrp);
    // Its text is set only by showImport.
    m_importLabel = new QLabel(DefDecorGrp);
    importLayout->addWidget(m_importLabel);
    importLayout->addWidget(ImportBox, 1);
    importLayout->addWidget(NoDecorChk);
    DefDecorGrp->hide();

    m_general = new QGroupBox(tr("General"), this);
    UseCSSChk = checkBox(u"UseCSSChk"_s, tr("Use stylesheets"), m_general);
    CSSinFileChk = checkBox(u"CSSinFileChk"_s, tr("Place CSS in a separate file"), m_general);
    // A save-kind field, so the name of a file that does not exist yet can be typed;
    // storeRootDecoration writes such a sheet.
    CSSfilenameEd = new FileField(u"CSSfilenameEd"_s, FileField::Kind::SaveFile, asker, m_general);
    CSSfilenameEd->setFilter(tr("Style sheets files (*.css)"));
    ExportCSSChk = checkBox(u"ExportCSSChk"_s, tr("Do not change selected CSS file"), m_general);
    auto *general = new QGridLayout(m_general);
    general->addWidget(UseCSSChk, 0, 0);
    general->addWidget(CSSinFileChk, 1, 0);
    general->addWidget(CSSfilenameEd, 1, 1);
    general->addWidget(ExportCSSChk, 2, 0, 1, 2);
    general->setColumnStretch(1, 1);

    m_background = new QGroupBox(tr("Background"), this);
    // ColourField fills BgColorEd through the pointer; the returned widget goes into the form.
    auto *bgColour = ColourField(u"BgColorEd"_s, asker, &BgColorEd, m_background);
    BgPicFnEd = new FileField(u"BgPicFnEd"_s, FileField::Kind::OpenFile, asker, m_background);
    BgPicFnEd->setFilter(tr("Web images (jpeg, png, gif) (*.jpg *.jpeg *.png *.gif)"));
    // Item positions are the stored values: setAnswers and answers move BgHorizPos, BgVertPos and
    // BgRepeat by index, with 0 being Default.
    BgHorizPosBox = list(u"BgHorizPosBox"_s, {tr("Default"), tr("Left"), tr("Center"), tr("Right")}, m_background);
    BgVertPosBox = list(u"BgVertPosBox"_s, {tr("Default"), tr("Top"), tr("Center"), tr("Bottom")}, m_background);
    BgRepeatBox = list(u"BgRepeatBox"_s, {tr("Default (X,Y)"), tr("Horizontal (X)"), tr("Vertical (Y)"), tr("None")}, m_background);
    BgFixChk = checkBox(u"BgFixChk"_s, tr("No scroll"), m_background);
    auto *bg = new QFormLayout(m_background);
    bg->addRow(tr("Colour:"), bgColour);
    bg->addRow(tr("Picture:"), BgPicFnEd);
    auto *positions = new QHBoxLayout;
    positions->addWidget(BgHorizPosBox);
    positions->addWidget(BgVertPosBox);
    positions->addWidget(BgRepeatBox);
    positions->addWidget(BgFixChk);
    bg->addRow(tr("Position:"), positions);

    m_text = new QGroupBox(tr("Text"), this);
    auto *textColour = ColourField(u"TextColorEd"_s, asker, &TextColorEd, m_text);
    FontNameBox = list(u"FontNameBox"_s, {}, m_text);
    FontNameBox->setEditable(true);
    // An empty first item stands for no font, and the box is editable, so any name can be typed.
    FontNameBox->addItem(QString());
    // All installed families follow the empty entry.
    FontNameBox->addItems(QFontDatabase::families());
    FontSzSpn = new QSpinBox(m_text);
    FontSzSpn->setObjectName(u"FontSzSpn"_s);
    // 0 to 99, where 0 keeps the default size.
    FontSzSpn->setRange(0, 99);
    FontSzSpn->setToolTip(tr("0 = default"));
    // FontSzUnit is matched by text. On this non-editable box, a unit not in the list leaves the
    // selection unchanged.
    FontSzBox = list(u"FontSzBox"_s, {u"pt"_s, u"px"_s, u"em"_s}, m_text);
    auto *text = new QFormLayout(m_text);
    text->addRow(tr("Colour:"), textColour);
    text->addRow(tr("Font:"), FontNameBox);
    auto *size = new QHBoxLayout;
    size->addWidget(FontSzSpn);
    size->addWidget(FontSzBox);
    size->addWidget(new QLabel(tr("(0 = default)"), m_text));
    size->addStretch(1);
    text->addRow(tr("Size:"), size);

    m_links = new QGroupBox(tr("Hyperlinks"), this);
    auto *links = new QFormLayout(m_links);
    links->addRow(tr("Unvisited:"), ColourField(u"LinkColorEd"_s, asker, &LinkColorEd, m_links));
    links->addRow(tr("Visited:"), ColourField(u"VLinkColorEd"_s, asker, &VLinkColorEd, m_links));
    links->addRow(tr("Active:"), ColourField(u"ALinkColorEd"_s, asker, &ALinkColorEd, m_links));
    // Kept so that updateEnabled can tie the selected-link colour to stylesheets.
    m_hlinkField = ColourField(u"HLinkColorEd"_s, asker, &HLinkColorEd, m_links);
    links->addRow(tr("Selected:"), m_hlinkField);
    UndLinkChk = checkBox(u"UndLinkChk"_s, tr("Underline links"), m_links);
    UndHLinkChk = checkBox(u"UndHLinkChk"_s, tr("Selected - reverse "), m_links);
    auto *underline = new QHBoxLayout;
    underline->addWidget(UndLinkChk);
    underline->addWidget(UndHLinkChk);
    links->addRow(underline);

    BrowseBtn = new QPushButton(tr("Browse results in"), this);
    BrowseBtn->setObjectName(u"BrowseBtn"_s);

    // General and background span both columns; text and hyperlinks share the third row.
    auto *grid = new QGridLayout;
    grid->addWidget(m_general, 0, 0, 1, 2);
    grid->addWidget(m_background, 1, 0, 1, 2);
    grid->addWidget(m_text, 2, 0);
    grid->addWidget(m_links, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DefDecorGrp);
    layout->addLayout(grid);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BrowseBtn);
    layout->addLayout(bottom);
    layout->addStretch(1);

    // These three change what updateEnabled decides; CSSinFileChk takes no part.
    for (QCheckBox *box : {UseCSSChk, ExportCSSChk, NoDecorChk})
        connect(box, &QCheckBox::toggled, this, &DecorPage::updateEnabled);
    // Choosing a file that already exists clears ExportCSSChk.
    connect(CSSfilenameEd, &FileField::chosen, this, [this](const QString &path) {
        if (QFileInfo(path).isFile())
            ExportCSSChk->setChecked(false);
    });
    // activated fires only on a user's pick, not on the setCurrentIndex in showImport.
    connect(ImportBox, &QComboBox::activated, this, &DecorPage::importChosen);
    connect(BrowseBtn, &QPushButton::clicked, this, &DecorPage::previewRequested);
    // Starts every control from default answers and sets the enabled state once.
    setAnswers(DecorAnswers());
}

void DecorPage::setExportCaption(const QString &caption) { ExportCSSChk->setText(caption); }

void DecorPage::setStartFolder(const QString &folder)
{
    // Both file fields browse from the same folder.
    CSSfilenameEd->setStartFolder(folder);
    BgPicFnEd->setStartFolder(folder);
}

void DecorPage::showImport(const QString &caption, const QStringList &choices, int selected,
                           bool noDecor, bool noDecorEnabled)
{
    m_importLabel->setText(caption);
    // The list is replaced, not extended; selected is an index into the new choices.
    ImportBox->clear();
    ImportBox->addItems(choices);
    ImportBox->setCurrentIndex(selected);
    NoDecorChk->setChecked(noDecor);
    // With noDecorEnabled false, the user sees the choice but cannot change it.
    NoDecorChk->setEnabled(noDecorEnabled);
    // Shown before updateEnabled, which locks the page only while the group is visible.
    DefDecorGrp->show();
    updateEnabled();
}

// Reads the box even while the group is hidden.
bool DecorPage::noDecor() const { return NoDecorChk->isChecked(); }

void DecorPage::setAnswers(const DecorAnswers &a)
{
    UseCSSChk->setChecked(a.UseCSS);
    CSSinFileChk->setChecked(a.CSSinFile);
    CSSfilenameEd->setText(a.CSSfilename);
    ExportCSSChk->setChecked(a.ExportCSS);
    BgColorEd->setText(a.BgColor);
    BgPicFnEd->setText(a.BgPicFn);
    BgHorizPosBox->setCurrentIndex(a.BgHorizPos);
    BgVertPosBox->setCurrentIndex(a.BgVertPos);
    BgRepeatBox->setCurrentIndex(a.BgRepeat);
    BgFixChk->setChecked(a.BgFix);
    TextColorEd->setText(a.TextColor);
    // FontNameBox is editable, so any font name is shown, even one not in the list.
    FontNameBox->setCurrentText(a.FontName);
    FontSzSpn->setValue(a.FontSz);
    FontSzBox->setCurrentText(a.FontSzUnit);
    LinkColorEd->setText(a.LinkColor);
    VLinkColorEd->setText(a.VLinkColor);
    ALinkColorEd->setText(a.ALinkColor);
    HLinkColorEd->setText(a.HLinkColor);
    UndLinkChk->setChecked(a.UndLink);
    UndHLinkChk->setChecked(a.UndHLink);
    // Needed because setChecked with an unchanged value emits no toggled signal.
    updateEnabled();
}

DecorAnswers DecorPage::answers() const
{
    // Every control is read, disabled ones included, so a locked page still returns its values.
    DecorAnswers a;
    a.UseCSS = UseCSSChk->isChecked();
    a.CSSinFile = CSSinFileChk->isChecked();
    // Texts are trimmed. The unit comes from a fixed list and is taken as it stands.
    a.CSSfilename = CSSfilenameEd->text().trimmed();
    a.ExportCSS = ExportCSSChk->isChecked();
    a.BgColor = BgColorEd->text().trimmed();
    a.BgPicFn = BgPicFnEd->text().trimmed();
    a.BgHorizPos = BgHorizPosBox->currentIndex();
    a.BgVertPos = BgVertPosBox->currentIndex();
    a.BgRepeat = BgRepeatBox->currentIndex();
    a.BgFix = BgFixChk->isChecked();
    a.TextColor = TextColorEd->text().trimmed();
    a.FontName = FontNameBox->currentText().trimmed();
    a.FontSz = FontSzSpn->value();
    a.FontSzUnit = FontSzBox->currentText();
    a.LinkColor = LinkColorEd->text().trimmed();
    a.VLinkColor = VLinkColorEd->text().trimmed();
    a.ALinkColor = ALinkColorEd->text().trimmed();
    a.HLinkColor = HLinkColorEd->text().trimmed();
    a.UndLink = UndLinkChk->isChecked();
    a.UndHLink = UndHLinkChk->isChecked();
    return a;
}

void DecorPage::updateEnabled()
{
    // isVisibleTo(this) asks about the group relative to the page, so the result holds before the
    // page itself is shown. E.g. after showImport with noDecor true, everything but the top group
    // and BrowseBtn is disabled.
    const bool locked = DefDecorGrp->isVisibleTo(this) && NoDecorChk->isChecked();
    const bool css = UseCSSChk->isChecked();
    // own is false while ExportCSSChk is checked or the page is locked.
    const bool own = !ExportCSSChk->isChecked() && !locked;
    // m_general follows only the lock, so the CSS and export options stay usable while
    // ExportCSSChk is checked.
    m_general->setEnabled(!locked);
    // These controls follow UseCSSChk alone, but a control inside a disabled group stays disabled.
    // E.g. with ExportCSSChk checked, the font box is off even with CSS on.
    for (QWidget *w : std::initializer_list<QWidget *>{CSSinFileChk, CSSfilenameEd, BgHorizPosBox,
                                                       BgVertPosBox, BgRepeatBox, m_hlinkField,
                                                       UndLinkChk, UndHLinkChk, FontNameBox, FontSzSpn})
        w->setEnabled(css);
    // While locked, all three groups and m_general are off; the pre-defined group and BrowseBtn
    // are left untouched.
    m_background->setEnabled(own);
    m_text->setEnabled(own);
    m_links->setEnabled(own);
}
