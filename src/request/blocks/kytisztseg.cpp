/*
 * Shows an officer's position as two sets of options and keeps them in step with the two text
 * elements of a TTisztség. Each set is a TChoice: the listed options, an "egyéb" option, its name
 * edit and a hidden edit bound to the element. Loading goes from the element's text through
 * ReadElement to the visible controls; a click or typing goes through WriteChoice back to the
 * hidden edits and then refreshes the error marks. FLoading separates the two directions, so that
 * filling the controls does not write to the document.
 */
#include "request/blocks/kytisztseg.h"

#include "framework/controls/kycheckbox.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kyradiobutton.h"
#include "framework/controls/kyradiobuttongroup.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/typinglimit.h"
#include "framework/usermessages.h"
#include "request/model/tisztseg.h"

#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// Both reading and writing use this prefix; changing it would stop stored texts from being
// recognised.
const QString OtherPrefix = u"egyéb"_s;
const QString OtherLeadingMessage = u"Az egyéb vezető tisztség megnevezése kötelező."_s;
const QString OtherOfficerMessage = u"Az egyéb tisztség megnevezése kötelező."_s;
// Counts the name alone: with "egyéb: " in front, 57 typed characters make an element text of 64.
constexpr int NameLength = 57;

// The caption is what the user sees, while the value is what ReadElement compares and WriteElement
// stores for a listed option. The two may differ, as they do for the "egyéb" options.
template<class T>
T *MakeOption(QWidget *parent, TkyRadioButtonGroup *group, const QString &name,
              const QString &caption, const QString &value, QRect geometry)
{
    auto *control = new T(parent);
    control->setObjectName(name);
    control->SetCaption(caption);
    control->SetTxtChecked(value);
    control->SetRadioButtonGroup(group);
    control->setGeometry(geometry);
    return control;
}

TkyEdit *MakeEdit(QWidget *parent, const QString &name, QRect geometry)
{
    auto *edit = new TkyEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    return edit;
}

// The three columns of options; the "egyéb" edits stand in the last one.
constexpr int kColumnPitch = 190;
constexpr int kColumnWidth = 180;
// 8 + 2 * 190 = 388, the left edge the lambdas below compute for column 2, so the edits line up
// with their options.
constexpr int kLastColumn = 8 + 2 * kColumnPitch;

} // namespace

