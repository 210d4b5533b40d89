// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/TFindForm.h"

#include "platform/Asker.h"
#include "platform/UserState.h"
#include "platform/ui/LanguageFile.h"
#include "workshop/search/PageSearch.h"
#include "workshop/search/ProjectFind.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SearchTexts.h"
#include "workshop/search/TextMatcher.h"
#include "workshop/search/ui/FormParts.h"
#include "workshop/search/ui/MessageBoxReplacePrompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace FormParts;

namespace {

// The combo box is editable but never adds typed text to its list by itself (NoInsert). The list
// comes only from SearchHistory through refreshHistory.
QComboBox *historyBox(QWidget *parent, const QString &name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(280);
    return box;
}

} // namespace

// Creates the default prompt, owned by m_ownPrompt. m_prompt points at it until setReplacePrompt
// supplies another.
TFindForm::TFindForm(SearchHost &host, Asker &asker, QWidget *parent)
    : QDialog(parent), m_host(host), m_asker(asker)
{
    setObjectName(u"FindForm"_s);
    setWindowTitle(tr("Find and replace"));
    m_ownPrompt = std::make_unique<MessageBoxReplacePrompt>(this);
    m_prompt = m_ownPrompt.get();

    FindTextBox = historyBox(this, u"FindTextBox"_s);
    ReplaceTextBox = historyBox(this, u"ReplaceTextBox"_s);
    auto *texts = new QFormLayout;
    auto *findLbl = new QLabel(tr("Text to find:"), this);
    findLbl->setObjectName(u"FindLbl"_s);
    findLbl->setBuddy(FindTextBox);
    auto *replaceLbl = new QLabel(tr("Replace with:"), this);
    replaceLbl->setObjectName(u"ReplaceLbl"_s);
    replaceLbl->setBuddy(ReplaceTextBox);
    texts->addRow(findLbl, FindTextBox);
    texts->addRow(replaceLbl, ReplaceTextBox);

    Pages = new QTabWidget(this);
    Pages->setObjectName(u"Pages"_s);
    DocFindTab = new QWidget(Pages);
    DocFindTab->setObjectName(u"DocFindTab"_s);
    DirectionGrp = radioGroup(DocFindTab, u"DirectionGrp"_s, tr("Direction"),
                              {tr("Forward"), tr("Backward")}, &m_direction);
    ReplaceOptGrp = new QGroupBox(tr("Replace options"), DocFindTab);
    ReplaceOptGrp->setObjectName(u"ReplaceOptGrp"_s);
    PromptChk = checkBox(ReplaceOptGrp, u"PromptChk"_s, tr("Prompt on replace"), true);
    ReplaceAllChk = checkBox(ReplaceOptGrp, u"ReplaceAllChk"_s, tr("Replace All"));
    auto *replaceOpt = new QVBoxLayout(ReplaceOptGrp);
    replaceOpt->addWidget(PromptChk);
    replaceOpt->addWidget(ReplaceAllChk);
    auto *local = new QHBoxLayout(DocFindTab);
    local->addWidget(DirectionGrp);
    local->addWidget(ReplaceOptGrp);
    Pages->addTab(DocFindTab, tr("Local"));

    FileFindTab = new QWidget(Pages);
    FileFindTab->setObjectName(u"FileFindTab"_s);
    WhereGrp = radioGroup(FileFindTab, u"WhereGrp"_s, tr("Where"),
                          {tr("All open files"), tr("All files in project")}, &m_where);
    auto *files = new QVBoxLayout(FileFindTab);
    files->addWidget(WhereGrp);
    Pages->addTab(FileFindTab, tr("In files"));

    auto *optionsGrp = new QGroupBox(tr("Search options"), this);
    optionsGrp->setObjectName(u"OptionsGrp"_s);
    WholeWordLChk = checkBox(optionsGrp, u"WholeWordLChk"_s, tr("Match &whole word only"));
    CaseLChk = checkBox(optionsGrp, u"CaseLChk"_s, tr("Match &case"));
    auto *opts = new QVBoxLayout(optionsGrp);
    opts->addWidget(WholeWordLChk);
    opts->addWidget(CaseLChk);

    CloseBtn = button(this, u"CloseBtn"_s, tr("&Close"));
    FindBtn = button(this, u"FindBtn"_s, tr("&Find"));
    FindBtn->setDefault(true);
    ReplaceBtn = button(this, u"ReplaceBtn"_s, tr("&Replace"));
    HelpBtn = helpButton(this, 31);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {FindBtn, ReplaceBtn, CloseBtn, HelpBtn})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addLayout(texts);
    left->addWidget(Pages);
    left->addWidget(optionsGrp);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(FindBtn, &QPushButton::clicked, this, &TFindForm::FindBtnClick);
    connect(ReplaceBtn, &QPushButton::clicked, this, &TFindForm::ReplaceBtnClick);

    // The histories are read before refreshHistory fills the lists. Filling an empty combo makes
    // its first entry current, so both texts are cleared afterwards.
    m_findHistory.load(UserStateFileToRead(QString::fromUtf16(SearchHistory::FindName)));
    m_replaceHistory.load(UserStateFileToRead(QString::fromUtf16(SearchHistory::ReplaceName)));
    refreshHistory();
    FindTextBox->setCurrentText(QString());
    ReplaceTextBox->setCurrentText(QString());
}

// Saves both histories; a failed Status is dropped here.
TFindForm::~TFindForm()
{
    (void)saveHistory();
}

