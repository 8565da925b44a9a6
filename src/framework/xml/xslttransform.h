#pragma once

#include <QByteArray>

namespace xml {

// Turns a document into an HTML page with an XSLT 1.0 stylesheet (the web preview's page), on our
// side, so the preview never depends on the browser's XSLT. Nothing is read or written besides the
// two buffers: no network, no external entities or DTDs, no document(), xsl:import or xsl:include
// of another file, no xsl:document output. Throws Exception with a Hungarian message when either
// buffer is not well-formed XML, the stylesheet is not one, or the transform fails.
QByteArray TransformToHtml(const QByteArray &document, const QByteArray &stylesheet);

} // namespace xml
