#pragma once

#include "framework/xml/dom.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Contract templates as older versions saved them, written by hand: each of its form, its choices
// (profit distribution, meeting mode, frequency and venue, repeated meeting, additional-payment
// frequency) worded as none of today's options words them.
struct OldTemplate
{
    QString file; // under contract/old of the fixtures
    QStringList wordings;
    int choices; // how many of the wordings stand where today's chapters offer options
};

inline QString OldTemplatePath(const QString &file)
{
    return QStringLiteral(QUINTARO_FIXTURES_DIR "/contract/old/") + file;
}

inline const QList<OldTemplate> &OldTemplates()
{
    using namespace Qt::Literals::StringLiterals;
    static const QList<OldTemplate> templates = {
        {u"kft-4.1.0.xml"_s,
         {u"a tagok a nyereségből a befizetett törzsbetéteik arányában, évente egy összegben "
          u"részesednek."_s,
          u"taggyűlés tartásával vagy levélszavazással"_s, u"negyedévente legalább egyszer"_s,
          u"a társaság mindenkori műhelyében"_s, u"az eredeti időpontot követő nyolcadik napon"_s,
          u"üzleti évenként legfeljebb kétszer, a taggyűlés döntése szerint"_s},
         6},
        {u"bt-4.10.2.xml"_s,
         {u"a nyereség felét a beltag, felét a kültag kapja, az üzleti év lezárása után."_s,
          u"félévente, a beltag hívja össze"_s, u"a beltag lakásán"_s,
          u"évente egyszer, a tagok gyűlésének döntése szerint"_s},
         4},
        {u"kft-4.23.4.xml"_s,
         {u"a tagok egyenlő arányban, a beszámoló elfogadását követő hónapban részesednek."_s,
          u"taggyűlés tartásával, sürgős ügyben telefonon"_s, u"kéthavonta"_s,
          u"a társaság kertészetében"_s, u"a következő munkanapon, ugyanabban az órában"_s,
          u"naptári félévenként legfeljebb egyszer"_s},
         6},
        {u"kkt-4.10.4.xml"_s,
         {u"a tagok a nyereségen fejenként egyenlő arányban osztoznak, negyedévente elszámolva."_s,
          u"havonta, a hónap első hétfőjén"_s, u"a pékség irodájában"_s,
          u"a liszt árának emelkedésekor, évente legfeljebb háromszor"_s},
         4},
        {u"zrt-4.10.0.xml"_s,
         {u"a részvényesek az osztalékot részvényeik névértékének arányában, a közgyűlést követő "
          u"harminc napon belül kapják."_s,
          u"évente kétszer, tavasszal és ősszel"_s, u"a társaság víztornyának tanácstermében"_s,
          u"közgyűlés tartásával, a részvényesek személyes jelenlétével"_s,
          u"az eredeti közgyűlést követő tizenötödik napon"_s},
         4},
        {u"egyszkft-4.10.3.xml"_s,
         {u"az alapító a teljes nyereségre jogosult, amelyet évente egyszer vehet fel."_s,
          u"amikor az alapító szükségesnek tartja, de évente legfeljebb egyszer"_s},
         0},
    };
    return templates;
}

// Every element of the document that holds a value, as "path=text", the path naming each step by
// its local name and its place among the siblings of that name. Empty elements are left out: they
// are the model's places for values not given yet, which a save does not write.
inline void CollectValues(const xml::Node &node, const QString &path, QStringList &out)
{
    QHash<QString, int> seen;
    bool hasElements = false;
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        hasElements = true;
        const QString name = child.localName();
        CollectValues(child, path + u'/' + name + u'[' + QString::number(seen[name]++) + u']', out);
    }
    if (!hasElements && !node.text().isEmpty())
        out << path + u'=' + node.text();
}

inline QStringList ValuesOf(const xml::Document &document)
{
    QStringList out;
    const xml::Node root = document.documentElement();
    CollectValues(root, root.localName(), out);
    return out;
}
