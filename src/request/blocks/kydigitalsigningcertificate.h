#pragma once

#include "framework/paper/kystripe.h"

#include <QString>

#include <functional>

class QPushButton;
class TkyLabel;

namespace request {

// Asks the user for a certificate file to read; an empty path means the user cancelled.
using TCertificateFileDialog = std::function<QString(QWidget *parent)>;

// The signer's certificate of a representative: a one-line stripe bound to the person's
// AláíróTanúsítvány element. It shows whether a certificate is attached, reads one from a PEM
// file into the element (Button1) and removes it (Button2).
class TkyDigitalSigningCertificate : public TkyStripe
{
    Q_OBJECT
public:
    explicit TkyDigitalSigningCertificate(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override
    {
        return StripeClass<TkyDigitalSigningCertificate>();
    }

    // Binds the AláíróTanúsítvány element; a non-empty text is an attached certificate.
    void SetNodeHandler(IkyXMLHandlerComponent *value) override;

    // The open dialog every block runs. The program's asks with a file dialog; tests install their
    // own. An empty dialog puts the program's back. Returns the dialog it replaces.
    static TCertificateFileDialog SetOpenDialog(TCertificateFileDialog dialog);

    bool HasCertificate() const { return FHasCertificate; }

    // Lays the row out across width pixels: the buttons at its right edge, the certificate's name
    // filling the row up to them.
    void SetBlockWidth(int width);

    TkyLabel *Label1;
    TkyLabel *kyLblCertificate;
    QPushButton *Button1; // add
    QPushButton *Button2; // remove

private:
    void Button1Click();
    void Button2Click();
    void ShowState(bool hasCertificate);
    void ApplyState(bool hasCertificate);

    bool FHasCertificate = false;
};

} // namespace request
