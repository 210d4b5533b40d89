// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBoxAsker.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs `act` on the next modal window once it is shown.
void whenModalShown(std::function<void(QWidget *)> act)
{
    // The dialog calls below block in their own event loop, so a timer started beforehand polls
    // every 10 ms from inside that loop until a modal widget appears.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The timer stops before act runs, so act runs once per call even if it opens another
            // modal window.
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

// The close question lists every file with a box, all on; Save, Discard and Cancel.
TEST(MessageBoxAsker, SaveFilesQuestionReturnsTheBoxesLeftOn)
{
    MessageBoxAsker asker;
    const QStringList names{u"/site/a.html"_s, u"/site/b.css"_s, u"/site/site.klp"_s};
    struct Step
    {
        QDialogButtonBox::StandardButton button;
        AskAnswer answer;
    };
    // Save answers Yes, Discard answers No and Cancel answers Cancel.
    for (const Step &step : {Step{QDialogButtonBox::Save, AskAnswer::Yes},
                             Step{QDialogButtonBox::Discard, AskAnswer::No},
                             Step{QDialogButtonBox::Cancel, AskAnswer::Cancel}}) {
        QStringList listed;
        QList<bool> shownChecked;
        whenModalShown([&](QWidget *modal) {
            auto *list = modal->findChild<QListWidget *>(u"SaveFilesList"_s);
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i) {
                listed.append(list->item(i)->text());
                shownChecked.append(list->item(i)->checkState() == Qt::Checked);
            }
            // The second box is unchecked before the button is pressed, so the returned flags
            // differ from the all-on start.
            list->item(1)->setCheckState(Qt::Unchecked);
            modal->findChild<QDialogButtonBox *>()->button(step.button)->click();
        });
        QList<bool> save;
        EXPECT_EQ(asker.askSaveFiles(u"Save the changes?"_s, names, save), step.answer);
        EXPECT_EQ(listed, names);
        EXPECT_EQ(shownChecked, QList<bool>(3, true));
        // The flags follow the boxes whatever button was pressed: Discard and Cancel also report
        // {true, false, true}.
        EXPECT_EQ(save, (QList<bool>{true, false, true}));
    }
}

TEST(MessageBoxAsker, ShowsTheTextAndReturnsTheButtonPressed)
{
    // The application display name becomes the title of the box that ask shows.
    QApplication::setApplicationDisplayName(u"Pagekiln"_s);
    MessageBoxAsker asker;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModalShown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(asker.ask(AskIcon::Warning, u"Удалить файл?"_s, AskButtons::YesNoCancel), AskAnswer::No);
    EXPECT_EQ(title, u"Pagekiln"_s);
    EXPECT_EQ(text, u"Удалить файл?"_s);
    EXPECT_EQ(icon, QMessageBox::Warning);

    whenModalShown([&](QWidget *modal) {
        title = modal->windowTitle();
        qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Yes)->click();
    });
    // confirm takes the title as its second argument and maps Yes to true.
    EXPECT_TRUE(asker.confirm(u"Go on?"_s, u"Question"_s));
    EXPECT_EQ(title, u"Question"_s);
}

TEST(MessageBoxAsker, EscapeGivesTheNegativeAnswer)
{
    MessageBoxAsker asker;
    // YesNo has no Cancel button, so Escape yields No; a lone Ok yields Ok; every set with Cancel
    // yields Cancel.
    const struct
    {
        AskButtons buttons;
        AskAnswer answer;
    } cases[] = {
        {AskButtons::YesNo, AskAnswer::No},
        {AskButtons::YesNoCancel, AskAnswer::Cancel},
        {AskButtons::YesCancel, AskAnswer::Cancel},
        {AskButtons::OkCancel, AskAnswer::Cancel},
        {AskButtons::Ok, AskAnswer::Ok},
    };
    for (const auto &c : cases) {
        whenModalShown([](QWidget *modal) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers the key synchronously to the modal box, which closes it inside
            // the blocking ask call.
            QApplication::sendEvent(modal, &escape);
        });
        EXPECT_EQ(asker.ask(AskIcon::Question, u"?"_s, c.buttons), c.answer);
    }
}

// A warning asks before something risky ("Install it anyway?"): its default button, the
// one Enter presses, is No.
TEST(MessageBoxAsker, WarningQuestionsDefaultToNo)
{
    MessageBoxAsker asker;
    bool defaultIsNo = false;
    whenModalShown([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        // The default is compared before it is clicked, so clicking the default must also return
        // No.
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        box->defaultButton()->click();
    });
    EXPECT_EQ(asker.ask(AskIcon::Warning, u"Install it anyway?"_s, AskButtons::YesNo), AskAnswer::No);
    EXPECT_TRUE(defaultIsNo);
}

TEST(MessageBoxAsker, ColoursAndTextsComeBackInTheirForms)
{
    MessageBoxAsker asker;
    whenModalShown([](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), QColor(0x11, 0x22, 0x33));
        dialog->setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
        dialog->accept();
    });
    // Colours travel as 0x00BBGGRR: 0x00332211 opens the dialog at red 0x11, green 0x22, blue
    // 0x33, and the chosen AA, BB, CC comes back as 0x00CCBBAA.
    EXPECT_EQ(asker.chooseColor(0x00332211), std::optional<std::uint32_t>(0x00CCBBAA));

    whenModalShown([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    // Rejecting the dialog yields nullopt instead of a colour.
    EXPECT_EQ(asker.chooseColor(0), std::nullopt);

    whenModalShown([](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), u"start"_s);
        dialog->setTextValue(u"typed"_s);
        dialog->accept();
    });
    // The third argument is the text the input field starts with; accepting returns what is typed
    // then.
    EXPECT_EQ(asker.askText(u"Title"_s, u"Prompt"_s, u"start"_s), std::optional<QString>(u"typed"_s));
}

} // namespace
