// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/JSMasterForm.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"
#include "workshop/console/FileMessages.h"
#include "workshop/settings/FileTypes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The three positions of an if or a switch: control-name parts and captions.
struct Position
{
    // `key` and `number` are joined into control names, e.g. "InsIF" + "Begin" + "Chk" gives
    // "InsIFBeginChk", and "InsIFelseChk" + "1" gives "InsIFelseChk1".
    const char16_t *key;      // Begin, Loop, End
    const char16_t *number;   // 1, 2, 3
    const char *ifCaption;   // translated in TJSMasterForm's context
    const char *switchCaption;
};
// The order Begin, Loop, End is the index order that functionAnswers uses for `ifs[i]` and
// `switches[i]`.
constexpr Position positions[] = {
    {u"Begin", u"1", QT_TRANSLATE_NOOP("TJSMasterForm", "At the start of the function:  if"),
     QT_TRANSLATE_NOOP("TJSMasterForm", "At the start of the function:  switch")},
    {u"Loop", u"2", QT_TRANSLATE_NOOP("TJSMasterForm", "Inside the loop:  if"),
     QT_TRANSLATE_NOOP("TJSMasterForm", "Inside the loop:  switch")},
    {u"End", u"3", QT_TRANSLATE_NOOP("TJSMasterForm", "At the end of the function:  if"),
     QT_TRANSLATE_NOOP("TJSMasterForm", "At the end of the function:  switch")},
};

QString str(const char16_t *text)
{
    // Turns a null-terminated UTF-16 literal from the table into a QString for name building.
    return QString::fromUtf16(text);
}

} // namespace

TJSMasterForm::TJSMasterForm(BuilderCall call, QWidget *parent) : BuilderDialog(std::move(call), 50, parent)
{
    setObjectName(u"JSMasterForm"_s);
    setWindowTitle(tr("JavaScript Builder"));
    auto *layout = new QVBoxLayout(this);
    Book1 = new QStackedWidget(this);
    Book1->setObjectName(u"Book1"_s);
    const QStringList actions = {tr("Create a new function"), tr("Connect an external JavaScript file"),
                                  tr("Select functions from the templates")};
    // The stack order must match the Page enum: WhatMake 0, ClassMake 1, ProcMake 2, Templates 3.
    // okClick opens page checkedId + 1, so the first action must have id 0 for it to open
    // ClassMake.
    Book1->addWidget(choicePage(tr("Select action:"), u"MakeRadio"_s, actions, MakeRadio));
    Book1->addWidget(makeClassMake());
    Book1->addWidget(makeProcMake());
    Book1->addWidget(makeTemplates());
    layout->addWidget(Book1);
    // Memo1 is never shown; it holds the text built by build(), which both Preview and okClick
    // read.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->hide();

    auto *row = buttonRow(tr("&Close"), tr("&Next >"));
    BackBtn = new QPushButton(tr("< &Back"), this);
    BackBtn->setObjectName(u"BackBtn"_s);
    BackBtn->setAutoDefault(false);
    ChkBtn = new QPushButton(tr("&Preview"), this);
    ChkBtn->setObjectName(u"ChkBtn"_s);
    ChkBtn->setAutoDefault(false);
    row->insertWidget(1, ChkBtn);
    row->insertWidget(3, BackBtn);
    layout->addLayout(row);
    connect(OkBtn, &QPushButton::clicked, this, &TJSMasterForm::okClick);
    // Back always returns to the first page. The "Next >" caption must be restored here because
    // showPage only ever sets "Finish".
    connect(BackBtn, &QPushButton::clicked, this, [this] {
        showPage(WhatMake);
        OkBtn->setText(tr("&Next >"));
    });
    // Outside the first page the text is rebuilt for preview, and the source is shown only when
    // the build succeeds.
    connect(ChkBtn, &QPushButton::clicked, this, [this] {
        if (Book1->currentIndex() == WhatMake || build(true))
            showSource(tr("Source - JavaScript Builder"), Memo1->toPlainText());
    });
    // These lookups need makeProcMake to have run already. Copying the file and viewing its source
    // only apply to a page outside a project, which is also the only case where build() checks the
    // file.
    const bool inProject = pageInProject();
    findChild<QCheckBox *>(u"CopyChk"_s)->setVisible(!inProject);
    findChild<QPushButton *>(u"ViewSrcBtn"_s)->setVisible(!inProject);
    findChild<QLabel *>(u"ViewSrcLbl"_s)->setVisible(!inProject);
    showPage(WhatMake);
    // Runs after makeTemplates, so SamplesList exists to receive the items.
    loadTemplates();
}

