#pragma once

#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/valuetypes.h"

#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/oiletpaper.h"

#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/textelements.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// One founding document of a type on a paper in a shown, active window: the stripes of the
// founding editor are tested on it as the view shows them. Messages are recorded, never shown.
//
//     FoundingPaper fp(tlotKftTársaságiSzerződés);
//     fp.Type("ÁltalánosAdatok/CégTelephelyek/Telephely[1]")  // a path below the type element
//     auto *stripe = fp.AddStripe<TkyLOCommonMoneyType>("Tagok/Tag/TörzsBetét/Összeg");
//     fp.SavedXml();                                  // the file the document saves now
//
// Members go in reverse order: the window and its stripes before the document they are bound to.
class FoundingPaper
{
public:
    explicit FoundingPaper(TLOType type, const std::function<void(FoundingPaper &)> &prepare = {})
    {
        EXPECT_TRUE(document.NewEmptyDocument(type)) << document.LastError().toStdString();
        if (prepare) {
            // Filled on the model, saved and opened again, as the user's files are.
            prepare(*this);
            Reopen();
        }
        window.resize(760, 700);
        paper = new TOiletPaper(&window);
        paper->setGeometry(window.rect());
        showActive(window);
    }

    TkyDocument *Doc() const { return document.kyDocument(); }
    founding::TLétesítőOkirat *Root() const { return document.LétesítőOkirat(); }

    // The handler of the element at a path below the type element ("A/B[1]/C": the second B);
    // fails the test and gives null when there is none.
    TkyNodeHandler *At(const QString &path) const
    {
        static const QRegularExpression step(QStringLiteral(R"(^(.+?)(?:\[(\d+)\])?$)"));
        xml::Node node = Root()->TypeElement()->XMLNode();
        for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = step.match(part);
            int wanted = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
            xml::Node found;
            for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
                if (child.isElement() && child.localName() == match.captured(1) && wanted-- == 0) {
                    found = child;
                    break;
                }
            }
            node = found;
            if (!node)
                break;
        }
        TkyNodeHandler *handler = node ? Doc()->GetHandler(node) : nullptr;
        EXPECT_NE(handler, nullptr) << "no handler at " << path.toStdString();
        return handler;
    }
    template<class T>
    T *As(const QString &path) const
    {
        T *typed = dynamic_cast<T *>(At(path));
        EXPECT_NE(typed, nullptr) << "not of the class at " << path.toStdString();
        return typed;
    }

    // A stripe of class S on the paper, bound to the element at path (or to handler) as the view
    // binds it, the paper laid out.
    template<class S>
    S *AddStripe(const QString &path)
    {
        return AddStripe<S>(At(path));
    }
    template<class S>
    S *AddStripe(IkyXMLHandlerComponent *handler)
    {
        auto *stripe = new S(paper);
        paper->AddStripe(stripe);
        stripe->SetNodeHandler(handler);
        stripe->AssignControls();
        stripe->show();
        Settle();
        return stripe;
    }

    // Lays the paper out and runs the queued events.
    void Settle()
    {
        paper->AlignPaper();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Switches the document's error display and evaluates every state again, as the view does.
    void SetErrorsDisplayed(bool value)
    {
        Doc()->SetXMLInputErrorsDisplayed(value);
        InvalidateAll(Root());
        (void)Root()->State();
        Settle();
    }
    // Evaluates the root's state, as the view does after every change.
    void Evaluate()
    {
        (void)Root()->State();
        QCoreApplication::processEvents();
    }

    // The XML of the working document (root element, no declaration).
    QString Xml() const { return Doc()->XMLDocument()->documentElement().xml(); }
    // Saves under a new name and returns the file's text, the time of the save left out (two
    // saves a second apart are the same file).
    QString SavedXml()
    {
        const QString path = FDir.filePath(QStringLiteral("mentett%1.xml").arg(++FSaves));
        EXPECT_TRUE(document.SaveFileAs(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        static const QRegularExpression stamp(
            QStringLiteral(R"((<(?:\w+:)?XmlGenerálásIdőpontja>)[^<]*(</))"));
        return QString::fromUtf8(file.readAll()).replace(stamp, QStringLiteral("\\1\\2"));
    }

    void Shot(const QString &name)
    {
        Settle();
        saveShot(&window, name);
    }

    // The text elements below under (and under itself) that have a handler but no bound control,
    // as paths below under; elements named in skip are not entered. A stripe test lists what its
    // stripe leaves without a control.
    static QStringList UnboundTextElements(const TkyNodeHandler *under,
                                           const QStringList &skip = {})
    {
        return ::UnboundTextElements(under->OwnerDocument(), under->XMLNode(), skip);
    }

    founding::TFoundingDocument document;
    RecordingMessages messages;
    QWidget window;
    TOiletPaper *paper = nullptr; // owned by the window

private:
    void Reopen()
    {
        const QString path = FDir.filePath(QStringLiteral("okirat.xml"));
        EXPECT_TRUE(document.SaveFileAs(path));
        EXPECT_TRUE(document.OpenFile(path));
    }

    static void InvalidateAll(TkyNodeHandler *handler)
    {
        if (!handler)
            return;
        handler->InvalidateState();
        TkyDocument *doc = handler->OwnerDocument();
        for (xml::Node child = handler->XMLNode().firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                InvalidateAll(doc->GetHandler(child));
    }

    QTemporaryDir FDir;
    int FSaves = 0;
};
