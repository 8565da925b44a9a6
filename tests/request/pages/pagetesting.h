#pragma once

#include "request/model/adatlap.h"
#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/requestdocument.h"

#include "framework/controls/crbase.h"
#include "support/textprinting.h"

#include <QTest>
#include <QWidget>

#include <ostream>

// A new registration request of a company form, with a window for the pages under test. The
// window goes before the request, as a view's pages go before its document.
struct RegistrationFixture
{
    request::TRequestDocument request;
    QWidget window;

    explicit RegistrationFixture(TFirmTypeID firmTypeID)
    {
        request.OpenEmptyRegDocument(firmTypeID);
        window.resize(720, 900);
    }
    ~RegistrationFixture() { window.hide(); }

    request::TAdatlapBejegyzés *Adatlap() const { return request.CégbejegyzésiKérelem()->Adatlap; }

    // Binds a page to the handler, as the paper binds a page frame.
    template<class Page>
    Page *Bind(IkyXMLHandlerComponent *handler)
    {
        auto *page = new Page(&window);
        page->SetNodeHandler(handler);
        page->AssignControls();
        return page;
    }
};

// A click on the control's glyph, as the user ticks it.
inline void clickGlyph(TCRBase *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->GlyphArea().center());
}
