/*
 * Builds the Zrt's chapter on the Közgyűlés: seven points, most of them a sentence whose middle is
 * a choice between options. The constructor lays the points out downwards, binds the controls to
 * TKözgyűlés and then adds rules that keep the month count and the address in step with the
 * options beside them. FAssigning silences those rules while the element's values are being
 * written into the controls and during destruction. The frames around two of the options are
 * redrawn from the options' state by ShowMarks.
 */
#include "contract/ui/sections/kozgyules.h"

#include "framework/controls/kychecktext.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"

#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// Point numbers take the first 46 pixels; the sentences start at 50 and run 600 wide.
constexpr int kKozgyulesPoint = 50;
constexpr int kKozgyulesWidth = 600;

// The frame around an option, shown while the option is chosen.
kyShape *MarkAround(QWidget *frame, const QWidget *option, const char *name)
{
    auto *shape = new kyShape(frame);
    shape->setObjectName(QString::fromLatin1(name));
    shape->SetPen(QPen(Qt::darkGray));
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Two pixels larger on each side: an option 200 by 20 gets a frame of 204 by 24. The geometry
    // is read once, so the option has to be in its final place.
    shape->setGeometry(option->geometry().adjusted(-2, -2, 2, 2));
    shape->hide();
    return shape;
}

} // namespace

