#include "request/model/afanyilatkozat.h"

#include "request/model/handlerrules.h"

#include <QStringList>

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// A box is ticked when its element holds a text other than its default: a box that was never
// shown holds no text, and one shown or cleared again holds an empty one. The text is peeked at, as
// reading an element without a text would give it an empty one.
bool marked(const TkyNodeHandler *handler)
{
    const xml::Node &node = handler->XMLNode();
    if (!node.isTextElement())
        return false;
    const QString text = node.peekText().trimmed();
    return !text.isEmpty() && text != handler->DefaultValue();
}

int count(std::initializer_list<const TkyNodeHandler *> handlers)
{
    int n = 0;
    for (const TkyNodeHandler *handler : handlers)
        n += marked(handler);
    return n;
}

bool any(std::initializer_list<const TkyNodeHandler *> handlers)
{
    return count(handlers) > 0;
}

const QString &rule11FirstLine()
{
    static const QString line = u"Áfa-mentességre és áfa-fizetési kötelezettségre vonatkozó "
                                u"választás együttesen nem jelölhető. "_s;
    return line;
}

} // namespace

void TÁFANyilatkozat::SetCégforma(TFirmTypeID value)
{
    if (FCégforma == value)
        return;
    FCégforma = value;
    InvalidateState();
}

void TÁFANyilatkozat::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    a_pont = CreateYesNo(this, u"a-pont"_s, position);
    b_pont_1 = CreateYesNo(this, u"b-pont-1"_s, position);
    b_pont_G = CreateYesNo(this, u"b-pont-G"_s, position);
    b_pont_H = CreateYesNo(this, u"b-pont-H"_s, position);
    b_pont_I = CreateYesNo(this, u"b-pont-I"_s, position);
    b_pont_J = CreateYesNo(this, u"b-pont-J"_s, position);
    b_pont_K = CreateYesNo(this, u"b-pont-K"_s, position);
    b_pont_L = CreateYesNo(this, u"b-pont-L"_s, position);
    b_pont_M = CreateYesNo(this, u"b-pont-M"_s, position);
    b_pont_R = CreateYesNo(this, u"b-pont-R"_s, position);
    b_pont_N = CreateYesNo(this, u"b-pont-N"_s, position);
    b_pont_S = CreateYesNo(this, u"b-pont-S"_s, position);
    b_pont_T = CreateYesNo(this, u"b-pont-T"_s, position);
    b_pont_V = CreateYesNo(this, u"b-pont-V"_s, position);
    b_pont_P = CreateYesNo(this, u"b-pont-P"_s, position);
    c_pont_6 = CreateYesNo(this, u"c-pont-6"_s, position);
    c_pont_2 = CreateYesNo(this, u"c-pont-2"_s, position);
    c_pont_7 = CreateYesNo(this, u"c-pont-7"_s, position);
    c_pont_8 = CreateYesNo(this, u"c-pont-8"_s, position);
    c_pont_5 = CreateYesNo(this, u"c-pont-5"_s, position);
    e_pont_1 = CreateYesNo(this, u"e-pont-1"_s, position);
    e_pont_8 = CreateYesNo(this, u"e-pont-8"_s, position);
    e_pont_9 = CreateYesNo(this, u"e-pont-9"_s, position);
    e_pont_7 = CreateYesNo(this, u"e-pont-7"_s, position);
    f_pont_penzforgalom = CreateYesNo(this, u"f-pont-penzforgalom"_s, position);
    g_pont_1 = CreateYesNo(this, u"g-pont-1"_s, position);
    g_pont_2 = CreateYesNo(this, u"g-pont-2"_s, position);
    i_pont = CreateYesNo(this, u"i-pont"_s, position);
    j_pont = CreateYesNo(this, u"j-pont"_s, position);
    j_pont_2 = CreateYesNo(this, u"j-pont-2"_s, position);
    k_pont_1 = CreateYesNo(this, u"k-pont-1"_s, position);
    k_pont_2 = CreateYesNo(this, u"k-pont-2"_s, position);
    m_pont_1 = CreateYesNo(this, u"m-pont-1"_s, position);
    m_pont_2 = CreateYesNo(this, u"m-pont-2"_s, position);
    CheckNoUnreadChildNode(XMLNode(), position);
}

