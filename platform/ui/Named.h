// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Gives `object` its object name (the name tests find a control by) and returns it, so
// that a control is made and named in one expression.
template <typename T>
T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}
