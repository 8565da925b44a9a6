#pragma once

#include "contract/model/szerzodesminta.h"
#include "contract/ui/namepickers.h"
#include "contract/ui/nameselector.h"

#include "framework/alrovatlist.h"
#include "framework/rovat.h"
#include "framework/verstring.h"

#include "framework/paper/kyrepeatstripe.h"
#include "framework/paper/kyrepeatstripecontainer.h"
#include "framework/usermessages.h"

#include "support/gui/realmessageboxes.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/textprinting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Every template fixture, old ones included, by its name under the fixtures.
inline QStringList TemplateFixtures()
{
    QStringList names{QStringLiteral("smoke/bt-template.xml")};
    const QDir fixtures(QStringLiteral(QUINTARO_FIXTURES_DIR "/contract"));
    for (const QString &name : fixtures.entryList({QStringLiteral("*.xml")}, QDir::Files))
        names << QStringLiteral("contract/") + name;
    for (const QString &name : QDir(fixtures.filePath(QStringLiteral("old")))
                                   .entryList({QStringLiteral("*.xml")}, QDir::Files))
        names << QStringLiteral("contract/old/") + name;
    return names;
}

// Enters a value the way a bound control does (the control's filling reads the text first).
inline void Enter(TkyNodeHandler *handler, const QString &value)
{
    (void)handler->NodeText();
    handler->SetXMLNodeText(value);
}

// The item at index of a list of the template, made when the list is shorter.
inline TAlrovat *ItemAt(IAlrovatList *list, int index)
{
    while (list->AlrovatCount() <= index)
        list->ContinueAlrovat(list->AlrovatCount() ? list->GetAlrovat(list->AlrovatCount() - 1)
                                                   : nullptr);
    return list->GetAlrovat(index);
}

// A natural person as a member of a partnership, Kft or Zrt list.
template<class Item>
void AddMember(IAlrovatList *members, int index, const QString &name)
{
    auto *member = static_cast<Item *>(ItemAt(members, index));
    Enter(member->TermészetesSzemély->Személymutató->Név, name);
}

// A structured address with all eleven parts.
inline QString AddressXml(const QString &ország = {}, const QString &irsz = {},
                          const QString &hely = {}, const QString &terület = {},
                          const QString &hsz = {})
{
    return QStringLiteral(u"<TagoltCím><Ország>%1</Ország><Irsz>%2</Irsz><Hely>%3</Hely><Ker/>"
                          u"<Terület>%4</Terület><Jelleg/><Hsz>%5</Hsz><Épület/><Lépcsőház/>"
                          u"<Szint/><Ajtó/></TagoltCím>")
        .arg(ország, irsz, hely, terület, hsz);
}

// Types into a selector's search box as the user does.
inline void Search(contract::TfmeNameSelector *selector, const QString &text)
{
    selector->edtSearch->setFocus();
    selector->edtSearch->selectAll();
    QTest::keyClick(selector->edtSearch, Qt::Key_Backspace);
    typeText(selector->edtSearch, text);
}

// The filled template of each form in the fixtures: its lists hold two rows (one seat, one end of
// operation, one member in the one-member forms) and every text box the form shows holds a value.
inline const struct
{
    TkySZMType Form;
    const char *File;
} kFilledTemplates[] = {{kySZMKft, "filled-kft.xml"},      {kySZM1szKft, "filled-1szkft.xml"},
                        {kySZMBt, "filled-bt.xml"},        {kySZMKkt, "filled-kkt.xml"},
                        {kySZMEc, "filled-ec.xml"},        {kySZMZrt, "filled-zrt.xml"},
                        {kySZM1szZrt, "filled-1szzrt.xml"}};

// The fixture with this build's version, written into dir; its path.
inline QString FilledTemplate(const QTemporaryDir &dir, const char *name)
{
    QFile fixture(QStringLiteral(QUINTARO_FIXTURES_DIR) + QStringLiteral("/contract/") +
                  QLatin1String(name));
    QString text =
        fixture.open(QIODevice::ReadOnly) ? QString::fromUtf8(fixture.readAll()) : QString();
    text.replace(QStringLiteral("@VERSION3@"), GetProgramVersion3());
    text.replace(QStringLiteral("@VERSION@"), GetProgramVersion());
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0);
    return path;
}

// The text a line edit or memo shows.
inline QString FieldText(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText();
    return {};
}

// A key typed at the end of a field of a list's row, a row added after it and a value typed into
// the new row's field, then the new row deleted: the program's own question box comes up for
// real, holds the window's activation and is answered Yes. Once the window is active again, the
// focus stands in the row above, and Ctrl+Z there takes back nothing typed before the delete.
// naming: the subject of the question ("A tag").
inline void ExpectUndoStaysInItsRowAfterADeleteConfirmedInABox(
    QWidget &window, TkyRepeatStripeContainer *rows, int above,
    const std::function<QWidget *(TkyRepeatStripe *)> &field, const QString &naming)
{
    showActive(window);
    QWidget *kept = field(rows->RepeatStripes().at(above));
    kept->setFocus();
    QTest::keyClick(kept, Qt::Key_End, Qt::ControlModifier); // a memo's end
    QTest::keyClick(kept, Qt::Key_End);                      // a line edit's
    typeText(kept, QStringLiteral("Q"));
    const QString typed = FieldText(kept);
    ASSERT_TRUE(typed.endsWith(u'Q'));

    QTest::mouseClick(rows->RepeatStripes().at(above)->AddButton(), Qt::LeftButton);
    const qsizetype count = rows->RepeatStripes().size();
    TkyRepeatStripe *added = rows->RepeatStripes().at(above + 1);
    field(added)->setFocus();
    typeText(field(added), QStringLiteral("Törlendő"));

    RealMessageBoxes boxes;
    boxes.QueueAnswer(idYes);
    QTest::mouseClick(added->DeleteButton(), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Figyelem!\n\n") + naming +
                                       QStringLiteral(" adatai törlésre kerülnek.\n"
                                                      "Biztosan tovább szeretne lépni?")});
    EXPECT_EQ(boxes.heldActivation, QList<bool>{true});
    ASSERT_EQ(rows->RepeatStripes().size(), count - 1);
    // The window manager gives the activation back once the box is gone.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(rows->RepeatStripes().at(above)->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(FieldText(kept), typed);
}
