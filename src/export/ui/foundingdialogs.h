#pragma once

#include "export/ui/exportchoicedialog.h"

namespace contract {
class TSzerződésminta;
}
namespace request {
class TCégbejegyzésiKérelem;
class TVáltozásbejegyzésiKérelem;
} // namespace request

class QComboBox;
class QPushButton;
struct TKktTag;
struct TBtTag;
template<class T>
class TTagLista;

// The export choice dialogs on an open contract template (founding minutes of a Kkt or Bt, the
// founding warrant) and on an open request (property-use declaration). Each entry of a list
// carries the DOM node the generator is given: a member's Személymutató, a representative's Név,
// a property's TagoltCím.

// Chairman and managing director of the founding minutes; the Kkt and Bt dialogs differ in the
// members they offer and in the document they write.
class TkyFoundingDecisionsBase : public TkyExportChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyFoundingDecisionsBase(QWidget *parent = nullptr);

    // The template read (not owned).
    const contract::TSzerződésminta *Szerződésminta() const { return FSzerződésminta; }
    void SetSzerződésminta(const contract::TSzerződésminta *value) { FSzerződésminta = value; }

    xml::Node GetChairmanNode() const;
    xml::Node GetManagerNode() const;

    QComboBox *ComboBox1 = nullptr; // "Levezető elnök:"
    QComboBox *ComboBox2 = nullptr; // "Ügyvezető:"
    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // Mégse

protected:
    xml::Document &ContractDOM() const;

    const contract::TSzerződésminta *FSzerződésminta = nullptr;
};

class TkyFoundingDecisions_KKT : public TkyFoundingDecisionsBase
{
    Q_OBJECT
public:
    using TkyFoundingDecisionsBase::TkyFoundingDecisionsBase;
    void InitForm() override;
    bool Generate() override { return GenerateFoundingDecision(); }
    // Asks about the lists that disagree, writes the minutes, saves and opens them.
    bool GenerateFoundingDecision();
};

class TkyFoundingDecisions_Bt : public TkyFoundingDecisionsBase
{
    Q_OBJECT
public:
    using TkyFoundingDecisionsBase::TkyFoundingDecisionsBase;
    void InitForm() override;
    bool Generate() override { return GenerateFoundingDecision(); }
    bool GenerateFoundingDecision();
};

// The three member questions in their order, each after its routine; false at the first No.
bool CheckMemberTags(const xml::Document &dom, TTagLista<TKktTag> &tags);
bool CheckMemberTags(const xml::Document &dom, TTagLista<TBtTag> &tags);

class TkyFoundingWarrant : public TkyExportChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyFoundingWarrant(QWidget *parent = nullptr);

    const contract::TSzerződésminta *Szerződésminta() const { return FSzerződésminta; }
    void SetSzerződésminta(const contract::TSzerződésminta *value) { FSzerződésminta = value; }

    void InitForm() override;
    bool Generate() override { return GenerateFoundingWarrant(); }
    bool GenerateFoundingWarrant();
    xml::Node GetSignatoryNode() const;

    QComboBox *cbxCegjegyzesreJogosult = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    const contract::TSzerződésminta *FSzerződésminta = nullptr;
};

class TkyPropertyUsage : public TkyExportChoiceDialog
{
    Q_OBJECT
public:
    explicit TkyPropertyUsage(QWidget *parent = nullptr);

    // Exactly one of the two request roots is set (not owned).
    const request::TCégbejegyzésiKérelem *CégbejegyzésiKérelem() const
    {
        return FCégbejegyzésiKérelem;
    }
    void SetCégbejegyzésiKérelem(const request::TCégbejegyzésiKérelem *value)
    {
        FCégbejegyzésiKérelem = value;
    }
    const request::TVáltozásbejegyzésiKérelem *VáltozásbejegyzésiKérelem() const
    {
        return FVáltozásbejegyzésiKérelem;
    }
    void SetVáltozásbejegyzésiKérelem(const request::TVáltozásbejegyzésiKérelem *value)
    {
        FVáltozásbejegyzésiKérelem = value;
    }

    void InitForm() override;
    // A change request always shows the dialog.
    bool ChoicesAvailable() const override;
    // OK needs a representative text and a property text (not trimmed).
    void UpdateOKButton() override;
    bool Generate() override { return GeneratePropertyUsage(); }
    bool GeneratePropertyUsage();
    // The node of the selected property; null when none is selected.
    void GetPropertyNode(xml::Node &node) const;

    QComboBox *ComboBox1 = nullptr; // "Képviseletre jogosult:", editable in a change request
    QComboBox *ComboBox2 = nullptr; // "Az ingatlan:"
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

private:
    xml::Document *RequestDOM() const;

    const request::TCégbejegyzésiKérelem *FCégbejegyzésiKérelem = nullptr;
    const request::TVáltozásbejegyzésiKérelem *FVáltozásbejegyzésiKérelem = nullptr;
};
