#pragma once

namespace founding {

class TLétesítőOkirat;

// What the founding document's view alone offers beyond the document seam (IDocumentView): the
// model the export commands read. The shell finds it on the view with dynamic_cast, so it never
// includes the view's class. Header-only: the shell needs no link to the founding editor for it.
class IFoundingDocumentView
{
public:
    virtual ~IFoundingDocumentView() = default;

    // The open document's model; null while none is open. The exports only read it.
    virtual const TLétesítőOkirat *LétesítőOkirat() const = 0;
};

} // namespace founding
