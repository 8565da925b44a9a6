/*
 * Declares the handler classes that give typed access to a founding document: the root, the nine
 * document types and the form-filler block. The type classes share their closing fields through
 * TLODocumentType and declare the rest themselves, so a chapter of the same name can have another
 * class in another type. The pointer fields are null until they are filled by CreateChildNodes or
 * by the root's Build, and these classes do not delete them. The root sets at most one of its nine
 * type fields, and code that does not depend on the type can go through TypeElement().
 */
#pragma once

#include "founding/model/gyules.h"
#include "founding/model/toke.h"
#include "founding/model/ugyvezetes.h"

#include "framework/kytypes.h"
#include "framework/rovat.h"

#include <memory>

class TkyDocument;

namespace founding {

// The founding-document schema: namespace and schema file.
QString LONamespace();
QString LOSchemaLocation();
QString LORootElementName(); // "LétesítőOkirat"
// The type element's name of a document type ("" for tlotUnknown).
QString LOTypeElementName(TLOType type);

// The form-filler data, always written.
class TNyomtatványkitöltőAdatok : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    TCJSzovegCJSzöveg *CégMegnevezése = nullptr;
    TCJSzovegCJSzöveg *AlkalmazásNeve = nullptr;
    TCJSzovegCJSzöveg *AlkalmazásVerziója = nullptr;
    // The plain base class makes no children, so Build accepts text in this element and refuses
    // child elements. The same holds for Ellenjegyzés in TLODocumentType.
    TLOParentedNodeHandler *XmlGenerálásIdőpontja = nullptr;

protected:
    // Also marks the four children as must-keep, so a child added here has to be added to that
    // loop too.
    void CreateChildNodes() override;
};

// ---- the nine document types --------------------------------------------------------------------

// The common base of the nine document types: the closing chapters every type ends with.
class TLODocumentType : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    // KözleményHelye is missing from these shared fields because three of the types do not have
    // it; the other six declare it themselves.
    TFelügyelőBizottság *FelügyelőBizottság = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TKelt *Kelt = nullptr;
    TLOParentedNodeHandler *Ellenjegyzés = nullptr;

protected:
    // Creates FelügyelőBizottság, Könyvvizsgáló, the type's KözleményHelye where it has one, Kelt
    // and Ellenjegyzés, in this order, at the running child position.
    template<class Type>
    void CreateClosingChapters(Type &type);
};

// The one type with two member chapters. Like TKKTTársaságiSzerződés, it has no NyereségFelosztás.
class TBtTársaságiSzerződés : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TBTTagok *Beltagok = nullptr;
    TBTTagok *Kültagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TVagyon *Vagyon = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    // Set even when the file has no such element, as the chapter is then created; being optional
    // does not mean a null pointer here.
    TMegbízatás *ÜgyvezetésKépviselet = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

// Two fields are spelled differently from their elements, as noted beside them. Code that searches
// the XML or M() by name needs the element's spelling.
class TKftTársaságiSzerződés : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TKFTTagok *Tagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TTörzsTőke *TörzsTőke = nullptr; // "Törzstőke"
    TPótbefizetés *Pótbefizetés = nullptr;
    TKözösÜzletrész *KözösÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    TTaggyűlés *Taggyűlés = nullptr; // "TagGyűlés"
    TKFTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    // The Kft and Zrt types, with one owner or several, use this class; the other five types use
    // TCégvezetők under the same element name.
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

// Set against TKftTársaságiSzerződés, a single Alapító replaces Tagok, and there is no
// Pótbefizetés, KözösÜzletrész, ÜzletrészÁtruházás or Taggyűlés.
class TEgyszemélyesKftAlapítóOkirat : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TEKFTTag *Alapító = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TTörzsTőke *TörzsTőke = nullptr; // "Törzstőke"
    // The element name is that of the Kft type's chapter but the class is another, so code written
    // for TNyereségFelosztás does not take this field unchanged.
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TKFTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

// Has AlapTőke and Részvény where the Kft type has TörzsTőke, and RészvényÁtruházás and Közgyűlés
// in place of ÜzletrészÁtruházás and Taggyűlés.
class TZrtAlapszabály : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TZRTTagok *Részvényesek = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TAlapTőke *AlapTőke = nullptr;
    TRészvény *Részvény = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TRészvényÁtruházás *RészvényÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    TKözgyűlés *Közgyűlés = nullptr;
    TZRTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

// Részvényes, AlapTőke and Részvény have classes of their own here, while ÜgyvezetésKépviselet
// shares TZRTÜgyvezetés with TZrtAlapszabály. There is no Pótbefizetés, RészvényÁtruházás or
// Közgyűlés.
class TEgyszemélyesZrtAlapszabály : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TEZRTTag *Részvényes = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TEZRTAlapTőke *AlapTőke = nullptr;
    TEZRTRészvény *Részvény = nullptr;
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TZRTÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetőkKépviseletiJogMegadható *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

// Has the fields of TBtTársaságiSzerződés, except that one Tagok of class TKKTTagok stands for
// Beltagok and Kültagok.
class TKKTTársaságiSzerződés : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TKKTTagok *Tagok = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TVagyon *Vagyon = nullptr;
    TPótbefizetés *Pótbefizetés = nullptr;
    TTagokGyűlése *TagokGyűlése = nullptr;
    TMegbízatás *ÜgyvezetésKépviselet = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKözleményHelye *KözleményHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