// The find history is written first. If that fails, the replace history is not written and the
// find failure is returned.
Status TFindForm::saveHistory() const
{
    if (Status saved = m_findHistory.save(SearchHistory::findFile()); !saved)
        return saved;
    return m_replaceHistory.save(SearchHistory::replaceFile());
}

// Null restores the built-in message-box prompt. A prompt passed in stays owned by the caller and
// must outlive any replace that uses it.
void TFindForm::setReplacePrompt(ReplacePrompt *prompt)
{
    m_prompt = prompt ? prompt : m_ownPrompt.get();
}

// Without an active page it returns Rejected without showing anything. An empty selection result
// keeps the previous find text. The language file is applied on each call. The find text is
// selected so that typing replaces it.
int TFindForm::FindReplace1Click()
{
    SearchPage *page = m_host.activePage();
    if (!page)
        return QDialog::Rejected;
    if (const QString selected = PageSearch::findTextFromSelection(*page); !selected.isEmpty())
        FindTextBox->setCurrentText(selected);
    WhereGrp->setEnabled(m_host.project() != nullptr);
    ApplyRunLanguageFile(this);
    FindTextBox->setFocus();
    FindTextBox->lineEdit()->selectAll();
    return exec();
}

FindOptions TFindForm::options() const
{
    FindOptions o;
    o.matchCase = CaseLChk->isChecked();
    o.wholeWord = WholeWordLChk->isChecked();
    return o;
}

// Id 1 counts as backward; any other id, including -1 when nothing is checked, searches forward.
bool TFindForm::backward() const { return m_direction->checkedId() == 1; }
bool TFindForm::inFiles() const { return Pages->currentWidget() == FileFindTab; }
// Requires WhereGrp to be enabled, so without a project "All files in project" is ignored even if
// it was checked on an earlier use.
bool TFindForm::wholeProject() const { return WhereGrp->isEnabled() && m_where->checkedId() == 1; }

// The current texts are held before the lists are rebuilt, because refreshHistory clears both
// combos and would lose what was typed. They are put back afterwards.
void TFindForm::rememberTexts()
{
    const QString find = FindTextBox->currentText();
    const QString replace = ReplaceTextBox->currentText();
    m_findHistory.add(find);
    m_replaceHistory.add(replace);
    refreshHistory();
    FindTextBox->setCurrentText(find);
    ReplaceTextBox->setCurrentText(replace);
}

void TFindForm::refreshHistory()
{
    FindTextBox->clear();
    FindTextBox->addItems(m_findHistory.entries());
    ReplaceTextBox->clear();
    ReplaceTextBox->addItems(m_replaceHistory.entries());
}

// Reached only when wholeProject() is true. WhereGrp is enabled only if FindReplace1Click saw a
// project, so *m_host.project() is dereferenced on that basis. The scope covers the whole project
// with case and whole-word options only.
void TFindForm::projectSearch(bool replace)
{
    ProjectFindRequest request;
    request.findText = FindTextBox->currentText();
    request.replaceText = ReplaceTextBox->currentText();
    request.replace = replace;
    request.options = options();
    request.scope = ProjectScanScope::wholeProject(*m_host.project());
    // The search goes on in the "Search results" panel, behind this dialog.
    if (startProjectFind(m_host, m_asker, request))
        accept();
}

// The texts go into the history before any search. On the local tab, a missing page or a
// TextMatcher::make failure ends the click silently.
void TFindForm::FindBtnClick()
{
    rememberTexts();
    if (inFiles()) {
        // Finding in the open files has no action of its own.
        if (wholeProject())
            projectSearch(false);
        return;
    }
    SearchPage *page = m_host.activePage();
    Result<TextMatcher> matcher = TextMatcher::make(FindTextBox->currentText(), options());
    if (page && matcher)
        PageSearch::findNext(*page, *matcher, backward());
}

void TFindForm::ReplaceBtnClick()
{
    rememberTexts();
    // Project-wide replace needs confirmation first. Cancel returns with nothing changed and the
    // dialog still open.
    if (inFiles() && wholeProject()) {
        if (m_asker.ask(AskIcon::Question, SearchTexts::ReplaceInProject(),
                        AskButtons::OkCancel) == AskAnswer::Ok)
            projectSearch(true);
        return;
    }
    Result<TextMatcher> matcher = TextMatcher::make(FindTextBox->currentText(), options());
    if (!matcher)
        return;
    const QString replacement = ReplaceTextBox->currentText();
    int count = 0;
    // "All open files" replaces through every open page rather than only the active one.
    if (inFiles()) {
        count = PageSearch::replaceInAllPages(m_host, *matcher, replacement, backward());
    } else {
        SearchPage *page = m_host.activePage();
        if (!page)
            return;
        const bool prompt = PromptChk->isChecked();
        // The dialog steps aside while the prompt asks about hits it might cover. Hiding it
        // would end its modal loop, so it is made invisible in place instead.
        const QPoint place = pos();
        if (prompt) {
            setWindowOpacity(0);
            move(-10000, -10000);
        }
        // A null prompt makes PageSearch::replace go ahead without asking. ReplaceAllChk chooses
        // between every hit and a single one.
        count = PageSearch::replace(*page, *matcher, replacement, backward(), ReplaceAllChk->isChecked(),
                                    prompt ? m_prompt : nullptr);
        if (prompt) {
            move(place);
            setWindowOpacity(1);
        }
    }
    // The count is shown as a bare number, including 0. Early returns above skip this message.
    m_asker.inform(QString::number(count));
}
