#pragma once

#include "founding/model/loparentednodehandler.h"
#include "framework/recordhandlers.h"
#include "framework/records.h"

#include <QStringList>

namespace founding {

// Free text: allowed characters only, at most MaxLength characters (0: no limit).
class TCJSzovegCJSzöveg : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value; }

protected:
    void DoQueryState() override;

private:
    int FMaxLength = 0;
};

// A registration number, at most 50 characters.
class TNYSZNyilvántartásiSzám : public TCJSzovegCJSzöveg
{
public:
    TNYSZNyilvántartásiSzám(IkyXMLHandlerComponent *parentHandler, const QString &nodeName,
                            int &position);
};

// A date "yyyy-MM-dd".
class TLOXMLDate : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// A month and day "--MM-DD"; the 29th of February passes with a warning.
class TLOXMLGMonthDay : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    bool GetMonthDay(int &month, int &day) const;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

class TLOXMLDecimal : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// 0 to 100, at most four digits of which at most two after the point.
class TPercent : public TLOXMLDecimal
{
public:
    using TLOXMLDecimal::TLOXMLDecimal;

protected:
    void DoQueryState() override;
};

class TLOXMLPositiveInteger : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

class TLOXMLNonNegativeInteger : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// "true" or "false"; "1" and "0" are read as such, anything else makes the file damaged.
class TLOXMLBoolean : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    // Write the DOM directly: no change report, no control refresh; the state is invalidated.
    void SetTrue();
    void SetFalse();
    bool IsTrue() const;
    bool IsFalse() const;

protected:
    void Build() override;
};

// A flag that is either absent (empty) or "true"; "1" is read as "true".
class TTrueBoolean : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void SetTrue();
    bool IsTrue() const;

protected:
    void Build() override;
};

// Two capital letters.
class TOrszagOrszág : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

class TCGJSZCégjegyzékszám : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
};

// Three capital letters; a code that ISO 4217 does not list is a warning.
class TPNPénznem : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// A text element whose value is one of a fixed set.
class TLOClosedList : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    virtual QStringList Values() const = 0;

protected:
    void DoQueryState() override;
};

class TKözleményHelye : public TLOClosedList
{
public:
    using TLOClosedList::TLOClosedList;
    QStringList Values() const override;
};

class TMegbízatásTípusa : public TLOClosedList
{
public:
    using TLOClosedList::TLOClosedList;
    QStringList Values() const override;
    bool IsMegbízásiJogviszony() const;
    bool IsMunkaviszony() const;
};

class TKépviseletiJog : public TLOClosedList
{
public:
    using TLOClosedList::TLOClosedList;
    QStringList Values() const override;
    bool IsÖnálló() const;
    bool IsEgyüttes() const;
};

class TBefizetésHelye : public TLOClosedList
{
public:
    using TLOClosedList::TLOClosedList;
    QStringList Values() const override;
};

class TRészvényElőállítása : public TLOClosedList
{
public:
    using TLOClosedList::TLOClosedList;
    QStringList Values() const override;
};

class TMegismételtTaggyűlésNapja : public TLOClosedList
{
public:
    using TLOClosedList::TLOClosedList;
    QStringList Values() const override;
};

class TMegismételtKözgyűlésNapja : public TLOClosedList
{
public:
    using TLOClosedList::TLOClosedList;
    QStringList Values() const override;
};

// The structured address: the country code and ten texts; only the settlement is mandatory.
class TTCTagoltCím : public TLOParentedNodeHandler, public ICím
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    void GetCím(TCím &cím) override;
    void SetCím(const TCím &cím) override;
    // Empties all eleven parts; true when any of them held something.
    bool Clear() override;

    TOrszagOrszág *Ország = nullptr; // the parts are owned by the document
    TCJSzovegCJSzöveg *Irsz = nullptr;
    TCJSzovegCJSzöveg *Hely = nullptr;
    TCJSzovegCJSzöveg *Kerület = nullptr; // element "Ker"
    TCJSzovegCJSzöveg *Terület = nullptr;
    TCJSzovegCJSzöveg *Jelleg = nullptr;
    TCJSzovegCJSzöveg *Hsz = nullptr;
    TCJSzovegCJSzöveg *Épület = nullptr;
    TCJSzovegCJSzöveg *Lépcsőház = nullptr;
    TCJSzovegCJSzöveg *Szint = nullptr;
    TCJSzovegCJSzöveg *Ajtó = nullptr;

protected:
    void CreateChildNodes() override;

private:
    QList<TLOParentedNodeHandler *> Parts() const;
};

// An address element that wraps one structured address. Its mandatory message is the inner
// address's, so that the message a parent gives is the one shown when the settlement is missing.
class TTagoltCím : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    QString GetMandatoryMessage() const override;
    void SetMandatoryMessage(const QString &value) override;

    TTCTagoltCím *TagoltCím = nullptr;

protected:
    void CreateChildNodes() override;
};

// Writes a text element through its handler, so that the control and the state follow.
using ::WriteText;

} // namespace founding
