#pragma once

#include "request/blocks/supplementarysheets.h" // TMegbízottak
#include "request/model/datum.h"
#include "request/model/jogviszony.h"
#include "request/model/termeszetesszemely.h"
#include "request/pages/kypoolablesection.h"
#include "request/pages/pagedesign.h"

#include <QString>

class TkyCheckBox;
class TkyDate;
class TkyEdit;
class TkyLabel;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace request {

class TkyNemTermSzemelyX;
class TkyPartyBlock;
class TkyTermSzemelyX;

// The elements of an item that the member pattern binds; null where the item has none.
struct TMemberParts
{
    IkyXMLHandlerComponent *TermészetesSzemély = nullptr;
    IkyXMLHandlerComponent *Cégmutató = nullptr;
    request::TJogviszony *Jogviszony = nullptr;
    IkyXMLHandlerComponent *BizalmiVagyonkezelő = nullptr;
    IkyXMLHandlerComponent *VáltozásIdőpontja = nullptr;
};

// The parts of a typed item the pattern binds, taken from the item's fields where it has them.
template<class Item>
TMemberParts MemberPartsOf(Item *item)
{
    TMemberParts parts;
    if (!item)
        return parts;
    if constexpr (requires { item->TermészetesSzemély; })
        parts.TermészetesSzemély = item->TermészetesSzemély;
    if constexpr (requires { item->Cégmutató; })
        parts.Cégmutató = item->Cégmutató;
    if constexpr (requires { item->Jogviszony; })
        parts.Jogviszony = item->Jogviszony;
    if constexpr (requires { item->BizalmiVagyonkezelő; })
        parts.BizalmiVagyonkezelő = item->BizalmiVagyonkezelő;
    if constexpr (requires { item->VáltozásIdőpontja; })
        parts.VáltozásIdőpontja = item->VáltozásIdőpontja;
    return parts;
}

// The pages of the company-form sections that show one member, shareholder, officer or
// representative per item: a natural-person block and a legal-person block (the user fills one),
// the term of the relationship, the trustee box and the change-only controls. Every binding goes
// through the pooling base's record, so a frame that goes back to the pool unbinds exactly what it
// bound.
//
// AssignControls runs the pattern: the page's bindings (BindMember: blocks, dates, trustee box,
// and whatever a page adds), then the request kind (the first time: a registration frees the
// change-only controls and shortens the page), the change date and "Törölve:" in change requests,
// and last the tax-identifier (and birth-date) requirements from the deleted mark.
class TkyMemberPage : public TkyPoolableSection
{
    Q_OBJECT
public:
    void AfterConstruction() override;
    void AssignControls() override;

    // The controls the member pages share; null where a page has none or the request kind freed
    // them.
    TkyLabel *kyLabel2 = nullptr;       // the page's title
    TkyLabel *kyLabel3 = nullptr;       // the natural-person block's title
    TkyLabel *kyLabel4 = nullptr;       // the legal-person block's title
    TkyLabel *kyLabel5 = nullptr;       // "… jogviszony kezdete:"
    TkyDate *kyDate1 = nullptr;         // Jogviszony/Kezdete
    TkyLabel *kyLabel7 = nullptr;       // "… jogviszony vége:"
    TkyDate *kyDate2 = nullptr;         // Jogviszony/Vége
    TkyLabel *kyLabel11 = nullptr;      // "A változás időpontja:"
    TkyDate *kyDate3 = nullptr;         // VáltozásIdőpontja, change requests only
    TkyCheckBox *kyCheckBox8 = nullptr; // "Törölve:", change requests only
    TkyCheckBox *kyCheckBox9 = nullptr; // "Folytatás:"

protected:
    explicit TkyMemberPage(QWidget *parent = nullptr);

    // ---- what a page tells the pattern ----
    // The elements of the bound item (Alrovat() is set when this is asked).
    virtual TMemberParts Parts() const = 0;
    // The page's bindings in its own order; the default binds the natural-person block, the
    // legal-person block, the relationship dates and the trustee box.
    virtual void BindMember(const TMemberParts &parts);
    // Sets the tax-identifier (and where the item has it, the birth-date) requirement from the
    // deleted mark; propagate makes the states follow at once.
    virtual void AdjustRequirements(bool propagate) = 0;
    // A registration frees these besides the change date, its label and "Törölve:".
    virtual void FreeRegistrationControls() {}
    // The label of the change date (kyLabel11 on most pages).
    virtual TkyLabel *&ChangeDateLabel() { return kyLabel11; }

    // ---- the pattern's steps, for BindMember ----
    void Bind(IkyXMLHandlerComponent *handler, IkyXMLInputControl *control);
    // Binds an embedded block to the handler; unbinding calls its UnassignControls.
    void BindBlock(TkyStripe *block, IkyXMLHandlerComponent *handler);
    void BindNaturalPerson(const TMemberParts &parts);
    void BindLegalPerson(const TMemberParts &parts);
    void BindStartDate(const TMemberParts &parts);
    void BindEndDate(const TMemberParts &parts);
    void BindTrustee(const TMemberParts &parts);
    bool IsChange() const;
    // The bound item as its own class (null while unbound).
    template<class Item>
    Item *TypedItem() const
    {
        return dynamic_cast<Item *>(Alrovat());
    }