TkyTisztseg::TkyTisztseg(QWidget *parent)
    : TkyStripe(parent)
    , kyRadioButtonGroup1(new TkyRadioButtonGroup(this))
    , Label1(new TkyLabel(u"Vezető tisztségviselő"_s, this))
{
    setObjectName(u"kyTisztseg"_s);
    resize(kLastColumn + kColumnWidth + 8, 150);
    Label1->setGeometry(8, 4, 300, 16);
    auto box = [this](const char *name, const QString &caption, const QString &value, int column,
                      int row) {
        // Column 2, row 1 gives x 388 and y 44; with a height of 18 the option ends where kyEdit1
        // begins, at 62.
        return MakeOption<TkyCheckBox>(
            this, kyRadioButtonGroup1, QString::fromLatin1(name), caption, value,
            QRect(8 + column * kColumnPitch, 24 + row * 20, kColumnWidth, 18));
    };
    kyCheckBox1 = box("kyCheckBox1", u"intézőbizottsági tag"_s, u"intézőbizottsági tag"_s, 0, 0);
    kyCheckBox2 = box("kyCheckBox2", u"ügyvezető"_s, u"ügyvezető"_s, 0, 1);
    kyCheckBox3 = box("kyCheckBox3", u"vezérigazgató"_s, u"vezérigazgató"_s, 0, 2);
    kyCheckBox4 = box("kyCheckBox4", u"igazgatósági tag"_s, u"igazgatósági tag"_s, 1, 0);
    kyCheckBox5 = box("kyCheckBox5", u"igazgatótanácsi tag"_s, u"igazgatótanácsi tag"_s, 1, 1);
    kyCheckBox6 = box("kyCheckBox6", u"igazgató elnök"_s, u"igazgató elnök"_s, 1, 2);
    kyCheckBox7 = box("kyCheckBox7", u"igazgatóság elnöke"_s, u"igazgatóság elnöke"_s, 2, 0);
    // The values "egyéb1" here and "egyéb2" below do not reach the document: WriteElement builds
    // the text of an "egyéb" option from the prefix and the name.
    kyCheckBox8 = box("kyCheckBox8", u"egyéb:"_s, u"egyéb1"_s, 2, 1);
    kyEdit1 = MakeEdit(this, u"kyEdit1"_s, QRect(kLastColumn, 62, kColumnWidth, 18));

    auto option = [this](const char *name, const QString &caption, const QString &value, int column,
                         int row) {
        return MakeOption<TkyRadioButton>(
            this, kyRadioButtonGroup1, QString::fromLatin1(name), caption, value,
            QRect(8 + column * kColumnPitch, 90 + row * 20, kColumnWidth, 18));
    };
    kyRadioButton1 = option("kyRadioButton1", u"cégvezető"_s, u"cégvezető"_s, 0, 0);
    kyRadioButton2 = option("kyRadioButton2", u"tag"_s, u"tag"_s, 0, 1);
    kyRadioButton3 = option("kyRadioButton3", u"végelszámoló"_s, u"végelszámoló"_s, 0, 2);
    kyRadioButton4 = option("kyRadioButton4", u"más munkavállaló"_s, u"más munkavállaló"_s, 1, 0);
    kyRadioButton5 = option("kyRadioButton5", u"felügyelőbiztos"_s, u"felügyelőbiztos"_s, 1, 1);
    kyRadioButton6 = option("kyRadioButton6", u"felszámoló"_s, u"felszámoló"_s, 1, 2);
    kyRadioButton7 = option("kyRadioButton7", u"egyéb:"_s, u"egyéb2"_s, 2, 0);
    kyEdit2 = MakeEdit(this, u"kyEdit2"_s, QRect(kLastColumn, 110, kColumnWidth, 18));
    kyEdit1->setMaxLength(NameLength);
    kyEdit2->setMaxLength(NameLength);

    // The element texts pass through these, written as the block builds them.
    kyEdtVezetőTisztségviselő = MakeEdit(this, u"kyEdtVezetőTisztségviselő"_s, {});
    kyEdtTisztségviselő = MakeEdit(this, u"kyEdtTisztségviselő"_s, {});
    for (TkyEdit *hidden : {kyEdtVezetőTisztségviselő, kyEdtTisztségviselő}) {
        hidden->SetTrimXMLText(false);
        hidden->hide();
    }

    FVezető = {
        {kyCheckBox1, kyCheckBox2, kyCheckBox3, kyCheckBox4, kyCheckBox5, kyCheckBox6, kyCheckBox7},
        kyCheckBox8,
        kyEdit1,
        kyEdtVezetőTisztségviselő};
    FTisztségviselő = {{kyRadioButton1, kyRadioButton2, kyRadioButton3, kyRadioButton4,
                        kyRadioButton5, kyRadioButton6},
                       kyRadioButton7,
                       kyEdit2,
                       kyEdtTisztségviselő};

    // The handlers keep pointers to the two members, not copies, so they see a list that
    // RemoveIgazgatóságElnöke has shortened. Name edits write on textChanged, which also fires
    // when code sets the text; FLoading covers that case.
    for (const TChoice *choice : {&FVezető, &FTisztségviselő}) {
        for (TCRBase *control : choice->List)
            control->SetOnClick([this](QObject *) { RunGuarded([this] { WriteChoice(); }); });
        choice->Other->SetOnClick(
            [this, choice](QObject *) { RunGuarded([this, choice] { OtherClick(*choice); }); });
        choice->Other->SetOnCheckChanged([this, choice](QObject *) {
            RunGuarded([this, choice] { OtherCheckChanged(*choice); });
        });
        connect(choice->Name, &QLineEdit::textChanged, this,
                [this] { RunGuarded([this] { WriteChoice(); }); });
    }
    ApplyEnabling();
}

TkyTisztseg::~TkyTisztseg()
{
    // The handlers must not hear of the controls' teardown; a position that left its document
    // took its children along.
    if (FTisztség && NodeHandler() == FTisztség) {
        FTisztség->VezetőTisztségviselő->SetXMLInputControl(nullptr);
        FTisztség->Tisztségviselő->SetXMLInputControl(nullptr);
    }
}

