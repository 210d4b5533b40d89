// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/TAdvFindForm.h"

#include "platform/Asker.h"
#include "platform/TextFile.h"
#include "platform/ui/LanguageFile.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/PageSearch.h"
#include "workshop/search/ProjectFind.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SearchTexts.h"
#include "workshop/search/ui/FormParts.h"
#include "workshop/settings/FileTypes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace FormParts;

namespace {

// The "(All)" row is added after the TextTypeCount type rows, so its row index equals
// TextTypeCount. Rows 0 to AllRow-1 follow the TFilesOpt type order, and run uses the same index
// for scope.types. With 5 text types, for example, rows 0–4 are types and row 5 is "(All)".
constexpr int AllRow = TFilesOpt::TextTypeCount;

// Builds a multi-line entry that does not wrap, so long lines stay as typed. Tab moves focus
// instead of inserting a tab. Its fixed height is four text lines plus 12 pixels; a line spacing
// of 16 gives 76 pixels.
QPlainTextEdit *textEditor(QWidget *parent, const QString &name)
{
    auto *ed = new QPlainTextEdit(parent);
    ed->setObjectName(name);
    ed->setLineWrapMode(QPlainTextEdit::NoWrap);
    ed->setTabChangesFocus(true);
    ed->setFixedHeight(ed->fontMetrics().lineSpacing() * 4 + 12);
    return ed;
}

// The editor's text without its last line end, with CR LF line ends as files are read.
QString entryText(const QPlainTextEdit *ed)
{
    // Only one trailing line end is dropped, so the search does not demand a line break after the
    // last typed line. For example, "a\nb\n" becomes "a\nb" and then goes through
    // TextFile::toCrLf; "a\n\n" keeps one "\n".
    QString text = ed->toPlainText();
    if (text.endsWith(u'\n'))
        text.chop(1);
    return TextFile::toCrLf(text);
}

} // namespace