bool TJSMasterForm::pageInProject() const
{
    return m_call.where.pageInProject();
}

QWidget *TJSMasterForm::makeClassMake()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *definition = group(tr("Function definition"));
    auto *de = new QGridLayout(definition);
    de->addWidget(new QLabel(tr("Function name"), definition), 0, 0);
    de->addWidget(edit(u"FNameEd"_s), 0, 1);
    de->addWidget(new QLabel(tr("Arguments"), definition), 0, 2);
    de->addWidget(edit(u"InValuesEd"_s), 0, 3);
    layout->addWidget(definition);

    auto *itself = group(tr("Function itself"));
    auto *g = new QGridLayout(itself);
    g->addWidget(new QLabel(tr("Variables (through ; )"), itself), 0, 0);
    g->addWidget(edit(u"VarEd"_s), 0, 1, 1, 4);
    g->addWidget(check(u"InsLoopChk"_s, tr("Add cycle of type")), 1, 0);
    auto *LoopTypeBox = combo(u"LoopTypeBox"_s, {u"FOR"_s, u"DO...WHILE"_s, u"WHILE"_s});
    // No loop type is chosen at the start, so functionAnswers reports -1 until the user picks one.
    // Picking one ticks InsLoopChk through the connection below.
    LoopTypeBox->setCurrentIndex(-1);
    g->addWidget(LoopTypeBox, 1, 1);
    g->addWidget(new QLabel(tr("Cycle conditions"), itself), 1, 2);
    g->addWidget(edit(u"LoopCondEd"_s), 1, 3, 1, 2);
    connect(LoopTypeBox, &QComboBox::activated, this, [this] { findChild<QCheckBox *>(u"InsLoopChk"_s)->setChecked(true); });

    int row = 2;
    auto *InsIFChk = check(u"InsIFChk"_s, tr("Add if"));
    g->addWidget(InsIFChk, row++, 0);
    for (const Position &p : positions) {
        auto *position = check(u"InsIF"_s + str(p.key) + u"Chk"_s, tr(p.ifCaption));
        auto *condition = edit(u"InsIF"_s + str(p.key) + u"Ed"_s);
        condition->setPlaceholderText(tr("(if conditions)"));
        auto *withElse = check(u"InsIFelseChk"_s + str(p.number), u"else"_s);
        auto *elseCondition = edit(u"InsIFelseEd"_s + str(p.number));
        elseCondition->setPlaceholderText(tr("(optional conditions)"));
        g->addWidget(position, row, 0);
        g->addWidget(condition, row, 1, 1, 2);
        g->addWidget(withElse, row, 3);
        g->addWidget(elseCondition, row, 4);
        ++row;
        // Both the position box and its else box change what updateEnabling enables, so both
        // trigger it.
        for (QCheckBox *box : {position, withElse})
            connect(box, &QCheckBox::toggled, this, &TJSMasterForm::updateEnabling);
    }
    auto *InsSwChk = check(u"InsSwChk"_s, tr("Add switch"));
    g->addWidget(InsSwChk, row++, 0);
    for (const Position &p : positions) {
        auto *position = check(u"InsSw"_s + str(p.key) + u"Chk"_s, tr(p.switchCaption));
        auto *selector = edit(u"InsSw"_s + str(p.key) + u"Ed"_s);
        selector->setPlaceholderText(tr("(The variable - selector)"));
        auto *count = spin(u"InsSw"_s + str(p.key) + u"Spn"_s, 1, 99, 1);
        // The suffix uses the plural form for the current count and is refreshed on every change,
        // e.g. 3 reads " variant(s)" in its plural translation.
        const auto countSuffix = [count](int n) { count->setSuffix(tr(" variant(s)", nullptr, n)); };
        countSuffix(count->value());
        connect(count, &QSpinBox::valueChanged, count, countSuffix);
        auto *withDefault = check(u"InsSwDefChk"_s + str(p.number), tr("with default"));
        g->addWidget(position, row, 0);
        g->addWidget(selector, row, 1, 1, 2);
        g->addWidget(count, row, 3);
        g->addWidget(withDefault, row, 4);
        ++row;
        // Only the position box gates this row's controls; the "with default" box enables nothing,
        // so it needs no connection.
        connect(position, &QCheckBox::toggled, this, &TJSMasterForm::updateEnabling);
    }
    for (QCheckBox *box : {InsIFChk, InsSwChk})
        connect(box, &QCheckBox::toggled, this, &TJSMasterForm::updateEnabling);
    layout->addWidget(itself);
    // Sets the starting state. With InsIFChk and InsSwChk unchecked, every position row starts
    // disabled.
    updateEnabling();
    return page;
}