// Declares no KözleményHelye, and this alone makes CreateClosingChapters leave the chapter out;
// adding the field would add a mandatory chapter. The two types below work the same way.
class TEgyéniCégAlapítóOkirat : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TECTag *Tag = nullptr;
    TTevékenységiKörök *TevékenységiKörök = nullptr;
    TMűködésIdőtartama *MűködésIdőtartama = nullptr;
    TECTőke *Tőke = nullptr;
    TECNyereségFelosztás *NyereségFelosztás = nullptr;
    TECÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;

protected:
    void CreateChildNodes() override;
};

// One Főtevékenység stands in place of TevékenységiKörök, and there is no MűködésIdőtartama.
// Otherwise the chapters run as in the Kft type up to the closing ones.
class TVégrehajtóiIrodaAlapítóOkirat : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TVHIÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TVHITagok *Tagok = nullptr;
    TTevékenység *Főtevékenység = nullptr;
    TTörzsTőke *TörzsTőke = nullptr; // "Törzstőke"
    TPótbefizetés *Pótbefizetés = nullptr;
    TKözösÜzletrész *KözösÜzletrész = nullptr;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás = nullptr;
    TNyereségFelosztás *NyereségFelosztás = nullptr;
    // Spelled like its element, whereas the Kft type's field for the same element is Taggyűlés and
    // has another class.
    TVHITaggyűlés *TagGyűlés = nullptr;
    TVHIÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;
    TKépviselet *EgyüttesKépviselet = nullptr;

protected:
    void CreateChildNodes() override;
};

// The only type without EgyüttesKépviselet, so code that handles several types cannot count on
// that field.
class TEszVégrehajtóiIrodaAlapítóOkirat : public TLODocumentType
{
public:
    using TLODocumentType::TLODocumentType;
    TVHIÁltalánosAdatok *ÁltalánosAdatok = nullptr;
    TEVHITag *Alapító = nullptr;
    TTevékenység *Főtevékenység = nullptr;
    TTörzsTőke *TörzsTőke = nullptr; // "Törzstőke"
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás = nullptr;
    TeVHIÜgyvezetés *ÜgyvezetésKépviselet = nullptr;
    TCégvezetők *Cégvezetők = nullptr;

protected:
    void CreateChildNodes() override;
};

// ---- the root -----------------------------------------------------------------------------------

// The root of a founding document. On a DOM without a root it creates a new document of the given
// type; on a loaded DOM it binds the file and reads the type from it. It keeps the lists of the
// document's natural persons and firms for the pickers.
class TLétesítőOkirat : public TkyNodeHandler, public ILOPersonRegistry
{
public:
    // The type matters only for an empty DOM; a loaded file overrides it. The constructor makes no
    // element handlers, which is left to Build.
    TLétesítőOkirat(TkyDocument *document, TLOType documentType);
    ~TLétesítőOkirat() override;

    // Before Build this is the constructor's argument; after a file has been bound it is the type
    // read from that file.
    TLOType LOType() const { return FLOType; }
    TNodeHandlerList &TermészetesSzemélyekNHList() { return *FTermészetesSzemélyekNHList; }
    TNodeHandlerList &NemTermészetesSzemélyekNHList() { return *FNemTermészetesSzemélyekNHList; }
    void AddNaturalPerson(TkyNodeHandler *handler) override;
    void AddFirm(TkyNodeHandler *handler) override;
    // The type element, whichever type it is; null for a document without a type.
    TLOParentedNodeHandler *TypeElement() const { return FTypeElement; }

    TNyomtatványkitöltőAdatok *NyomtatványkitöltőAdatok = nullptr;
    // Of the nine fields from here on, Build sets the one that fits LOType() and leaves the others
    // null, so test a field before using it.
    TBtTársaságiSzerződés *BtTársaságiSzerződés = nullptr;
    TKftTársaságiSzerződés *KftTársaságiSzerződés = nullptr;
    TEgyszemélyesKftAlapítóOkirat *ESzKftAlapítóOkirat = nullptr;
    TZrtAlapszabály *ZrtAlapszabály = nullptr;
    TEgyszemélyesZrtAlapszabály *EgyszemélyesZrtAlapszabály = nullptr; // "EszZrtAlapszabály"
    TKKTTársaságiSzerződés *KKTTársaságiSzerződés = nullptr;
    TEgyéniCégAlapítóOkirat *EgyéniCégAlapítóOkirat = nullptr;
    TVégrehajtóiIrodaAlapítóOkirat *VégrehajtóiIrodaAlapítóOkirat = nullptr;
    TEszVégrehajtóiIrodaAlapítóOkirat *EszVégrehajtóiIrodaAlapítóOkirat = nullptr;

protected:
    void Build() override;

private:
    // Build reaches the DOM through this pointer, so the document must still exist when Build
    // runs.
    TkyDocument *FDocument; // not owned
    TLOType FLOType;
    // Both lists are made in the constructor, so they are ready when the person and firm handlers
    // add themselves during the build.
    std::unique_ptr<TNodeHandlerList> FTermészetesSzemélyekNHList;
    std::unique_ptr<TNodeHandlerList> FNemTermészetesSzemélyekNHList;
    // The same object as the one type field that is set, seen through its base class; not a second
    // handler.
    TLOParentedNodeHandler *FTypeElement = nullptr;
};

// The root above a handler; null outside a founding document.
TLétesítőOkirat *FindLétesítőOkirat(const TkyNodeHandler *handler);

} // namespace founding