TkySZM_kozgyules_zrt::TkySZM_kozgyules_zrt(QWidget *parent)
    : TkySZMFrame<TKözgyűlés>(parent)
{
    int y = 0;
    // Starts a point: its number, and the opening of its sentence beside it. Afterwards y is the
    // top of the options.
    const auto point = [this, &y](const QString &number, const QString &text) {
        MightBreakBefore(DeedLabel(this, number, 0, y, kKozgyulesPoint - 4));
        y = DeedLabel(this, text, kKozgyulesPoint, y, kKozgyulesWidth)->geometry().bottom() + 3;
    };
    // Ends the sentence after the options, with a wider gap than point leaves, to set off the next
    // point.
    const auto closing = [this, &y](const QString &text) {
        y = DeedLabel(this, text, kKozgyulesPoint, y, kKozgyulesWidth)->geometry().bottom() + 8;
    };

    point(u"10.1."_s, u"A közgyűlést"_s);
    kyCheckTextGroup1 = OptionGroup(this,
                                    {{u"vezérigazgató/"_s, u"a vezérigazgató"_s, "kyCheckText1"},
                                     {u"igazgatóság"_s, u"az igazgatóság"_s, "kyCheckText2"}},
                                    kKozgyulesPoint, y, kKozgyulesWidth, "kyCheckTextGroup1");
    closing(u"hívja össze."_s);

    point(u"10.2."_s, u"A közgyűlést"_s);
    kyNumEdit1 = new TkyNumEdit(this);
    kyNumEdit1->setObjectName(u"kyNumEdit1"_s);
    // The edit stands on the line of the first option, which continues its sentence. It covers x
    // 70 to 109, and the options start at 116.
    kyNumEdit1->setGeometry(kKozgyulesPoint + 20, y, 40, 22);
    // Two characters at most, so the count stays below 100.
    kyNumEdit1->setMaxLength(2);
    const int optionsTop = y;
    kyCheckTextGroup2 =
        OptionGroup(this,
                    {{u"hónapi gyakorisággal"_s, u"hónapi gyakorisággal"_s, "kyCheckText11"},
                     {u"legalább egyszer"_s, u"legalább egyszer"_s, "kyCheckText2b"}},
                    kKozgyulesPoint + 66, y, kKozgyulesWidth - 66, "kyCheckTextGroup2");
    // Looked up by the object names given in the list above. The names have to stay the same in
    // both places, since the pointers are used below without a null check.
    kyCheckText11 = findChild<TkyCheckText *>(u"kyCheckText11"_s);
    kyCheckText2b = findChild<TkyCheckText *>(u"kyCheckText2b"_s);
    kyCheckTextGroup2->SetTxtUnchecked(u"megadott gyakorisággal"_s);
    kyShape1 = MarkAround(this, kyCheckText11, "kyShape1");
    Q_UNUSED(optionsTop);
    closing(u"kell összehívni, de évente legalább egyszer össze kell hívni."_s);

    point(u"10.3."_s, u"A közgyűlést a társaság"_s);
    kyCheckTextGroup3 = OptionGroup(
        this,
        {{u"székhelyére vagy telephelyére."_s, u"székhelyére vagy telephelyére"_s, "kyCheckText3a"},
         {u"címre."_s, u"címre."_s, "kyCheckText12"}},
        kKozgyulesPoint, y, kKozgyulesWidth, "kyCheckTextGroup3");
    // As with the pair above, these names have to match the option list.
    kyCheckText3a = findChild<TkyCheckText *>(u"kyCheckText3a"_s);
    kyCheckText12 = findChild<TkyCheckText *>(u"kyCheckText12"_s);
    kyCheckTextGroup3->SetTxtUnchecked(u"megadott címre"_s);
    kyShape2 = MarkAround(this, kyCheckText12, "kyShape2");
    kySZM_Address_field1 = new TkySZM_Address_field(this);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    // The address line sits below both options and is always there, whichever is chosen.
    kySZM_Address_field1->setGeometry(kKozgyulesPoint, y, kKozgyulesWidth, 27);
    y = kySZM_Address_field1->geometry().bottom() + 3;
    closing(u"hívja össze."_s);

    point(u"10.4."_s, u"A közgyűlésre szóló meghívót"_s);
    kyCheckTextGroup4 =
        OptionGroup(this,
                    {{u"postai úton"_s, u"postai úton"_s, "kyCheckText4a"},
                     {u"elektronikus úton"_s, u"elektronikus úton"_s, "kyCheckText4b"}},
                    kKozgyulesPoint, y, kKozgyulesWidth, "kyCheckTextGroup4");
    closing(u"kell a részvényeseknek megküldeni."_s);

    point(u"10.5."_s, u"A közgyűlés"_s);
    kyCheckTextGroup5 = OptionGroup(
        this,
        {{u"ülés tartásával"_s, u"ülés tartásával"_s, "kyCheckText5a"},
         {u"írásbeli döntéshozatallal"_s, u"írásbeli döntéshozatallal"_s, "kyCheckText5b"}},
        kKozgyulesPoint, y, kKozgyulesWidth, "kyCheckTextGroup5");
    closing(u"hozza meg határozatait."_s);

    point(u"10.6."_s, u"A határozatképtelenség miatt megismételt közgyűlés"_s);
    // Each option shows and passes on the same text, so it is written once here and used twice.
    const QString repeated[] = {
        u"a közgyűlés napjára is összehívható."_s,
        u"az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze."_s,
        u"az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra "
        u"hívható össze."_s};
    kyCheckTextGroup6 = OptionGroup(this,
                                    {{repeated[0], repeated[0], "kyCheckText6a"},
                                     {repeated[1], repeated[1], "kyCheckText6b"},
                                     {repeated[2], repeated[2], "kyCheckText6c"}},
                                    kKozgyulesPoint, y, kKozgyulesWidth, "kyCheckTextGroup6");
    // No closing text here: the options themselves end the sentence.
    y += 6;
    // A fixed statement without a control, so nothing is bound for it.
    point(u"10.7."_s, u"A közgyűlés hatáskörébe tartozó kérdésekben a Polgári Törvénykönyvről "
                      u"szóló 2013. évi V. törvény rendelkezései szerint kell eljárni."_s);
    resize(kKozgyulesPoint + kKozgyulesWidth + 10, y + 6);

    Bind(kyCheckTextGroup1, [](TKözgyűlés *k) { return k->KözgyűléstÖsszehívja->Érték; });
    Bind(kyCheckTextGroup2, [](TKözgyűlés *k) { return k->KözgyűlésPeriódus->Érték; });
    // The month count is stored beside the choice in KözgyűlésPeriódus; the address below is
    // paired with its choice in KözgyűlésHelyszíne in the same way.
    Bind(kyNumEdit1, [](TKözgyűlés *k) { return k->KözgyűlésPeriódus->Hónapok; });
    Bind(kyCheckTextGroup3, [](TKözgyűlés *k) { return k->KözgyűlésHelyszíne->Érték; });
    BindAddress(kySZM_Address_field1,
                [](TKözgyűlés *k) { return k->KözgyűlésHelyszíne->TagoltCím; });
    Bind(kyCheckTextGroup4, [](TKözgyűlés *k) { return k->MeghívásMódja->Érték; });
    Bind(kyCheckTextGroup5, [](TKözgyűlés *k) { return k->HatározatMódja->Érték; });
    Bind(kyCheckTextGroup6, [](TKözgyűlés *k) { return k->Megismételt; });

    // The rules between the controls act on the user's changes only.
    connect(kyNumEdit1, &QLineEdit::textEdited, this, [this](const QString &text) {
        // textEdited is sent for typing but not for text set by code, so clearing the edit below
        // does not come back here. Typing 3 chooses the monthly option; deleting the number leaves
        // the choice as it is.
        if (!FAssigning && !text.trimmed().isEmpty() && !kyCheckText11->Checked())
            kyCheckText11->SetChecked(true);
    });
    kyCheckText2b->SetOnClick([this](QObject *) {
        // Once a year needs no month count, so choosing it empties the edit. A click that leaves
        // the option unchecked changes nothing.
        if (!FAssigning && kyCheckText2b->Checked())
            kyNumEdit1->SetText({});
    });
    kyCheckText3a->SetOnClick([this](QObject *) {
        // The address is only dropped when the option ends up chosen; unchecking it keeps what was
        // typed.
        if (FAssigning || !kyCheckText3a->Checked())
            return;
        // Cleared through the handlers; the emptied line unchecks nothing.
        kySZM_Address_field1->Clear();
        kySZM_Address_field1->UpdateSZM_Address();
    });
    connect(kySZM_Address_field1->kyMemo1, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike textEdited, textChanged is sent for changes made by code as well. The test for
        // empty text is therefore needed: without it, the clearing done by kyCheckText3a's own
        // click would uncheck it at once. Typing an address takes back the choice of the seat or
        // site but does not itself check kyCheckText12.
        if (!FAssigning && kyCheckText3a->Checked() &&
            !kySZM_Address_field1->kyMemo1->toPlainText().trimmed().isEmpty())
            kyCheckText3a->SetChecked(false);
    });
    // Both options of each pair report, and ShowMarks works out both frames whichever one changed.
    for (TkyCheckText *option : {kyCheckText11, kyCheckText2b, kyCheckText3a, kyCheckText12})
        option->SetOnCheckChanged([this](QObject *) { ShowMarks(); });
}

// Unbinding happens here, while this class's members and the handlers that use them still exist,
// and not later in a base destructor.
TkySZM_kozgyules_zrt::~TkySZM_kozgyules_zrt()
{
    FAssigning = true; // no rule acts on what unbinding does to the controls
    Bindings().UnbindAll();
}

void TkySZM_kozgyules_zrt::AssignControls()
{
    // Loading an element changes texts and options one after another. Without the flag, a stored
    // address arriving while kyCheckText3a is checked would uncheck it and so alter the user's
    // data.
    FAssigning = true;
    TkySZMFrame<TKözgyűlés>::AssignControls();
    FAssigning = false;
    // Called after loading so that the frames match the new element even if no option changed its
    // state.
    ShowMarks();
}

// Reads the current state of both options, so it can be called at any time and any number of
// times.
void TkySZM_kozgyules_zrt::ShowMarks()
{
    kyShape1->setVisible(kyCheckText11->Checked());
    kyShape2->setVisible(kyCheckText12->Checked());
}

} // namespace contract

#include "moc_kozgyules.cpp"