void TJSMasterForm::updateEnabling()
{
    const auto box = [this](const QString &n) { return findChild<QCheckBox *>(n); };
    const auto line = [this](const QString &n) { return findChild<QLineEdit *>(n); };
    // Each lookup is tested before use, so a call before a control exists leaves that control
    // alone instead of failing.
    const bool ifOn = box(u"InsIFChk"_s) && box(u"InsIFChk"_s)->isChecked();
    const bool swOn = box(u"InsSwChk"_s) && box(u"InsSwChk"_s)->isChecked();
    for (const Position &p : positions) {
        if (auto *position = box(u"InsIF"_s + str(p.key) + u"Chk"_s)) {
            position->setEnabled(ifOn);
            // The enabling follows a chain. The else edit is enabled only when "Add if", the
            // position and its else box are all checked.
            const bool on = ifOn && position->isChecked();
            line(u"InsIF"_s + str(p.key) + u"Ed"_s)->setEnabled(on);
            auto *withElse = box(u"InsIFelseChk"_s + str(p.number));
            withElse->setEnabled(on);
            line(u"InsIFelseEd"_s + str(p.number))->setEnabled(on && withElse->isChecked());
        }
        if (auto *position = box(u"InsSw"_s + str(p.key) + u"Chk"_s)) {
            position->setEnabled(swOn);
            const bool on = swOn && position->isChecked();
            line(u"InsSw"_s + str(p.key) + u"Ed"_s)->setEnabled(on);
            box(u"InsSwDefChk"_s + str(p.number))->setEnabled(on);
        }
    }
}

QWidget *TJSMasterForm::makeProcMake()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *disk = group(tr("On disk"));
    auto *g = new QGridLayout(disk);
    g->addWidget(new QLabel(tr("File"), disk), 0, 0);
    g->addWidget(edit(u"JSFileEd"_s), 0, 1);
    auto *JSBrowsBtn = new QPushButton(u"..."_s, this);
    JSBrowsBtn->setObjectName(u"JSBrowsBtn"_s);
    JSBrowsBtn->setAutoDefault(false);
    g->addWidget(JSBrowsBtn, 0, 2);
    g->addWidget(check(u"CopyChk"_s, tr("Copy file"), true), 1, 0, 1, 3);
    auto *ViewSrcLbl = new QLabel(tr("View source"), disk);
    ViewSrcLbl->setObjectName(u"ViewSrcLbl"_s);
    auto *ViewSrcBtn = new QPushButton(u"..."_s, this);
    ViewSrcBtn->setObjectName(u"ViewSrcBtn"_s);
    ViewSrcBtn->setAutoDefault(false);
    g->addWidget(ViewSrcLbl, 2, 0);
    g->addWidget(ViewSrcBtn, 2, 2);
    layout->addWidget(disk);
    layout->addStretch();
    connect(JSBrowsBtn, &QPushButton::clicked, this, &TJSMasterForm::browseScript);
    connect(ViewSrcBtn, &QPushButton::clicked, this, &TJSMasterForm::viewSource);
    return page;
}

