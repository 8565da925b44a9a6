/*
 * Runs the name and firm picker dialogs modally and hands what was picked back to the caller. Each
 * launcher builds its picker on the stack, fills it from the template behind the bound element,
 * and runs it. On acceptance it passes the result to a callback, and on cancel it returns false
 * without calling anything. The memo overloads only wrap the memo in such a callback.
 * ApplyFirmChoice is a ready body for the firm picker's callback, so it must run while the picker
 * still exists.
 */
#include "contract/ui/launchers.h"

#include "contract/ui/namepickers.h"
#include "contract/ui/nameselector.h"
#include "contract/ui/szmaddress.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/modalrun.h"
#include "framework/docutils.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kynemtermszemely.h"

#include <QWidget>

namespace contract {

namespace {

QWidget *PopupParent(QWidget *frame)
{
    return frame ? frame->window() : nullptr;
}

// Decides which fill the mixed list gets. With ByCompanyForm a kySZMBt template gives true, while
// kySZMKft or a missing DOM gives false and so the wider list. Members gives true even without a
// DOM, in which case the fill adds nothing and the list stays empty.
bool MembersOnly(xml::Document *dom, TNameSource source)
{
    if (source == TNameSource::Members)
        return true;
    if (!dom)
        return false;
    const TkySZMType form = GetDocumentInformationFromXML(*dom).SZMDocumentType;
    return form == kySZMBt || form == kySZMKkt;
}

} // namespace

xml::Document *TemplateDOM(const TkyNodeHandler *element)
{
    TkyDocument *document = element ? element->OwnerDocument() : nullptr;
    return document ? document->XMLDocument() : nullptr;
}

bool LaunchComplexNamePicker(QWidget *frame, const TkyNodeHandler *element, TkyMemo *memo,
                             TNameSource source)
{
    // The lambda keeps the raw memo pointer, so the memo must outlive the modal run. With a null
    // memo the choice is dropped, yet the result is still true.
    return LaunchComplexNamePicker(
        frame, element,
        [memo](const QString &name) {
            if (memo)
                memo->SetText(name);
        },
        source);
}

bool LaunchComplexNamePicker(QWidget *frame, const TkyNodeHandler *element, const TPutName &put,
                             TNameSource source)
{
    xml::Document *dom = TemplateDOM(element);
    TkyComplexNamePicker picker(PopupParent(frame));
    constexpr int both = TLegalPersonDictionary::Persons | TLegalPersonDictionary::Firms;
    if (MembersOnly(dom, source))
        picker.fmeMixedNameSelector->AllItems().FillFromTemplateMembers(dom, both);
    else
        picker.fmeMixedNameSelector->AllItems().FillFromClientBaseAndDocument(dom, both);
    // The representative must be a natural person, so this list gets no firms. It draws on the
    // client base and the document even when the mixed list is limited to members.
    picker.fmePersonNameSelector->AllItems().FillFromClientBaseAndDocument(
        dom, TLegalPersonDictionary::Persons);
    if (RunModal(picker) != QDialog::Accepted)
        return false;
    if (put)
        put(picker.ResultText());
    return true;
}

bool LaunchSimpleMemberPicker(QWidget *frame, const TkyNodeHandler *element, TkyMemo *memo)
{
    return LaunchSimpleMemberPicker(frame, element, [memo](const QString &name) {
        if (memo)
            memo->SetText(name);
    });
}

namespace {

// Shared body of the two simple launchers, which differ only in membersOnly.
bool LaunchSimpleNamePicker(QWidget *frame, const TkyNodeHandler *element, bool membersOnly,
                            const TPutName &put)
{
    TkySimpleNamePicker picker(PopupParent(frame));
    constexpr int both = TLegalPersonDictionary::Persons | TLegalPersonDictionary::Firms;
    if (membersOnly)
        picker.fmeMixedNameSelector->AllItems().FillFromTemplateMembers(TemplateDOM(element), both);
    else
        picker.fmeMixedNameSelector->AllItems().FillFromClientBaseAndDocument(TemplateDOM(element),
                                                                              both);
    if (RunModal(picker) != QDialog::Accepted)
        return false;
    if (put)
        put(picker.fmeMixedNameSelector->SelectedName());
    return true;
}

} // namespace

bool LaunchSimpleMemberPicker(QWidget *frame, const TkyNodeHandler *element, const TPutName &put)
{
    return LaunchSimpleNamePicker(frame, element, true, put);
}

bool LaunchSimpleAnyNamePicker(QWidget *frame, const TkyNodeHandler *element, const TPutName &put)
{
    return LaunchSimpleNamePicker(frame, element, false, put);
}

bool LaunchFirmPicker(QWidget *frame, const TkyNodeHandler *element,
                      const std::function<void(TkySZMFirmPicker &)> &apply)
{
    TkySZMFirmPicker picker(PopupParent(frame));
    picker.SetXML(TemplateDOM(element));
    if (RunModal(picker) != QDialog::Accepted)
        return false;
    // The picker is a local of this function, so apply must not keep the reference after it
    // returns.
    if (apply)
        apply(picker);
    return true;
}

void ApplyFirmChoice(TkySZMFirmPicker &picker, QWidget *name, QWidget *cjszOrNysz,
                     TkySZM_Address_field *seat)
{
    // Tries the edit first, then the memo; a null or any other kind of control fails both casts
    // and is skipped.
    const auto put = [](QWidget *control, const QString &text) {
        if (auto *edit = dynamic_cast<TkyEdit *>(control))
            edit->SetText(text);
        else if (auto *memo = dynamic_cast<TkyMemo *>(control))
            memo->SetText(text);
    };
    const request::TkyNemTermSzemelyXAdo *block = picker.kyNemTermSzemelyXAdo1;
    put(name, block->kyMemo2->toPlainText());
    put(cjszOrNysz, picker.GetCjszOrNysz());
    // The lambda holds a pointer taken from the picker and is usable only during the picker's
    // lifetime.
    if (seat)
        seat->TakeAddress(
            [block](const xml::Node &tagoltCím) { block->kyAddress1->SaveTo(tagoltCím); });
}

} // namespace contract