void TkyTisztseg::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    // The guard resets the flag however the function is left. Without the flag, filling the first
    // set would write the half-loaded state back.
    FLoading = true;
    const auto reset = qScopeGuard([this] { FLoading = false; });
    // The old position is touched only while the stripe still reports it as its node, the same
    // test as in the destructor.
    if (FTisztség && NodeHandler() == FTisztség) {
        FTisztség->VezetőTisztségviselő->SetXMLInputControl(nullptr);
        FTisztség->Tisztségviselő->SetXMLInputControl(nullptr);
    }
    TkyStripe::SetNodeHandler(value);
    // Null or another type gives a null position; nothing is then read, and ShowErrors clears both
    // marks.
    FTisztség = dynamic_cast<TTisztség *>(value);
    if (FTisztség) {
        FTisztség->VezetőTisztségviselő->SetXMLInputControl(kyEdtVezetőTisztségviselő);
        FTisztség->Tisztségviselő->SetXMLInputControl(kyEdtTisztségviselő);
        ReadElement(FVezető, FTisztség->VezetőTisztségviselő->NodeText());
        ReadElement(FTisztségviselő, FTisztség->Tisztségviselő->NodeText());
    }
    ApplyEnabling();
    ShowErrors();
}

void TkyTisztseg::RemoveIgazgatóságElnöke()
{
    if (!kyCheckBox7)
        return;
    // The option leaves the list before it is deleted, since reading and writing walk through the
    // list. The null pointer makes a second call do nothing.
    FVezető.List.removeOne(kyCheckBox7);
    delete kyCheckBox7; // leaves the group
    kyCheckBox7 = nullptr;
}

void TkyTisztseg::ReadElement(const TChoice &choice, const QString &text)
{
    // A listed option needs an exact match, so an empty or unknown text leaves the whole list
    // unchecked.
    for (TCRBase *control : choice.List)
        control->SetChecked(control->TxtChecked() == text);
    choice.Other->SetChecked(text.startsWith(OtherPrefix));
    // The stored name is shown whole, however long: the edit's limit is one of typing.
    QString name;
    if (choice.Other->GetChecked()) {
        name = text.mid(OtherPrefix.size());
        // The colon is optional: "egyéb: gondnok" and "egyéb gondnok" both give the name
        // "gondnok".
        if (name.startsWith(u':'))
            name.remove(0, 1);
        name = name.trimmed();
    }
    SetWholeText(choice.Name, name);
    choice.Name->setCursorPosition(0); // from its first letter, as it prints
}

// A checked listed option wins over "egyéb", and the first one found ends the search. With nothing
// checked the value stays empty and clears the hidden edit.
void TkyTisztseg::WriteElement(const TChoice &choice)
{
    QString value;
    bool named = false;
    for (TCRBase *control : choice.List) {
        if (control->GetChecked()) {
            value = control->TxtChecked();
            named = true;
            break;
        }
    }
    // An empty name still gives "egyéb: ", which ReadElement recognises, so the choice survives a
    // reload before it is named.
    if (!named && choice.Other->GetChecked())
        value = OtherPrefix + u": "_s + choice.Name->text().trimmed();
    choice.Hidden->SetText(value);
}

void TkyTisztseg::WriteChoice()
{
    if (FLoading)
        return;
    // Both elements are written whichever set was clicked, as all the options belong to one group.
    // The errors come last because they are asked from the position.
    WriteElement(FVezető);
    WriteElement(FTisztségviselő);
    ShowErrors();
}

void TkyTisztseg::ShowErrors()
{
    // The position is tested first, so an unbound block shows no error. The option must be checked
    // too, which keeps the mark off an edit that is not in use.
    const bool leading =
        FTisztség && kyCheckBox8->GetChecked() && FTisztség->VezetőTisztségOtherError();
    kyEdit1->ShowXMLError(leading, leading ? OtherLeadingMessage : QString());
    const bool officer =
        FTisztség && kyRadioButton7->GetChecked() && FTisztség->TisztségOtherError();
    kyEdit2->ShowXMLError(officer, officer ? OtherOfficerMessage : QString());
}

void TkyTisztseg::ApplyEnabling()
{
    kyEdit1->setEnabled(kyCheckBox8->GetChecked());
    kyEdit2->setEnabled(kyRadioButton7->GetChecked());
}

void TkyTisztseg::OtherClick(const TChoice &choice)
{
    WriteChoice();
    // Focus moves to the name just when it can take typing; clicking the option off leaves the
    // focus alone.
    if (choice.Other->GetChecked() && choice.Name->isEnabled() && choice.Name->isVisible())
        choice.Name->setFocus();
}

void TkyTisztseg::OtherCheckChanged(const TChoice &choice)
{
    // Enabling comes first because the next test reads its result. Emptying a name that had text
    // raises textChanged, so the element is written again unless the block is loading.
    ApplyEnabling();
    if (!choice.Name->isEnabled())
        choice.Name->setText(QString());
}

} // namespace request

#include "moc_kytisztseg.cpp"
