/*
 * Shows whether a signing certificate is attached to the bound element, and lets the user attach
 * one from a file or remove it. The element's text is the lasting state: binding derives the row's
 * look from whether it is empty, and the two buttons write the text first and then update the
 * look. The enabled button, the label's text and the flag change together in one method. The file
 * dialog is a replaceable function shared by all blocks of this type.
 */
#include "request/blocks/kydigitalsigningcertificate.h"

#include "framework/controls/filedialogrun.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"
#include "framework/controls/textmeasure.h"
#include "framework/kynodehandler.h"
#include "framework/usermessages.h"
#include "request/model/signingcertificate.h"

#include <QFileDialog>
#include <QPushButton>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int kCertificateRowHeight = 24;
constexpr int kCertificateLineHeight = 16;

const QString NoCertificateText = u"nincs"_s;
const QString CertificateText = u"a nyomtatvány elektronikus aláíró tanúsítványt tartalmaz"_s;

QString AskCertificateFile(QWidget *parent)
{
    QFileDialog dialog(parent, u"Tanúsítvány hozzáadása"_s);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The extensions stand in both cases because name filters can be case-sensitive, depending on
    // the platform.
    dialog.setNameFilter(u"Tanúsítványok (*.cer *.crt *.pem *.CER *.CRT *.PEM)"_s);
    return ::RunFileDialog(dialog, fdkTanúsítvány);
}

// One instance for the whole program, created on first use. While it is empty, Button1Click falls
// back to AskCertificateFile.
TCertificateFileDialog &CurrentDialog()
{
    static TCertificateFileDialog dialog;
    return dialog;
}

} // namespace

TkyDigitalSigningCertificate::TkyDigitalSigningCertificate(QWidget *parent)
    : TkyStripe(parent)
    , Label1(new TkyLabel(u"Aláíró tanúsítvány:"_s, this))
    , kyLblCertificate(new TkyLabel(this))
    , Button1(new QPushButton(u"+"_s, this))
    , Button2(new QPushButton(u"−"_s, this))
{
    setObjectName(u"kyDigitalSigningCertificate"_s);
    kyLblCertificate->setObjectName(u"kyLblCertificate"_s);
    Button1->setObjectName(u"Button1"_s);
    Button2->setObjectName(u"Button2"_s);
    Button1->setToolTip(u"Tanúsítvány hozzáadása"_s);
    Button2->setToolTip(u"Tanúsítvány eltávolítása"_s);
    resize(640, kCertificateRowHeight);
    // The caption takes its whole width; the certificate's name fills the row up to the buttons,
    // which stand at the right edge.
    Label1->setGeometry(8, 4, textmeasure::Width(Label1->font(), Label1->text()) + 4,
                        kCertificateLineHeight);
    // right() is the last pixel inside the caption, hence the + 1 before the gap of 4. The width
    // of 0 is provisional; SetBlockWidth sets the real one.
    kyLblCertificate->setGeometry(Label1->geometry().right() + 1 + 4, 4, 0, kCertificateLineHeight);
    for (QPushButton *button : {Button1, Button2})
        button->setGeometry(0, 1, 22, 22);
    SetBlockWidth(width());
    setTabOrder(Button1, Button2);
    // Called directly because ShowState would see no change from the flag's initial false and
    // leave the label without text and both buttons enabled.
    ApplyState(false);
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { Button2Click(); }); });
}

TCertificateFileDialog TkyDigitalSigningCertificate::SetOpenDialog(TCertificateFileDialog dialog)
{
    return std::exchange(CurrentDialog(), std::move(dialog));
}

void TkyDigitalSigningCertificate::SetBlockWidth(int width)
{
    // Placed from the right edge inwards: at width 640 with buttons 22 wide, Button2 lands at 614
    // and Button1 at 588, so the label's room ends at 584. Button2 has to move first, as Button1
    // is placed from it.
    Button2->move(width - 4 - Button2->width(), Button2->y());
    Button1->move(Button2->x() - 4 - Button1->width(), Button1->y());
    // The longer of the two texts wraps where the row is too narrow for it, and the row keeps the
    // height of its lines whichever text it shows: it is read whole on the screen and on paper,
    // and the page does not move when a certificate is added or removed.
    const QRect room(kyLblCertificate->x(), kyLblCertificate->y(),
                     std::max(1, Button1->x() - 4 - kyLblCertificate->x()), kCertificateLineHeight);
    // Measures the longer text even while the shorter one shows. The lower bound of 1 on the
    // room's width keeps the rectangle valid in a row too narrow for the label.
    const int lines = textmeasure::ScreenAndPaperRect(kyLblCertificate->font(), room,
                                                      Qt::TextWordWrap, CertificateText)
                          .height();
    kyLblCertificate->setWordWrap(true);
    kyLblCertificate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kyLblCertificate->setGeometry(room.x(), room.y(), room.width(),
                                  std::max(kCertificateLineHeight, lines));
    // One line of 16 starting at y 4 has its bottom at 19, and 19 + 1 + 4 gives the usual 24. A
    // label 32 high makes the row 40.
    resize(width, std::max(kCertificateRowHeight, kyLblCertificate->geometry().bottom() + 1 + 4));
}

void TkyDigitalSigningCertificate::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyStripe::SetNodeHandler(value);
    // A null handler leaves the row showing its last state, as there is no text to read.
    if (value)
        ShowState(!value->NodeText().isEmpty());
}

void TkyDigitalSigningCertificate::Button1Click()
{
    const TCertificateFileDialog &dialog = CurrentDialog();
    const QString path = dialog ? dialog(this) : AskCertificateFile(this);
    if (path.isEmpty())
        return;
    const std::optional<QString> certificate = ReadCertificateFile(path);
    // Leaves before the handler is touched, so an unusable file does not overwrite the element's
    // text.
    if (!certificate) {
        ShowNotASigningCertificate();
        return;
    }
    if (IkyXMLHandlerComponent *handler = NodeHandler())
        handler->SetXMLNodeText(*certificate);
    // ShowState must come before the focus change: it enables Button2, and a disabled widget
    // cannot take the focus. It also disables Button1, which was just clicked.
    ShowState(true);
    Button2->setFocus();
}

void TkyDigitalSigningCertificate::Button2Click()
{
    // An empty text is what SetNodeHandler reads as no certificate, so the removal still holds
    // when the element is bound again.
    if (IkyXMLHandlerComponent *handler = NodeHandler())
        handler->SetXMLNodeText(QString());
    ShowState(false);
    Button1->setFocus();
}

void TkyDigitalSigningCertificate::ShowState(bool hasCertificate)
{
    if (hasCertificate != FHasCertificate)
        ApplyState(hasCertificate);
}

void TkyDigitalSigningCertificate::ApplyState(bool hasCertificate)
{
    Button1->setEnabled(!hasCertificate);
    Button2->setEnabled(hasCertificate);
    kyLblCertificate->setText(hasCertificate ? CertificateText : NoCertificateText);
    FHasCertificate = hasCertificate;
}

} // namespace request

#include "moc_kydigitalsigningcertificate.cpp"