QWidget *TJSMasterForm::makeTemplates()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *samples = group(tr("Built-in examples"));
    auto *g = new QHBoxLayout(samples);
    SamplesList = new QListWidget(samples);
    SamplesList->setObjectName(u"SamplesList"_s);
    DescrBox = new QPlainTextEdit(samples);
    DescrBox->setObjectName(u"DescrBox"_s);
    DescrBox->setReadOnly(true);
    g->addWidget(SamplesList, 1);
    g->addWidget(DescrBox, 2);
    layout->addWidget(samples);
    connect(SamplesList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is range-checked because it is -1 when the list has no current item.
        DescrBox->setPlainText(row >= 0 && row < m_templates.size() ? ShownDescription(m_templates[row]) : QString());
    });
    return page;
}

void TJSMasterForm::loadTemplates()
{
    QString typeName = u"JavaScript"_s;
    // The third file type's name is used only when more than two types exist; otherwise the folder
    // is looked up for "JavaScript".
    if (m_call.fileTypes && m_call.fileTypes->Types.size() > 2)
        typeName = m_call.fileTypes->Types[2].Name;
    auto list = ListJsTemplates(JsTemplateFolder(typeName));
    // On failure the error is shown and the list stays empty, so finishing on the Templates page
    // always reports that no item is selected.
    if (!list) {
        m_call.asker->error(list.error());
        return;
    }
    m_templates = std::move(list).value();
    for (const JsTemplate &t : std::as_const(m_templates)) {
        auto *item = new QListWidgetItem(t.name, SamplesList);
        // The items are checkable because build() collects checked rows, not the selected row.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TJSMasterForm::showPage(Page page)
{
    Book1->setCurrentIndex(page);
    // The first page disables Back and Preview. Every other page renames OK to "Finish", which
    // Back undoes.
    const bool first = page == WhatMake;
    BackBtn->setEnabled(!first);
    ChkBtn->setEnabled(!first);
    if (!first)
        OkBtn->setText(tr("&Finish"));
}

JsFunctionAnswers TJSMasterForm::functionAnswers() const
{
    const auto box = [this](const QString &n) { return findChild<QCheckBox *>(n); };
    // A box counts only when it is both enabled and checked. For example, InsIFBeginChk left
    // checked after InsIFChk is unticked is disabled by updateEnabling, so it counts as off.
    const auto counted = [&](const QString &n) { return box(n)->isEnabled() && box(n)->isChecked(); };
    const auto text = [this](const QString &n) { return findChild<QLineEdit *>(n)->text(); };
    JsFunctionAnswers a;
    a.name = text(u"FNameEd"_s).trimmed();
    a.arguments = text(u"InValuesEd"_s);
    a.variables = text(u"VarEd"_s);
    a.loopOn = box(u"InsLoopChk"_s)->isChecked();
    a.loopType = findChild<QComboBox *>(u"LoopTypeBox"_s)->currentIndex();
    a.loopCondition = text(u"LoopCondEd"_s);
    a.ifOn = box(u"InsIFChk"_s)->isChecked();
    a.switchOn = box(u"InsSwChk"_s)->isChecked();
    // `i` walks the positions table, so index 0 is Begin, 1 is Loop and 2 is End in both `ifs` and
    // `switches`.
    for (int i = 0; i < 3; ++i) {
        const Position &p = positions[i];
        a.ifs[i] = {counted(u"InsIF"_s + str(p.key) + u"Chk"_s), text(u"InsIF"_s + str(p.key) + u"Ed"_s),
                    counted(u"InsIFelseChk"_s + str(p.number)), text(u"InsIFelseEd"_s + str(p.number))};
        a.switches[i] = {counted(u"InsSw"_s + str(p.key) + u"Chk"_s), text(u"InsSw"_s + str(p.key) + u"Ed"_s),
                         findChild<QSpinBox *>(u"InsSw"_s + str(p.key) + u"Spn"_s)->value(),
                         counted(u"InsSwDefChk"_s + str(p.number))};
    }
    return a;
}

bool TJSMasterForm::build(bool forPreview)
{
    switch (Book1->currentIndex()) {
    case ClassMake: {
        // Preview uses JsFunctionBody, while the final build uses JsFunctionText. An empty result
        // from either is reported as invalid parameters, and Memo1 keeps its old text.
        const auto body = forPreview ? JsFunctionBody(functionAnswers()) : JsFunctionText(functionAnswers());
        if (!body) {
            m_call.asker->inform(tr("The entered parameters are not valid."));
            return false;
        }
        Memo1->setPlainText(*body);
        return true;
    }
    case ProcMake: {
        const QString path = findChild<QLineEdit *>(u"JSFileEd"_s)->text().trimmed();
        QString reference = path;
        // Inside a project the typed path is used as it stands, with no file check and no copy.
        if (!pageInProject()) {
            if (path.isEmpty() || !QFileInfo(path).isFile()) {
                m_call.asker->error(FileMessages::notFound(path));
                return false;
            }
            if (!findChild<QCheckBox *>(u"CopyChk"_s)->isChecked()) {
                reference = u"file:///"_s + StripUrlScheme(path);
            } else if (forPreview) {
                // A preview with copying on only names the file, so no copy is made until the
                // final build.
                reference = QFileInfo(path).fileName();
            } else {
                // The copy is made only for the final build. If it fails, build returns false and
                // nothing is inserted.
                const auto copied = CopyBesidePage(path, m_call.where, *m_call.asker);
                if (!copied)
                    return false;
                reference = *copied;
            }
        }
        Memo1->setPlainText(JsScriptElement(reference));
        return true;
    }
    case Templates: {
        QList<JsTemplate> chosen;
        for (int i = 0; i < SamplesList->count(); ++i)
            if (SamplesList->item(i)->checkState() == Qt::Checked)
                chosen.append(m_templates.value(i));
        if (chosen.isEmpty()) {
            m_call.asker->inform(tr("No item is selected."));
            return false;
        }
        Memo1->setPlainText(JsTemplateCode(chosen));
        return true;
    }
    default:
        return false;
    }
}

void TJSMasterForm::okClick()
{
    if (Book1->currentIndex() == WhatMake) {
        // The checked action's id plus one is the page to open, skipping WhatMake at 0.
        showPage(Page(MakeRadio->checkedId() + 1));
        return;
    }
    if (!build(false))
        return;   // build told why
    // The name is checked after a successful build. Answering anything but Yes leaves the dialog
    // open with its answers kept.
    if (Book1->currentIndex() == ClassMake && functionAnswers().name.isEmpty()
        && m_call.asker->ask(AskIcon::Warning, tr("No function name is given.\nInsert the statements only?"),
                             AskButtons::YesNo) != AskAnswer::Yes)
        return;
    // The selected text is put back ahead of the built code, so the selection is kept before the
    // insertion. Without a page the dialog still closes as accepted.
    if (m_call.page)
        m_call.page->insertAtCaret(m_call.page->selectedText() + Memo1->toPlainText());
    accept();
}

void TJSMasterForm::browseScript()
{
    // The dialog gets no start folder of its own here.
    const QString path = m_call.asker->chooseOpenFile(tr("Choose a file with JavaScript code"), {},
                                                      tr("JavaScript files (*.js);;All files (*)"));
    if (path.isEmpty())
        return;
    // The field receives whatever OfferAndLink returns for the chosen file, not necessarily the
    // path as chosen.
    findChild<QLineEdit *>(u"JSFileEd"_s)
        ->setText(OfferAndLink(m_call.where, path, m_call.typeOfFile(path), *m_call.asker, m_call.addFile));
}

void TJSMasterForm::viewSource()
{
    const QString path = findChild<QLineEdit *>(u"JSFileEd"_s)->text().trimmed();
    QFile file(path);
    // An empty path and a file that will not open both end in the same "load failed" message,
    // carrying the file's error text.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        m_call.asker->inform(FileMessages::loadFailed(path, file.errorString()));
        return;
    }
    // The file's bytes are decoded as UTF-8 for display.
    showSource(tr("Source - %1").arg(path), QString::fromUtf8(file.readAll()));
}
