// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/lighteditor/ui/QlWindowFixture.h"

#include "lighteditor/QlCommandLine.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"
#include "workshop/workspace/ui/TMyEdit.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

void QlWindowTest::SetUp()
{
    // Each test gets its own folder named after its suite and test. A parameterized test's name
    // holds '/', as in "Case/2"; it becomes "Case-2" so the name stays one folder level deep.
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = TestSupport::freshDir(QString::fromLatin1(info->test_suite_name()) + u"-"_s
                                  + QString::fromLatin1(info->name()).replace(u'/', u'-'));
    registry = std::make_unique<Registry>(m_dir + u"registry.ini"_s);
}

void QlWindowTest::TearDown()
{
    if (window) {
        // The modified flag is cleared before close(), so a test that edited the text closes the
        // window whatever it would do with unsaved text.
        window->Editor()->setModified(false);
        window->close();
        window.reset();
    }
}

void QlWindowTest::storeSettings(const QlSettings &settings)
{
    QlSettingsStore::Write(*registry, settings);
}

TQLMainForm &QlWindowTest::start(const QStringList &arguments)
{
    window = std::make_unique<TQLMainForm>(*registry, asker);
    window->ProcessCommandLine(ParseQlCommandLine(arguments));
    window->show();
    // Runs the events queued by show() and by the command line before the test looks at the
    // window.
    QApplication::processEvents();
    return *window;
}

void QlWindowTest::choose(const QString &path)
{
    // Captions may hold '/' themselves ("Seach/&Replace"): the longest match wins.
    const QStringList parts = path.split(u'/');
    QList<QAction *> actions = window->menuBar()->actions();
    int level = 0;
    while (level < parts.size()) {
        QAction *found = nullptr;
        int next = parts.size();
        // Tries the longest run of the remaining parts first, so a caption "Seach/&Replace" is
        // found before a menu "Seach" holding an item "&Replace".
        for (; next > level && !found; --next) {
            const QString caption = parts.mid(level, next - level).join(u'/');
            for (QAction *action : actions) {
                if (action->text() == caption) {
                    found = action;
                    break;
                }
            }
        }
        ASSERT_NE(found, nullptr) << "no menu item " << path.toStdString();
        // The for loop's --next runs once more after a match, so next is one below the end of the
        // matched run. A match over parts 0 and 1 leaves next at 1, and level becomes 2.
        level = next + 1;
        if (level == parts.size()) {
            ASSERT_TRUE(found->isEnabled()) << path.toStdString();
            found->trigger();
            return;
        }
        ASSERT_NE(found->menu(), nullptr) << path.toStdString();
        actions = found->menu()->actions();
    }
}

QString QlWindowTest::textWithCaret() const
{
    TMyEdit *editor = window->Editor();
    const QByteArray bytes = editor->text().toUtf8();
    // Scintilla positions count bytes, so the caret splits the UTF-8 bytes, not the QString. For
    // "éa" with the caret after é, the position is 2 and the result is "é|a".
    const long caret = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    QString text = QString::fromUtf8(bytes.left(caret)) + u"|"_s + QString::fromUtf8(bytes.mid(caret));
    return text.replace(u"\r\n"_s, u"\n"_s);
}

void QlWindowTest::setText(const QString &text, bool select)
{
    TMyEdit *editor = window->Editor();
    // The test gives only line feeds; toCrLf turns each into the CR LF that textWithCaret turns
    // back.
    editor->setText(TextFile::toCrLf(text));
    if (select)
        editor->selectAll();
    else
        editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
}
