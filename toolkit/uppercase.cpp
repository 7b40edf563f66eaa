/*
 * Acts on textEdited, which setText does not emit, so it cannot loop.
 */
#include "toolkit/uppercase.h"

#include <QLineEdit>

void takeUpperCase(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        if (text != text.toUpper())
            edit->setText(text.toUpper());
    });
}
