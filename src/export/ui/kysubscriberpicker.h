#pragma once

#include "export/placeholders.h"

#include "request/model/pickerentries.h"

#include "framework/xml/dom.h"

#include <QDialog>

#include <memory>

class IRTFDocumentSink;
class QPushButton;
class TkyEdit;
class TkyEditWithList;
class TkyLabel;

namespace request {
class TkyTermSzemelyX;
}

// Chooses the representative whose signature sample is written and asks for the three data
// the request does not hold: the identity-card number, the nationality and the address-card
// number. The chosen person is shown read-only. It fills itself when shown and, closed with OK,
// writes the sample, saves and opens it.
class TkySubscriberPicker : public QDialog
{
    Q_OBJECT
public:
    explicit TkySubscriberPicker(QWidget *parent = nullptr);
    ~TkySubscriberPicker() override;

    // The request's DOM (not owned, read only).
    xml::Document *XML() const { return FXML; }
    void SetXML(xml::Document *document) { FXML = document; }
    void SetSink(IRTFDocumentSink *sink);
    TLawyer Lawyer;

    virtual void RefillPersonList();
    // Shows the person of a TermészetesSzemély element.
    virtual void FillFieldsFromXMLNode(const xml::Node &person);
    // The three checks in order, each with its error message; OK closes the dialog.
    void Button1Click();
    // The signatory record the document is written for, from the shown and typed values.
    TProcurator BuildProcurator() const;

    QString sTisztségMegnevezése;
    // Which of the person's two residences goes into the document.
    request::TAddressTypes FAddressToUse = request::atHungarian;

    TkyEditWithList *kyEditWithList1 = nullptr; // the persons; owned by the dialog like all
    request::TkyTermSzemelyX *kyTermSzemelyX1 = nullptr;
    TkyEdit *kyEdit1 = nullptr;   // identity card, upper case
    TkyEdit *kyEdit2 = nullptr;   // nationality, lower case
    TkyEdit *kyEdit3 = nullptr;   // address card, upper case
    TkyLabel *kyLabel5 = nullptr; // the office
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void kyEditWithListChange();

    xml::Document *FXML = nullptr;
    QList<xml::Node> FPersons; // by line of kyEditWithList1
    std::unique_ptr<IRTFDocumentSink> FOwnSink;
    IRTFDocumentSink *FSink = nullptr;
};

// The office shown for a representative's TermészetesSzemély element: "cégvezető" or
// "végelszámoló" as the office holder, else the executive office when there is no office holder;
// "" otherwise (written in by hand in the document).
QString GetOfficeName(const xml::Node &person);