    // ---- the page's design ----
    enum class TAgentsSetting {
        None,              // the blocks keep their own
        AtConstruction,    // once per frame
        BeforeEachBinding, // every time the page is bound
    };
    // False on a page of change requests only: it looks at no document type and binds the
    // change date and "Törölve:" whatever the request says.
    bool FAdjustsToRegistration = true;
    TShortenRule FRegistrationRule = TShortenRule::F; // how a registration shortens the page
    bool FFreeEndDateInRegistration = false;
    TAgentsSetting FAgentsSetting = TAgentsSetting::None;
    request::TMegbízottak FNaturalPersonAgents;
    request::TMegbízottak FLegalPersonAgents; // none: the legal-person block keeps its own
    // The usual agents of a member who is a natural person (delivery agent, minor's
    // representative), set at the given time.
    void SetMemberAgents(TAgentsSetting when)
    {
        FAgentsSetting = when;
        FNaturalPersonAgents = request::cmtKézbesítési | request::cmtKiskorú;
    }
    request::TkyTermSzemelyX *FNaturalPersonBlock = nullptr;  // Not owned (a Qt child).
    request::TkyNemTermSzemelyX *FLegalPersonBlock = nullptr; // Not owned (a Qt child).
    TkyCheckBox *FTrusteeBox = nullptr;                       // Not owned (a Qt child).

    // ---- layout: the builders place controls top down from FNextTop ----
    static constexpr int kLeft = 84; // right of the section-number frame
    static constexpr int kPageWidth = PageWidth;
    static constexpr int kCaptionWidth = 250;
    int FNextTop = 8;

    TkyLabel *AddLabel(const QString &name, const QString &text, int x, int y, int width,
                       bool bold = false);
    // A full-width bold title line.
    TkyLabel *AddTitle(const QString &name, const QString &text);
    template<class Block>
    Block *AddBlock(const QString &name)
    {
        auto *block = new Block(this);
        PlaceBlock(block, name);
        return block;
    }
    // Places the block under the previous row, ending within the page's width.
    void PlaceBlock(TkyPartyBlock *block, const QString &name);
    // The natural-person block under its title; named after its class ("kyTermSzemelyX…1").
    template<class Block>
    Block *
    AddNaturalPersonBlock(const QString &title = QStringLiteral("Természetes személy(ek) adatai:"))
    {
        kyLabel3 = AddTitle(QStringLiteral("kyLabel3"), title);
        auto *block = AddBlock<Block>(BlockName(Block::staticMetaObject.className()));
        FNaturalPersonBlock = block;
        return block;
    }
    template<class Block>
    Block *
    AddLegalPersonBlock(const QString &title = QStringLiteral("A nem természetes személy adatai:"))
    {
        kyLabel4 = AddTitle(QStringLiteral("kyLabel4"), title);
        auto *block = AddBlock<Block>(BlockName(Block::staticMetaObject.className()));
        FLegalPersonBlock = block;
        return block;
    }
    // "request::TkyTermSzemelyX" -> "kyTermSzemelyX1".
    static QString BlockName(const char *className);
    // A date with its caption at the left, in a row of its own.
    TkyDate *AddDateRow(const QString &labelName, TkyLabel *&label, const QString &caption,
                        const QString &name, int captionWidth = kCaptionWidth);
    // A date with its caption at x, in the current row (FNextTop stays).
    TkyDate *AddDate(const QString &labelName, TkyLabel *&label, const QString &caption,
                     const QString &name, int x, int captionWidth);
    // A single-line edit with its caption at the left.
    TkyEdit *AddEditRow(const QString &labelName, TkyLabel *&label, const QString &caption,
                        const QString &name, int maxLength);
    // A box with its caption at the left, writing "igen" / "nem".
    TkyCheckBox *AddYesNoBox(const QString &name, const QString &caption);
    // The trustee box: "A cég tagja e jogállását bizalmi vagyonkezelőként szerezte meg:".
    TkyCheckBox *AddTrusteeBox(const QString &name);
    // A caption line and the group's buttons under it, each writing its caption.
    QList<TkyRadioButton *> AddRadioButtons(TkyRadioButtonGroup *group, const QString &labelName,
                                            const QString &caption, const QStringList &buttons);
    // The relationship dates in one row: start (kyLabel5, kyDate1) and, withEnd, end (kyLabel7,
    // kyDate2), so that freeing the end leaves no gap.
    void AddRelationshipDates(const QString &startCaption, const QString &endCaption, bool withEnd);
    // The change date, "Törölve:" and "Folytatás:" (AddChangeDate, then AddChangeBoxes).
    void AddChangeControls();
    void AddChangeDate(const QString &labelName = QStringLiteral("kyLabel11"));
    void AddChangeBoxes();
    // The final height: the bottom of the last control plus a margin.
    void FinishLayout();

    // A caption of a block's row (the label at the row's left) follows the page's wording; a
    // long one wraps, and what the page placed below the block moves down as the block grows.
    void RecaptionBlockRow(TkyStripe *block, QWidget *control, const QString &caption);

private:
    void AdjustDocumentType(TDocumentType documentType) override;
    void AdjustToRegistration();
    void SetBlockAgents();

    bool FRegistrationPending = false;
};

} // namespace request
