#pragma once

// Validation state of a handler and of the icons that show it.
enum TkyState { kysIrrelevant, kysOK, kysWarning, kysError };

// The kind of request a document holds; contract templates and founding documents stay dtNone.
enum TDocumentType { dtNone, dtRegistration, dtChange, dtReservation };

// How a handler's node came to be: created new, or found in the loaded XML.
enum TCreationMethod { xcmUnknown, xcmCreated, xcmLoaded };

enum TDocumentState { dlsNotLoaded, dlsLoading, dlsLoaded };
