// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Small helpers the wizard window tests share: controls by objectName, and answering the
// modal windows a click opens.
namespace WindowDriver {

template <typename T>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline void setText(QWidget *window, const QString &name, const QString &text)
{
    control<QLineEdit>(window, name)->setText(text);
}

inline void check(QWidget *window, const QString &name, bool on)
{
    control<QCheckBox>(window, name)->setChecked(on);
}

inline void click(QWidget *window, const QString &name)
{
    control<QPushButton>(window, name)->click();
}

// Runs `handle` on each modal window that opens while `action` runs (checked every 50 ms);
// the handler closes it.
inline void whileModal(const std::function<void()> &action,
                       const std::function<void(QWidget *)> &handle)
{
    QTimer timer;
    QWidget *last = nullptr;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != last) {
            last = modal;
            handle(modal);
            last = nullptr;
        }
    });
    timer.start(50);
    action();
    timer.stop();
}

// Saves a picture of the window for a look at it (under the test's scratch folder).
void grab(QWidget *window, const QString &name);

// Copies the templates of the source tree into the program folder, as an installation holds them.
void installShippedTemplates();

} // namespace WindowDriver
