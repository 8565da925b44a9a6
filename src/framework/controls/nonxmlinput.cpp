/*
 * Strips characters XML cannot hold from line edits, once or on every text change.
 */
#include "framework/controls/nonxmlinput.h"

#include "framework/xml/dom.h"

#include <QLineEdit>

bool DropNonXmlCharacters(QLineEdit *edit)
{
    const QString text = edit->text();
    // Also ends the recursion: setText below emits textChanged, and the nested call stops here.
    if (xml::isXmlText(text))
        return false;
    // Measured before setText moves the cursor: position 5 with one dropped character before it
    // becomes 4.
    const qsizetype cursor =
        xml::withoutNonXmlCharacters(QStringView(text).left(edit->cursorPosition())).size();
    edit->setText(xml::withoutNonXmlCharacters(text));
    edit->setCursorPosition(int(cursor));
    return true;
}

void FilterNonXmlInput(QWidget *root)
{
    QList<QLineEdit *> edits = root->findChildren<QLineEdit *>();
    if (auto *edit = qobject_cast<QLineEdit *>(root))
        edits.append(edit);
    for (QLineEdit *edit : edits)
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [edit] { DropNonXmlCharacters(edit); });
}
