// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/collections/ui/ComponentPalette.h"

#include "platform/Asker.h"
#include "workshop/collections/KeyText.h"
#include "workshop/collections/ShippedTexts.h"
#include "workshop/collections/TAllCmd.h"
#include "workshop/collections/ui/StripPictures.h"

#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// A step of 27 leaves a 1-pixel gap between 26-wide buttons: button k spans x 27k+1..27k+26.
constexpr int ButtonWidth = 26;
constexpr int ButtonHeight = 25;
constexpr int ButtonStep = 27;

} // namespace

TMyBtn::TMyBtn(int cmdIndex, QWidget *parent) : QToolButton(parent), CmdIndex(cmdIndex)
{
    setAutoRaise(true);
    // NoFocus lets a click leave keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ButtonWidth, ButtonHeight);
    setIconSize(QSize(20, 20));
    // The object name carries CmdIndex, for example "TMyBtn8".
    setObjectName(u"TMyBtn"_s + QString::number(cmdIndex));
}

ComponentPalette::ComponentPalette(QTabWidget *menuPages, QMenu *commandMenu, Asker &asker,
                                   MacroRunner runMacro, QString packagesDir, QObject *parent)
    : QObject(parent), m_menuPages(menuPages), m_commandMenu(commandMenu), m_asker(asker),
      m_runMacro(std::move(runMacro)), m_packagesDir(std::move(packagesDir))
{
}

ComponentPalette::~ComponentPalette() = default;

QString ComponentPalette::allFailedText(const QString &listFile)
{
    return tr("Could not load the collections: the list %1 is missing or names no collection.")
        .arg(listFile);
}

QString ComponentPalette::oneFailedText(const QString &file)
{
    return tr("Could not load the collection %1: the file is missing or unreadable, holds no "
              "component, or its picture strip is not a bitmap.")
        .arg(file);
}

QTabWidget *ComponentPalette::CreateMenuPages(QWidget *parent)
{
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(u"MenuPages"_s);
    pages->setDocumentMode(true);
    pages->tabBar()->setAttribute(Qt::WA_Hover, true);   // hot-tracking tabs
    pages->setUsesScrollButtons(true);
    return pages;
}

void ComponentPalette::BuildPalette()
{
    // A fresh TAllCmd each build starts with empty Commands and a CmdTotal of 0; Rebuild tears the
    // widgets down first.
    m_all = std::make_unique<TAllCmd>(m_packagesDir);
    // With no entry in the list, nothing is built and the menu's visibility is left unchanged.
    if (m_all->LoadPackList() == 0) {
        m_asker.error(allFailedText(m_all->listFile()));
        return;
    }
    GlyphCache glyphs;
    QSet<QKeyCombination> takenKeys;
    // LoadPack appends in list order and a failed collection appends nothing, so position walks
    // Commands in step with the collections loaded. The bound on Commands.size() keeps it inside
    // the list.
    qsizetype position = 0;   // running position over the components loaded in this build
    for (int i = 0; i < m_all->PackCount; ++i) {
        if (!m_all->IsPackInUse(i))
            continue;
        const int count = m_all->LoadPack(m_all->GetPackFile(i));
        if (count == 0) {
            m_asker.error(oneFailedText(m_all->GetPackFile(i)));
            continue;
        }
        auto *page = new QWidget;
        page->setFixedHeight(ButtonHeight);
        m_menuPages->addTab(page, m_all->ShownPackName(i));
        QMenu *submenu = m_commandMenu->addMenu(m_all->ShownPackName(i));
        const QString file = m_all->GetPackFile(i);
        const auto shown = [&file](const QString &stored) { return ShippedTexts::ShownInCollection(file, stored); };
        int k = 0;
        // k counts only real buttons, so separators leave no gap in the row.
        for (int c = 0; c < count && position < m_all->Commands.size(); ++c, ++position) {
            const TMyCmd &cmd = m_all->Commands[position];
            QAction *entry = nullptr;
            // A component whose MenuEnabled is false gets no menu entry but still gets a button.
            if (cmd.MenuEnabled) {
                if (cmd.ShortName == u"-")
                    submenu->addSeparator();
                else
                    entry = submenu->addAction(shown(cmd.ShortName));
            }
            if (!cmd.TrueButton)
                continue;
            auto *button = new TMyBtn(cmd.CmdIndex, page);
            button->move(ButtonStep * k + 1, 0);
            // Plain text: "<b>" in a description is a tag name, not a bold start.
            if (!cmd.LongName.isEmpty())
                button->setToolTip(Qt::convertFromPlainText(shown(cmd.LongName), Qt::WhiteSpaceNormal));
            // A null image means no picture: only Kind::None falls back to the caption, while
            // Blank, or a strip index past the loaded cells, leaves the button empty.
            const QImage picture = glyphs.image(cmd.Glyph);
            if (!picture.isNull())
                button->setIcon(QPixmap::fromImage(picture));
            else if (cmd.Glyph.kind == CmdGlyph::Kind::None)
                button->setText(shown(cmd.Caption));
            const int index = cmd.CmdIndex;
            connect(button, &QToolButton::clicked, this, [this, index] { RunComponent(index); });
            if (entry) {
                // takenKeys lives for one build, so the first component in list order keeps a hot
                // key and later ones lose it.
                if (HasShortCut(cmd.HotKey) && !IsWorkshopShortcut(cmd.HotKey)
                    && !takenKeys.contains(cmd.HotKey)) {
                    takenKeys.insert(cmd.HotKey);
                    entry->setShortcut(QKeySequence(cmd.HotKey));
                }
                entry->setData(index);
                connect(entry, &QAction::triggered, this, [this, index] { RunComponent(index); });
            }
            ++k;
        }
    }
    m_commandMenu->menuAction()->setVisible(true);
}

void ComponentPalette::TearDownPalette()
{
    // Tabs are removed from last to first so the indexes stay valid. removeTab() does not delete
    // the page, so it is deleted here along with its buttons.
    for (int i = m_menuPages->count() - 1; i >= 0; --i) {
        QWidget *page = m_menuPages->widget(i);
        m_menuPages->removeTab(i);
        delete page;
    }
    // The submenus are collected before clear(), which removes the actions, and are then deleted
    // themselves.
    const auto submenus = m_commandMenu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    m_commandMenu->clear();
    qDeleteAll(submenus);
    // After the reset, AllCmd() returns null and RunComponent ignores clicks until the next build.
    m_all.reset();
}

void ComponentPalette::Rebuild()
{
    TearDownPalette();
    BuildPalette();
}

void ComponentPalette::RunComponent(int cmdIndex)
{
    // cmdIndex is 1-based, so 1 means Commands[0]; a separator's -1 is rejected.
    if (!m_all || cmdIndex <= 0 || cmdIndex > m_all->CmdTotal
        || cmdIndex > m_all->Commands.size())
        return;
    // Copied: running the macro may rebuild the palette.
    const QString macro = m_all->Commands[cmdIndex - 1].Macro;
    if (m_runMacro)
        m_runMacro(macro);
}
