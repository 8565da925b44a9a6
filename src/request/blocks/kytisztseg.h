#pragma once

#include "framework/paper/kystripe.h"

#include <QList>
#include <QString>

class TCRBase;
class TkyCheckBox;
class TkyEdit;
class TkyLabel;
class TkyRadioButton;
class TkyRadioButtonGroup;

namespace request {

class TTisztség;

// The position of a person entitled to represent the company: the leading positions as tick boxes,
// the other officers' positions as options, each list with a freely named "egyéb:" entry, all in
// one option group. The choice becomes the texts of the position's VezetőTisztségviselő and
// Tisztségviselő elements, written through two hidden edits bound to them.
class TkyTisztseg : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyTisztseg(QWidget *parent = nullptr);
    ~TkyTisztseg() override;

    const TkyStripeClass *ClassType() const override { return StripeClass<TkyTisztseg>(); }

    // Binds the block to a TTisztség and shows its texts, writing nothing back; an empty value
    // unbinds it.
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;
    // Takes "igazgatóság elnöke" away, for company forms without a board.
    void RemoveIgazgatóságElnöke();

    TkyRadioButtonGroup *kyRadioButtonGroup1;
    TkyLabel *Label1;
    TkyCheckBox *kyCheckBox1;
    TkyCheckBox *kyCheckBox2;
    TkyCheckBox *kyCheckBox3;
    TkyCheckBox *kyCheckBox4;
    TkyCheckBox *kyCheckBox5;
    TkyCheckBox *kyCheckBox6;
    TkyCheckBox *kyCheckBox7; // null once RemoveIgazgatóságElnöke ran
    TkyCheckBox *kyCheckBox8; // the leading "egyéb:"
    TkyRadioButton *kyRadioButton1;
    TkyRadioButton *kyRadioButton2;
    TkyRadioButton *kyRadioButton3;
    TkyRadioButton *kyRadioButton4;
    TkyRadioButton *kyRadioButton5;
    TkyRadioButton *kyRadioButton6;
    TkyRadioButton *kyRadioButton7; // the officers' "egyéb:"
    TkyEdit *kyEdit1;               // the name of the other leading position
    TkyEdit *kyEdit2;               // the name of the other officer position
    TkyEdit *kyEdtVezetőTisztségviselő;
    TkyEdit *kyEdtTisztségviselő;

private:
    // One of the two element's controls: its named list, its "egyéb:" control and name edit.
    struct TChoice
    {
        QList<TCRBase *> List;
        TCRBase *Other;
        TkyEdit *Name;
        TkyEdit *Hidden;
    };

    void ReadElement(const TChoice &choice, const QString &text);
    void WriteElement(const TChoice &choice);
    void WriteChoice();
    void ShowErrors();
    void ApplyEnabling();
    void OtherClick(const TChoice &choice);
    void OtherCheckChanged(const TChoice &choice);

    TTisztség *FTisztség = nullptr; // not owned
    TChoice FVezető;                // FVezetőTisztségviselőCbList with kyCheckBox8 and kyEdit1
    TChoice FTisztségviselő;        // FTisztségviselőRbList with kyRadioButton7 and kyEdit2
    bool FLoading = false;
};

} // namespace request