QString TÁFANyilatkozat::RuleViolations() const
{
    const int b = count({b_pont_1, b_pont_G, b_pont_H, b_pont_I, b_pont_J, b_pont_K, b_pont_L,
                         b_pont_M, b_pont_R, b_pont_N, b_pont_S, b_pont_T, b_pont_V, b_pont_P});
    const int c = count({c_pont_6, c_pont_2, c_pont_7, c_pont_8, c_pont_5});
    const int e = count({e_pont_1, e_pont_8, e_pont_9, e_pont_7});
    const int f = count({f_pont_penzforgalom});
    const int g = count({g_pont_1, g_pont_2});
    const int i = count({i_pont});
    const int j = count({j_pont, j_pont_2});
    const int k = count({k_pont_1, k_pont_2});
    const int code = marked(a_pont) ? a_pont->XMLNode().peekText().trimmed().toInt() : 0;
    const bool onlyC7 = c == 1 && marked(c_pont_7);

    QStringList lines;
    // 1
    if (!marked(a_pont) && b == 0 && c == 0)
        lines << u"Az áfa-alanyiságra, illetve az áfa-adózási módra vonatkozóan legalább egyik "
                 u"nyilatkozat jelölése kötelező. (Adószám-kérés esetén \"Az áfa-alanyiság "
                 u"kizárása\",vagy \"Az áfa-fizetési kötelezettség megállapításának módja\" vagy "
                 u"az \"Áfa-mentesség\" rovatok egyikének jelölése kötelező.)"_s;
    // 2
    if (((code == 2 || code == 3) && b + c + e + f + g + j + k > 0) ||
        (code == 1 && b + c + count({e_pont_1, e_pont_7}) + f + g + j + k > 0))
        lines << u"Ha \"Az áfaalanyiság kizárása\" rovat bármelyik nyilatkozata jelölt "_s
              << u"(1-es, vagy 2-es, vagy 3-as kód), akkor a következő rovatok nem jelölhetők: "_s
              << u"- \"Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján\", "_s
              << u"- \"Az áfafizetési kötelezettség megállapításának módja\", "_s
              << u"- \"Áfamentesség\", "_s
              << u"- \"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján\", "_s
              << u"- \"Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és "
                 u"257/B. §-a alapján\", "_s
              << u"- \"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az "_s
              << u"  Áfa tv. 80. § (2) bekezdés b) pontja vagy 80/A. §-a alapján\","_s
              << u"- \"Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat\","_s
              << u"Kivéve: az 1-es kód jelölése (\"Nem minősülünk az általános forgalmi adó "
                 u"alanyának az"_s
              << u"Áfa tv. 5. §-a szerint\") esetén a nem adóalany jogi személy közösségen belüli "
                 u"beszerzésre"_s
              << u"vonatkozóan közösségi adószámot kérhet az Áfa tv. 20. §-a és 257/B. §-a "
                 u"alapján, "_s
              << u"tehát a közösségi adószám megállapítását eredményező nyilatkozatok között "_s
              << u"8-as vagy 9-es kód jelölhető."_s;
    // 3
    if (code == 3 && FCégforma != 11 && FCégforma != 16)
        lines << u"\"Az áfaalanyiság kizárása\" rovatban a 3-as kódot kizárólag a "_s
              << u"\"Külföldi vállalkozás magyarországi fióktelepe\" (GFO=226) és a "_s
              << u"\"Külföldiek magyarországi közvetlen kereskedelmi képviselete\" (GFO=611) "
                 u"töltheti ki."_s;
    // 4
    if (any({b_pont_H, b_pont_M, b_pont_R, b_pont_N, b_pont_S, b_pont_T, b_pont_V, b_pont_P}) &&
        !marked(b_pont_1))
        lines << u"Ha különös adózási mód, vagy adómentesség helyett választja az általános "
                 u"szabályokat, "_s
              << u"a megfelelő kódot és az 1-es kódot is jelölni kell. "_s
              << u"(A következő kódok bármelyikének jelölése esetén az 1-es kódot is jelölni "
                 u"kell: "_s
              << u" H, M, R, N, S, T, V, P.)"_s;
    // 5
    if (any({b_pont_I, b_pont_J}) && !marked(b_pont_G))
        lines << u"Az I-kóddal vagy J-kóddal jelölt nyilatkozat esetén a G-kódot is jelölni "
                 u"kell. "_s
              << u"(Az I-kód vagy J-kód jelölése esetén a G-kódot is jelölni kell.)"_s;
    // 6
    if (marked(b_pont_H) && any({b_pont_G, b_pont_I, b_pont_J}))
        lines << u"A viszonteladói tevékenység egészére tett lemondó nyilatkozat "_s
              << u"kizárja az ezzel ellentétes nyilatkozatot. "_s
              << u"(A H-kód jelölése esetén a G, I, J kód bármelyikének jelölése kizárt.)"_s;
    // 7
    if (marked(b_pont_S) && marked(b_pont_T))
        lines << u"Az ingatlan bérbeadása tevékenységre vonatkozóan csak az egyik nyilatkozat "
                 u"jelölhető. "_s
              << u"(Az S és T kód együttesen nem jelölhető.)"_s;
    // 8
    if (marked(b_pont_V) && marked(b_pont_P))
        lines << u"Az ingatlan értékesítése tevékenységre vonatkozóan csak az egyik nyilatkozat "
                 u"jelölhető. "_s
              << u"(A V és P kód együttesen nem jelölhető.)"_s;
    // 9
    if (marked(c_pont_8) && !marked(c_pont_7))
        lines << u"Kompenzációs rendszer melletti alanyi adómentesség választása esetén a "
                 u"kompenzációs rendszer "_s
              << u"választását is jelölni kell. (A 8-as kód jelölése esetén a 7-es kódot is "
                 u"jelölni kell.)"_s;
    // 10
    if (c > 1 && any({c_pont_6, c_pont_2, c_pont_5}))
        lines << u"Az áfa-mentességre vonatkozó választás csak önmagában jelölhető. "_s
              << u"(A 6-os, 2-es, 5-ös kód bármelyikének jelölése esetén a 6-os, 2-es, 5-ös, "
                 u"7-es, 8-as "_s
              << u" kódok közül másik nem jelölhető.)"_s;
    // 11
    if (any({b_pont_G, b_pont_H, b_pont_I, b_pont_J, b_pont_K, b_pont_L, b_pont_M, b_pont_R}) &&
        c > 0 && !onlyC7)
        lines << rule11FirstLine()
              << u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovat következő "
                 u"kódjainak "_s
              << u" valamelyike jelölt, az \"Áfa-mentesség\" rovatban kizárólag a 7-es kód lehet "
                 u"jelölt: "_s
              << u" G, H, I, J, K, L, M, R.)"_s;
    // 12
    if (marked(b_pont_1) && !any({b_pont_S, b_pont_T, b_pont_V, b_pont_P}) && c > 0 && !onlyC7)
        lines << u"Áfa- mentességre és áfa-fizetési kötelezettségre vonatkozó választás "
                 u"együttesen nem jelölhető. "_s
              << u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovatban az 1-es "
                 u"kód önmagában "_s
              << u" vagy más kóddal jelölt, és az S-, T-, V-, P-kódok egyike sem jelölt az 1-es "
                 u"kóddal együtt, "_s
              << u" akkor az \"Áfa-mentesség\" rovatban kizárólag a 7-es kód lehet jelölt.)"_s;
    // 13
    if (any({b_pont_S, b_pont_T, b_pont_V, b_pont_P}) && marked(c_pont_6))
        lines << rule11FirstLine()
              << u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovatban az S-, "
                 u"T-, V-, P-kódok "_s
              << u" valamelyike jelölt, akkor az \"Áfa-mentesség\" rovatban a 6-os kód nem "
                 u"jelölhető, "_s
              << u" a többi kód igen: 2, 7, 8, 5.)"_s;
    // 14
    if (marked(b_pont_N) && c > 0)
        lines << rule11FirstLine()
              << u"(Ha \"Az áfa-fizetési kötelezettség megállapításának módja\" rovat N-kódja "
                 u"jelölt, akkor az "_s
              << u" \"Áfa-mentesség\" rovatban egy kód sem lehet jelölt.)"_s;
    // 15
    if (marked(e_pont_9) && marked(e_pont_8))
        lines << u"Ellentmondó nyilatkozat a közösségi adószám megállapítását eredményező "
                 u"nyilatkozatok között. "_s
              << u"(Ha a közösségi adószám megállapítását eredményező nyilatkozatok között a "
                 u"8-as vagy "_s
              << u" 9-es kód jelölt, akkor a 8-as vagy 9-es kódok közül a másik nem jelölhető.)"_s;
    // 16
    if (any({c_pont_2, c_pont_8, c_pont_5}) && f > 0)
        lines << u"Pénzforgalmi elszámolás választása az alanyi mentességgel egyidejűleg kizárt "_s
              << u"az Áfa-törvény 196/B. § (1) bek. c) pontja alapján. "_s
              << u"(\"A pénzforgalmi elszámolás\" választását jelentő nyilatkozat nem jelölhető, "
                 u"ha az adózó "_s
              << u" alanyi mentességet választott, tehát az \"Áfa-mentesség\" rovatban az alábbi "
                 u"kódok "_s
              << u" valamelyike jelölt: 2, 8, 5.)"_s;
    // 17
    if (FCégforma == 11 && b + c + e + f + g + i + j + k > 0)
        lines << u"A 12-es cégformához csak az a) választható!"_s;
    // 18
    if (FCégforma == 15 && b + c > 0)
        lines << u"A 16-os cégformához b) és/vagy c) nem választható!"_s;
    // 19
    if (marked(j_pont) && marked(j_pont_2))
        lines << u"Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján jelölésekor a "
                 u"nyilatkozat "_s
              << u"1. és 2. kódnégyzete együtt nem jelölhető."_s;
    // 20
    if (marked(k_pont_1) && marked(k_pont_2))
        lines << u"Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az Áfa tv. 80. § (2) "
                 u"bekezdés b) pontja "_s
              << u"vagy 80/A. §-a alapján jelölésekor a nyilatkozat kódnégyzetei együtt nem "
                 u"jelölhetők."_s;
    // 21
    if (marked(m_pont_1) && marked(m_pont_2))
        lines << u"Társasági adó devizában történő megfizetésével kapcsolatos nyilatkozat: "_s
              << u"Egymást kizáró nyilatkozatok együtt nem jelölhetők."_s;

    // The lines are joined as a text of lines; only the whole is trimmed, so the blanks that end a
    // line inside the message stay.
    return lines.isEmpty() ? QString() : lines.join(u"\r\n"_s).trimmed();
}

// The declaration counts as filled in once a box of it is ticked: an empty element of a box that
// was shown, or ticked and cleared again, fills in nothing.
bool TÁFANyilatkozat::Changed() const
{
    for (const TkyParentedNodeHandler *child :
         {a_pont,   b_pont_1, b_pont_G, b_pont_H, b_pont_I,
          b_pont_J, b_pont_K, b_pont_L, b_pont_M, b_pont_R,
          b_pont_N, b_pont_S, b_pont_T, b_pont_V, b_pont_P,
          c_pont_6, c_pont_2, c_pont_7, c_pont_8, c_pont_5,
          e_pont_1, e_pont_8, e_pont_9, e_pont_7, f_pont_penzforgalom,
          g_pont_1, g_pont_2, i_pont,   j_pont,   j_pont_2,
          k_pont_1, k_pont_2, m_pont_1, m_pont_2})
        if (child && marked(child))
            return true;
    return false;
}

void TÁFANyilatkozat::DoQueryState()
{
    if (Changed()) {
        const QString violations = RuleViolations();
        if (!violations.isEmpty())
            SetError(this, violations);
    }
    TkyParentedNodeHandler::DoQueryState();
}

} // namespace request