// The constructor tolerates a null project by leaving the root list empty. ExtendedFR1Click only
// builds the dialog once a project is open.
TAdvFindForm::TAdvFindForm(SearchHost &host, Asker &asker, const TFilesOpt &fileTypes, QWidget *parent)
    : QDialog(parent), m_host(host), m_asker(asker)
{
    setObjectName(u"AdvFindForm"_s);
    setWindowTitle(tr("Extended Find & Replace"));

    FindEd = textEditor(this, u"FindEd"_s);
    ReplEd = textEditor(this, u"ReplEd"_s);
    auto *findLbl = new QLabel(tr("Text to find"), this);
    findLbl->setObjectName(u"FindLbl"_s);
    findLbl->setBuddy(FindEd);
    auto *replLbl = new QLabel(tr("Replace with"), this);
    replLbl->setObjectName(u"ReplLbl"_s);
    replLbl->setBuddy(ReplEd);

    auto *rootsGrp = new QGroupBox(tr("Search in: (Roots)"), this);
    rootsGrp->setObjectName(u"RootsGrp"_s);
    RootV = new QListWidget(rootsGrp);
    RootV->setObjectName(u"RootV"_s);
    const TProject *project = host.project();
    // Rows are added in RootNames order, so row i stands for root index i. run sends checked row
    // numbers as root indexes, and showEvent checks the row at page->rootIndex().
    for (const QString &alias : project ? project->RootNames() : QStringList()) {
        auto *item = new QListWidgetItem(alias, RootV);
        item->setCheckState(Qt::Unchecked);
    }
    SelectAllBtn = button(rootsGrp, u"SelectAllBtn"_s, tr("Select All"));
    DeselectAllBtn = button(rootsGrp, u"DeselectAllBtn"_s, tr("Deselect All"));
    FoldersChk = checkBox(rootsGrp, u"FoldersChk"_s, tr("Include all subfolders"), true);
    auto *rootButtons = new QHBoxLayout;
    rootButtons->addWidget(SelectAllBtn);
    rootButtons->addWidget(DeselectAllBtn);
    auto *roots = new QVBoxLayout(rootsGrp);
    roots->addWidget(RootV);
    roots->addLayout(rootButtons);
    roots->addWidget(FoldersChk);

    auto *typesGrp = new QGroupBox(tr("Search in: (types of files)"), this);
    typesGrp->setObjectName(u"TypesGrp"_s);
    TypeList = new QTreeWidget(typesGrp);
    TypeList->setObjectName(u"TypeList"_s);
    TypeList->setColumnCount(2);
    TypeList->setHeaderLabels({tr("Type"), tr("Extensions")});
    TypeList->setRootIsDecorated(false);
    for (int type = 0; type < TFilesOpt::TextTypeCount; ++type) {
        auto *item = new QTreeWidgetItem(TypeList, {FileTypeName(fileTypes, type), fileTypes.ExtList(type)});
        item->setCheckState(0, Qt::Unchecked);
    }
    // The "(All)" row has no extension text. Checking it checks every type row through
    // typeChanged. Unchecking it leaves the type rows as they are.
    auto *all = new QTreeWidgetItem(TypeList, {tr("(All)"), QString()});
    all->setCheckState(0, Qt::Unchecked);
    TypeList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto *types = new QVBoxLayout(typesGrp);
    types->addWidget(TypeList);

    auto *optionsGrp = new QGroupBox(tr("Options"), this);
    optionsGrp->setObjectName(u"OptionsGrp"_s);
    WholeWordChk = checkBox(optionsGrp, u"WholeWordChk"_s, tr("Match &whole word only"));
    CaseChk = checkBox(optionsGrp, u"CaseChk"_s, tr("&Match case"));
    RegularChk = checkBox(optionsGrp, u"RegularChk"_s, tr("Regular e&xpression"));
    auto *opts = new QHBoxLayout(optionsGrp);
    opts->addWidget(WholeWordChk);
    opts->addWidget(CaseChk);
    opts->addWidget(RegularChk);

    CloseBtn = button(this, u"CloseBtn"_s, tr("&Close"));
    FindBtn = button(this, u"FindBtn"_s, tr("&Find"));
    FindBtn->setDefault(true);
    ReplaceBtn = button(this, u"ReplaceBtn"_s, tr("&Replace"));
    HelpBtn = helpButton(this, 89);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {FindBtn, ReplaceBtn, CloseBtn, HelpBtn})
        buttons->addWidget(b);

    auto *scope = new QHBoxLayout;
    scope->addWidget(rootsGrp, 2);
    scope->addWidget(typesGrp, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(findLbl);
    layout->addWidget(FindEd);
    layout->addWidget(replLbl);
    layout->addWidget(ReplEd);
    layout->addLayout(scope, 1);
    layout->addWidget(optionsGrp);
    layout->addLayout(buttons);
    setMinimumWidth(640);
    resize(680, 520);

    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(FindBtn, &QPushButton::clicked, this, [this] { run(false); });
    connect(ReplaceBtn, &QPushButton::clicked, this, [this] { run(true); });
    connect(SelectAllBtn, &QPushButton::clicked, this, [this] { checkAllRoots(true); });
    connect(DeselectAllBtn, &QPushButton::clicked, this, [this] { checkAllRoots(false); });
    // Regular expressions grey out whole-word and case matching. run also forces both options off
    // whenever RegularChk is checked, so a box left ticked before switching to regex has no
    // effect.
    connect(RegularChk, &QCheckBox::toggled, this, [this](bool regex) {
        WholeWordChk->setEnabled(!regex);
        CaseChk->setEnabled(!regex);
    });
    // itemChanged also fires for the setCheckState calls made in showEvent and typeChanged. Those
    // calls land on type rows, which typeChanged ignores, so checking rows in a loop does not
    // cascade.
    connect(TypeList, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *item, int) { typeChanged(TypeList->indexOfTopLevelItem(item)); });

    // Seeds the find text from the active page's selection, using start and end as offsets into
    // page->text(). CR LF pairs become "\n" so the editor shows separate lines, and entryText
    // turns them back when searching. For example, a selected "x\r\ny" shows as two lines. An
    // empty selection (end == start) leaves the editor blank.
    if (SearchPage *page = host.activePage()) {
        const qsizetype start = page->selectionStart();
        const qsizetype end = page->selectionEnd();
        if (end > start)
            FindEd->setPlainText(page->text().sliced(start, end - start).replace(u"\r\n"_s, u"\n"_s));
    }
}

