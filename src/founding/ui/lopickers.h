#pragma once

#include "framework/records.h"
#include "request/model/pickerentries.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TkyEditWithList;
class TkyFirmRegNo;
class TkyNodeHandler;

namespace founding {

class TLétesítőOkirat;

// What the two pickers of the founding editor share: the persons already in the document and
// those of the client base, each list sorted with equal lines once; choosing a line in one list
// empties the other (without running its change), shows the choice and enables OK.
class TkyLOPickerBase : public QDialog
{
    Q_OBJECT
public:
    TkyLOPickerBase(TLétesítőOkirat *root, const QString &caption, QWidget *parent = nullptr);

    TLétesítőOkirat *LétesítőOkirat() const { return FLétesítőOkirat; }
    // The lines of the two lists (filled when the picker is shown).
    QStringList DocumentLines() const { return FDocumentEntries.Texts(); }
    QStringList ClientBaseLines() const { return FClientBaseEntries.Texts(); }

    TkyEditWithList *kyewlOkiratSzemelyek; // the document's
    TkyEditWithList *kyewlAdatbazis;       // the client base's
    QPushButton *btnOK;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;
    // Fills both entry lists: the document's from its handlers, the client base's from its
    // elements.
    virtual void FillLists(request::TSortedEntryList &document,
                           request::TSortedEntryList &clientBase) = 0;
    // A line was chosen: node is its handler's element (document) or the client base's element.
    virtual void Choose(const xml::Node &node, bool fromDocument) = 0;
    // The handler of a document element; null for another document's.
    TkyNodeHandler *DocumentHandler(const xml::Node &node) const;

private:
    void ListChanged(TkyEditWithList *list);

    TLétesítőOkirat *FLétesítőOkirat; // not owned
    request::TSortedEntryList FDocumentEntries;
    request::TSortedEntryList FClientBaseEntries;
    bool FFilled = false;
    bool FEmptying = false;
};

// "Természetes személy kiválasztása": the natural persons of the document and of the client base.
class TkyLOTSzemelyPicker : public TkyLOPickerBase
{
    Q_OBJECT
public:
    explicit TkyLOTSzemelyPicker(TLétesítőOkirat *root, QWidget *parent = nullptr);
    // The chosen person (read after OK).
    const TTSzemély &TSzemély() const { return FTSzemély; }

    QLineEdit *ledtNev;
    QPlainTextEdit *memLakcim;

protected:
    void FillLists(request::TSortedEntryList &document,
                   request::TSortedEntryList &clientBase) override;
    void Choose(const xml::Node &node, bool fromDocument) override;

private:
    TTSzemély FTSzemély;
};

// "Nem természetes személy kiválasztása": the firms of the document and of the client base.
class TkyLONTSzemelyPicker : public TkyLOPickerBase
{
    Q_OBJECT
public:
    explicit TkyLONTSzemelyPicker(TLétesítőOkirat *root, QWidget *parent = nullptr);
    const TNTSzemély &NTSzemély() const { return FNTSzemély; }

    QLineEdit *ledtElnevezes;
    QPlainTextEdit *memSzekhely;
    QLabel *lblCjNySzam;
    QLineEdit *edtNySzam;
    TkyFirmRegNo *kyfrnCegjegyzekszam;
    QLineEdit *ledtKepviseletreJogosultNev;
    QPlainTextEdit *memKepviseletreJogosultCim;

protected:
    void FillLists(request::TSortedEntryList &document,
                   request::TSortedEntryList &clientBase) override;
    void Choose(const xml::Node &node, bool fromDocument) override;

private:
    TNTSzemély FNTSzemély;
};

// A client base's "Személymutató" as a person: the trimmed name, and each non-empty "Lakóhely" or
// "KülföldiLakóhely" address.
TTSzemély ClientBasePerson(const xml::Node &személymutató);
// A client base's "CégAzonosító" as a firm; the representative stays empty.
TNTSzemély ClientBaseFirm(const xml::Node &cégAzonosító);

// Runs a picker modally through the shared modal seam with the active window as parent, and
// releases it in every case; without a document root nothing opens. True after OK, with the
// record filled.
bool PickTSzemély(TkyNodeHandler *from, TTSzemély &személy);
bool PickNTSzemély(TkyNodeHandler *from, TNTSzemély &személy);

// The "Név:" and "Elnevezés:" buttons of the stripes: the chosen person (firm) is written into
// element, then each of the stripe's address inputs (anything with UpdateMemo) shows its
// element's address again. Nothing happens without an element or when the picker is cancelled.
template<class Element, class... AddressInputs>
void PickPersonInto(Element *element, AddressInputs *...addresses)
{
    TTSzemély chosen;
    if (!element || !PickTSzemély(element, chosen))
        return;
    element->SetTSzemély(chosen);
    (addresses->UpdateMemo(), ...);
}
template<class Element, class... AddressInputs>
void PickFirmInto(Element *element, AddressInputs *...addresses)
{
    TNTSzemély chosen;
    if (!element || !PickNTSzemély(element, chosen))
        return;
    element->SetNTSzemély(chosen);
    (addresses->UpdateMemo(), ...);
}
// A name-only item takes the chosen person's name.
void PickPersonName(TkyNodeHandler *item);

} // namespace founding
