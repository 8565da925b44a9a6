#pragma once

namespace xml {

class Document;

// Frees up to count nodes of the document's tree, the last and deepest first, as its destructor
// would free them all: a large tree can go a piece at a time. From the first call on, the document
// is only freed further or destroyed. True while nodes are left.
bool FreeSomeNodes(Document &document, int count);

} // namespace xml
