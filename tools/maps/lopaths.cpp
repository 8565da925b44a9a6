// Writes letesitookirat_pm.json: every element path of a new founding document of the nine types,
// keyed by its path hash (XSDPathHash), mapped to the prefix "lo". Build it against the libraries
// of a build folder, for example:
//
//   g++ -std=c++20 -fPIC -Isrc -Ibuild/generated $(pkg-config --cflags Qt6Core libxml-2.0) \
//       tools/maps/lopaths.cpp build/libfounding_model.a build/libframework.a \
//       $(pkg-config --libs Qt6Core libxml-2.0) -lcrypto -lz -o /tmp/lopaths
//   /tmp/lopaths > tools/maps/letesitookirat_pm.json && python3 tools/maps/build.py
#include "founding/model/letesitookirat.h"

#include "framework/kydocument.h"
#include "framework/xsdnamespacecollections.h"

#include <QCoreApplication>

#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

void walk(const xml::Node &node, const QString &path, std::map<QString, QString> &out)
{
    const QString here = path + u'/' + node.localName();
    const QString hash = QString::number(quint32(XSDPathHash(here)), 16).toUpper();
    out.emplace(hash, here);
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            walk(child, here, out);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::map<QString, QString> paths; // hash -> path
    for (int type = tlotBtTársaságiSzerződés; type <= tlotEszVégrehajtóiIrodaAlapítóOkirat;
         ++type) {
        TkyDocument document(std::make_shared<xml::Document>());
        TkyNodeHandler::Construct<founding::TLétesítőOkirat>(&document, TLOType(type));
        walk(document.XMLDocument()->documentElement(), {}, paths);
    }
    std::printf("{\n");
    size_t i = 0;
    for (const auto &[hash, path] : paths)
        std::printf("  \"%s\": \"lo\"%s\n", qPrintable(hash), ++i < paths.size() ? "," : "");
    std::printf("}\n");
    std::fprintf(stderr, "%zu paths\n", paths.size());
    return 0;
}
