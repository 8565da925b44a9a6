/*
 * Turns a change of postal code or country into a settlement list and, while the code is being
 * typed, into filled fields. ZipOrCountryChanged tests the country, then the code's length, then
 * looks the code up; the first test that fails ends the call with the list left empty. Whether the
 * code field has the focus is read once, before any field is filled or focus moved.
 */
#include "framework/controls/kyzipnofiller.h"

#include "framework/irszdb.h"
#include "framework/kynodehandler.h"

#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

bool canFocus(const QWidget *widget)
{
    return widget && widget->isEnabled() && widget->isVisible() &&
           widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

TkyZipNoFiller::TkyZipNoFiller(QObject *owner)
    : QObject(owner)
{}

void TkyZipNoFiller::ZipOrCountryChanged(IkyXMLHandlerComponent *)
{
    TkyEditWithList *city = City();
    if (!city)
        return;
    // Emptied ahead of the checks, so a foreign country or an unfinished code stops offering the
    // previous code's settlements.
    city->SetLines({});
    if (FCountryNode) {
        const QString country = FCountryNode->NodeText();
        if (!country.isEmpty() && country.toUpper() != u"HU"_s)
            return;
    }
    if (!FZipNoNode)
        return;
    const QString code = FZipNoNode->NodeText();
    if (code.size() != 4)
        return;
    const QStringList settlements = SettlementsOfZipNo(code);
    if (settlements.isEmpty())
        return;

    // Fields are filled only while the user types the code; a code set by loading or by a picker
    // leaves them as they are.
    const bool typing = FChangesFocus && FZipNoControl && FZipNoControl->hasFocus();
    TkyEdit *district = District();
    if (typing && district)
        district->SetText(QString());
    city->SetLines(settlements);
    if (!typing)
        return;
    if (settlements.size() == 1) {
        city->SetText(settlements.first());
        if (!district)
            return;
        if (const std::optional<QString> name = DistrictOfZipNo(code)) {
            district->SetText(*name);
            if (canFocus(FControlAfterAutofill))
                FControlAfterAutofill->setFocus(Qt::OtherFocusReason);
        } else if (canFocus(district)) {
            district->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (canFocus(city))
        city->setFocus(Qt::OtherFocusReason);
    // Swaps the current override cursor without stacking another, so whoever set it still restores
    // it with a single call.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    city->DropListDown();
}

#include "moc_kyzipnofiller.cpp"