// Without a project it only informs the user and builds no dialog. Otherwise the dialog lives on
// the stack, runs modally and is destroyed when exec returns.
void TAdvFindForm::ExtendedFR1Click(SearchHost &host, Asker &asker, const TFilesOpt &fileTypes,
                                    QWidget *parent)
{
    if (!host.project()) {
        asker.inform(SearchTexts::NoProject());
        return;
    }
    TAdvFindForm form(host, asker, fileTypes, parent);
    form.exec();
}

// Runs on every show. It applies the language file, then pre-checks the active page's root and
// file type. It only adds checks and never clears ones made earlier.
void TAdvFindForm::showEvent(QShowEvent *event)
{
    ApplyRunLanguageFile(this);
    const SearchPage *page = m_host.activePage();
    const TProject *project = m_host.project();
    // Both indexes must be non-negative before they serve as a list row and as GetUnit arguments.
    if (page && project && page->rootIndex() >= 0 && page->unitIndex() >= 0) {
        if (QListWidgetItem *root = RootV->item(page->rootIndex()))
            root->setCheckState(Qt::Checked);
        if (const TUnit *unit = project->GetUnit(page->rootIndex(), page->unitIndex())) {
            // The bound keeps a type index at or beyond the type rows from ticking anything. For
            // example, TypeIndex == AllRow would otherwise check "(All)" and, through typeChanged,
            // every type. topLevelItem gives null for rows past the end.
            if (QTreeWidgetItem *type = TypeList->topLevelItem(unit->UnitType.TypeIndex);
                type && unit->UnitType.TypeIndex < AllRow)
                type->setCheckState(0, Qt::Checked);
        }
    }
    FindEd->setFocus();
    QDialog::showEvent(event);
}

// Acts only when the "(All)" row becomes checked, and then checks rows 0 to AllRow-1. Each of
// those changes re-enters here with a type row and returns at the first test.
void TAdvFindForm::typeChanged(int row)
{
    if (row != AllRow || TypeList->topLevelItem(AllRow)->checkState(0) != Qt::Checked)
        return;
    for (int i = 0; i < AllRow; ++i)
        TypeList->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void TAdvFindForm::checkAllRoots(bool checked)
{
    for (int i = 0; i < RootV->count(); ++i)
        RootV->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Gathers the dialog into an extended ProjectFindRequest. The texts go through entryText, roots
// are the indexes of the checked rows, and each type is on if its row or "(All)" is checked. The
// dialog closes only when startProjectFind reports success; otherwise it stays open with its
// settings.
void TAdvFindForm::run(bool replace)
{
    ProjectFindRequest request;
    request.extended = true;
    request.replace = replace;
    request.findText = entryText(FindEd);
    request.replaceText = entryText(ReplEd);
    request.options.regex = RegularChk->isChecked();
    request.options.matchCase = CaseChk->isChecked() && !request.options.regex;
    request.options.wholeWord = WholeWordChk->isChecked() && !request.options.regex;
    for (int i = 0; i < RootV->count(); ++i) {
        if (RootV->item(i)->checkState() == Qt::Checked)
            request.scope.roots << i;
    }
    // "(All)" overrides the type rows. If the user checks "(All)" (which ticks every type) and
    // then unticks one type, all types are still searched while "(All)" stays checked.
    const bool allTypes = TypeList->topLevelItem(AllRow)->checkState(0) == Qt::Checked;
    for (int i = 0; i < AllRow; ++i)
        request.scope.types[size_t(i)] = allTypes || TypeList->topLevelItem(i)->checkState(0) == Qt::Checked;
    request.scope.subfolders = FoldersChk->isChecked();
    // The search goes on in the "Search results" panel, behind this dialog.
    if (startProjectFind(m_host, m_asker, request))
        accept();
}
