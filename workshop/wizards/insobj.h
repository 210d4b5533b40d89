// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/links.h"

// The answers of the object wizard for OBJECT, EMBED or APPLET.
struct ObjectAnswers
{
    QString element = QStringLiteral("OBJECT");
    QString scheme;
    QString address;
    QString mimeType;
    QString pluginPage;
    bool autoStart = false;
    bool hidden = false;
    bool useCss = false;
    QString declaration;   // from the style builder
    IdentityAnswers identity;
};
QString ObjectOpenText(const ObjectAnswers &answers);
QString ObjectCloseText(const ObjectAnswers &answers);
