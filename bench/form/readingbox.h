// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// The form names its own classes; the yardstick builds the plain widgets they extend instead.
class ReadingBox : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;
};
