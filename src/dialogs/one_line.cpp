// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/one_line.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Uses the validator hook to clean text rather than refuse it: the input is edited in place and
// accepted.
class OneLineValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        // One blank per character keeps the length, and so the cursor position, unchanged.
        for (QChar &c : input) {
            if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator || c == QChar(0x85))
                c = u' ';
        }
        return Acceptable;
    }
};

} // namespace

void keepOnOneLine(QLineEdit &field)
{
    field.setValidator(new OneLineValidator(&field));
}
