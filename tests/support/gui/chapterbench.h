#pragma once

#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "framework/paper/kystripe.h"
#include "framework/paper/oiletpaper.h"

#include "support/gui/shots.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// One chapter frame of a contract template on a paper in a shown window, bound to a template that
// was saved and opened again, as the user's files are. The template of the company form is made
// new, shaped by prepare on its model (items added, texts entered), saved and reopened; the frame
// is bound to the element that element() picks from the reopened model.
//
//     ChapterBench<TkySZM_cegjegyzes_bt> bench(kySZMBt, addOneOfEach);
//     bench.Bind([](auto *m) { return m->ÁltalánosAdatok->Cégjegyzés; });
//     bench.SavedXml(); // the file the template saves now
//
// Messages are recorded, never shown. Members go in reverse order: the window and its frames
// before the template they are bound to.
template<class Frame>
class ChapterBench
{
public:
    using TModel = contract::TSzerződésminta;

    explicit ChapterBench(TkySZMType form, const std::function<void(TModel *)> &prepare = {})
    {
        contract::TContractDocument first;
        first.NewEmptyDocument(form);
        if (prepare)
            prepare(first.Szerződésminta());
        const QString path = FDir.filePath(QStringLiteral("sablon.xml"));
        EXPECT_TRUE(first.SaveFileAs(path));
        EXPECT_TRUE(document.OpenFile(path));
        window.resize(760, 640);
        paper = new TOiletPaper(&window);
        paper->setGeometry(window.rect());
        frame = new Frame(&window);
        paper->AddStripe(frame);
        window.show();
    }

    TModel *Model() const { return document.Szerződésminta(); }

    // Binds the frame as the view does and lays the paper out.
    void Bind(const std::function<IkyXMLHandlerComponent *(TModel *)> &element)
    {
        frame->SetNodeHandler(element(Model()));
        frame->AssignControls();
        paper->AlignPaper();
        QCoreApplication::processEvents();
    }

    // Saves the template under a new name and returns the file's text.
    QString SavedXml()
    {
        const QString path = FDir.filePath(QStringLiteral("mentett%1.xml").arg(++FSaves));
        EXPECT_TRUE(document.SaveFileAs(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    void Shot(const QString &name)
    {
        paper->AlignPaper();
        QCoreApplication::processEvents();
        saveShot(&window, name);
    }

    RecordingMessages messages;
    contract::TContractDocument document;
    QWidget window;
    TOiletPaper *paper = nullptr; // a Qt child of the window
    Frame *frame = nullptr;       // on the paper, a Qt child of the window

private:
    QTemporaryDir FDir;
    int FSaves = 0;
};
