#pragma once

// The small enumerations shared by the whole program.

// The validation state of a handler and of the icons that show it.
enum TkyState { kysIrrelevant, kysOK, kysWarning, kysError };

// The kind of request a document holds; contract templates and founding documents stay dtNone.
enum TDocumentType { dtNone, dtRegistration, dtChange, dtReservation };

// How a handler's node came to be: created new, or found in the loaded XML.
enum TCreationMethod { xcmUnknown, xcmCreated, xcmLoaded };

enum TDocumentState { dlsNotLoaded, dlsLoading, dlsLoaded };

// What a file holds, told by the local name of its root element.
enum TDocumentKind {
    dkUnknown,
    dkKérelem,        // "Nyomtatvány": company-registration request
    dkSzerződésminta, // "SzerződésMinta": contract template
    dkKiadmány,       // "Cégjegyzék": registry extract
    dkLétesítőOkirat  // "LétesítőOkirat": founding document
};

// The company form of a contract template.
enum TkySZMType {
    kySZMUndefined,
    kySZMKft,
    kySZM1szKft,
    kySZMBt,
    kySZMKkt,
    kySZMEc,
    kySZMZrt,
    kySZM1szZrt
};

// The type of a founding document.
enum TLOType {
    tlotUnknown,
    tlotBtTársaságiSzerződés,
    tlotKftTársaságiSzerződés,
    tlotEgyszemélyesKftAlapítóOkirat,
    tlotZrtAlapszabály,
    tlotEgyszemélyesZrtAlapszabály,
    tlotKKTTársaságiSzerződés,
    tlotEgyéniCégAlapítóOkirat,
    tlotVégrehajtóiIrodaAlapítóOkirat,
    tlotEszVégrehajtóiIrodaAlapítóOkirat
};

// The company-form code of a request, 1 to 22 (0: none); see the company-form table of docutils.h.
using TFirmTypeID = int;
