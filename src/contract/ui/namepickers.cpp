/*
 * Builds the modal name dialogs and decides when OK may be pressed. A choice in a name selector
 * comes back through its after-choice callback, which re-evaluates CanAccept and sets the button.
 * The complex dialog adds a second selector and a role box for a firm's representative. There a
 * choice in the mixed selector first switches and refills that panel and only then updates the
 * button, since CanAccept depends on the panel being enabled.
 */
#include "contract/ui/namepickers.h"

#include "contract/ui/nameselector.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace contract {

TkyNamePickerBase::TkyNamePickerBase(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , pnlTop(new QWidget(this))
    , fmeMixedNameSelector(new TfmeNameSelector(pnlTop))
    , pnlBottom(new QWidget(this))
    , btnOK(new QPushButton(u"OK"_s, pnlBottom))
    , btnCancel(new QPushButton(u"Mégse"_s, pnlBottom))
{
    setWindowTitle(u"Név kiválasztása"_s);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    pnlTop->setObjectName(u"pnlTop"_s);
    fmeMixedNameSelector->setObjectName(u"fmeMixedNameSelector"_s);
    pnlBottom->setObjectName(u"pnlBottom"_s);
    btnOK->setObjectName(u"btnOK"_s);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto *top = new QVBoxLayout(pnlTop);
    top->addWidget(fmeMixedNameSelector);
    auto *bottom = new QHBoxLayout(pnlBottom);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlTop);
    layout->addWidget(pnlBottom);
    // The dialog keeps to its layout's size hint, so it grows by itself when a derived class
    // inserts a panel, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    btnOK->setDefault(true);
    // Disabled by hand at the start; from then on UpdateOKButton sets it.
    btnOK->setEnabled(false);
    btnCancel->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fmeMixedNameSelector->SetAfterItemChosen([this] { UpdateOKButton(); });
    fmeMixedNameSelector->edtSearch->setFocus();
}

void TkyNamePickerBase::UpdateOKButton()
{
    btnOK->setEnabled(CanAccept());
}

bool TkyNamePickerBase::CanAccept() const
{
    // ssSearching is the state that blocks OK: text was typed or names are listed, but nothing is
    // selected.
    const auto status = fmeMixedNameSelector->SearchStatus();
    return status == TfmeNameSelector::ssFoundOnList || status == TfmeNameSelector::ssNewData;
}

void TkyNamePickerBase::InsertPanel(QWidget *panel)
{
    // The constructor installs a QVBoxLayout, which makes the cast valid. Index 0 is pnlTop and 1
    // is pnlBottom, so inserting at 1 pushes the buttons down to 2.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, panel);
}

TkySimpleNamePicker::TkySimpleNamePicker(QWidget *parent)
    : TkyNamePickerBase(parent)
{}

TkyComplexNamePicker::TkyComplexNamePicker(QWidget *parent)
    : TkyNamePickerBase(parent)
    , pnlPersonSelector(new QGroupBox(
          u"A vezető tisztségviselői jogkör gyakorlására jogosult természetes személy"_s, this))
    , cbxDelegatesRole(new QComboBox(pnlPersonSelector))
    , fmePersonNameSelector(new TfmeNameSelector(pnlPersonSelector))
{
    pnlPersonSelector->setObjectName(u"pnlPersonSelector"_s);
    cbxDelegatesRole->setObjectName(u"cbxDelegatesRole"_s);
    fmePersonNameSelector->setObjectName(u"fmePersonNameSelector"_s);
    auto *lblDelegatesRole = new QLabel(u"Tisztség:"_s, pnlPersonSelector);
    lblDelegatesRole->setObjectName(u"lblDelegatesRole"_s);
    // The empty first entry means no role: CanAccept demands an index above 0, and index 1 is the
    // default.
    cbxDelegatesRole->addItems({QString(), u"ügyvezető"_s, u"üzletvezetésre jogosult tag"_s,
                                u"vezérigazgató"_s, u"igazgató elnök"_s, u"igazgatósági tag"_s,
                                u"igazgatótanácsi tag"_s, u"intézőbizottsági tag"_s, u"egyéb"_s});
    cbxDelegatesRole->setCurrentIndex(1);
    auto *role = new QHBoxLayout;
    role->addWidget(lblDelegatesRole);
    role->addWidget(cbxDelegatesRole, 1);
    auto *panel = new QVBoxLayout(pnlPersonSelector);
    panel->addLayout(role);
    panel->addWidget(fmePersonNameSelector);
    InsertPanel(pnlPersonSelector);

    // MixedNameChosen ends with UpdateOKButton, so the button still follows this selector as in
    // the base dialog.
    fmeMixedNameSelector->SetAfterItemChosen([this] { MixedNameChosen(); });
    fmePersonNameSelector->SetAfterItemChosen([this] { UpdateOKButton(); });
    connect(cbxDelegatesRole, &QComboBox::currentIndexChanged, this, [this] { UpdateOKButton(); });
    // No name is selected yet, so this starts the dialog with the panel disabled.
    UpdatePersonPanel();
}

bool TkyComplexNamePicker::CanAccept() const
{
    // Without a firm the representative does not count. This includes a newly typed name, whose
    // type is lpntUnknown because no list row is selected.
    if (!pnlPersonSelector->isEnabled())
        return TkyNamePickerBase::CanAccept();
    const auto status = fmePersonNameSelector->SearchStatus();
    return TkyNamePickerBase::CanAccept() &&
           (status == TfmeNameSelector::ssFoundOnList || status == TfmeNameSelector::ssNewData) &&
           cbxDelegatesRole->currentIndex() > 0;
}

void TkyComplexNamePicker::UpdatePersonPanel()
{
    // Must be read before setEnabled, as the reset below is meant only for the step from enabled
    // to disabled.
    const bool wasEnabled = pnlPersonSelector->isEnabled();
    const bool firm = fmeMixedNameSelector->GetSelectedType() == lpntFirm;
    pnlPersonSelector->setEnabled(firm);
    if (wasEnabled && !firm) {
        fmePersonNameSelector->Reset();
        cbxDelegatesRole->setCurrentIndex(1);
    }
}

void TkyComplexNamePicker::MixedNameChosen()
{
    UpdatePersonPanel();
    if (pnlPersonSelector->isEnabled()) {
        const QString recommended = fmeMixedNameSelector->GetSelectedRecommendedPerson();
        // Refilters with an empty search, so that the recommended person cannot be hidden by what
        // was typed earlier. It also drops a representative picked for the previous firm.
        fmePersonNameSelector->Reset();
        if (!recommended.isEmpty())
            fmePersonNameSelector->SelectName(recommended);
        // Reset and SelectName leave the status alone, so it is recomputed here. If the
        // recommended name is not among the listed ones, nothing is selected and OK stays disabled
        // until the user picks someone.
        fmePersonNameSelector->UpdateSearchStatus();
        cbxDelegatesRole->setCurrentIndex(1);
    }
    UpdateOKButton();
}

QString TkyComplexNamePicker::ResultText() const
{
    if (!pnlPersonSelector->isEnabled())
        return fmeMixedNameSelector->SelectedName();
    // With the default role the result reads "<firm> ügyvezető képviseletében <person>". The text
    // is only complete once CanAccept holds, because an unselected person gives an empty name.
    return fmeMixedNameSelector->SelectedName() + u" "_s + cbxDelegatesRole->currentText() +
           u" képviseletében "_s + fmePersonNameSelector->SelectedName();
}

} // namespace contract

#include "moc_namepickers.cpp"
