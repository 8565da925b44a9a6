// Runs every RTF export over documents whose values come from the input: a Kft registration
// request, contract templates of five forms and founding documents of a Kft and a single-member
// Kft, each opened once from the test fixtures. The input's first byte chooses the export; the
// rest is a list of values separated by zero bytes; each value starts with two bytes that choose
// the element (of every element without child elements, in document order) whose text it becomes,
// and the rest is its UTF-8 text; a few values go to the lawyer and the signatory. Every export's
// output must stay valid RTF: its groups balanced, and no control word or group out of the data.
// For the second, each export runs twice, the second time with the data's backslashes and braces
// turned into harmless signs: the control words, control symbols and groups of the two outputs,
// apart from the escapes of those signs, must be the same.
#include "contract/model/contractdocument.h"
#include "contract/model/szerzodesminta.h"
#include "export/foundingdeclarations.h"
#include "export/foundingdeed.h"
#include "export/foundingdeedwriter.h"
#include "export/foundingminutes.h"
#include "export/foundingresolutions.h"
#include "export/officerdeclarations.h"
#include "export/placeholders.h"
#include "export/signaturesample.h"
#include "export/szmrtfexport.h"
#include "founding/model/foundingdocument.h"
#include "founding/model/letesitookirat.h"
#include "founding/model/szemely.h"
#include "founding/model/tagok.h"
#include "founding/model/ugyvezetes.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/verstring.h"
#include "framework/xml/dom.h"
#include "request/model/requestdocument.h"

#include "fuzzsupport.h"

#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The fixture's text with its placeholders filled in, written to the work folder: its path.
QString preparedFixture(const QString &relativePath)
{
    QFile source(QStringLiteral(QUINTARO_FIXTURES_DIR) + u'/' + relativePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing fixture %s\n", qPrintable(relativePath));
        std::abort();
    }
    QString text = QString::fromUtf8(source.readAll());
    text.replace(u"@VERSION3@"_s, GetProgramVersion3());
    text.replace(u"@VERSION@"_s, GetProgramVersion());
    text.replace(u"VERSION"_s, GetProgramVersion());
    text.replace(u"TIME"_s, u"2025-03-05T10:00:00Z"_s);
    const QByteArray bytes = text.toUtf8();
    return fuzz::WriteInputFile(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                size_t(bytes.size()), relativePath.section(u'/', -1));
}

// The elements without child elements of a document, in document order, and their texts as the
// fixture has them.
struct Leaves
{
    std::vector<xml::Node> Nodes;
    QStringList Original;
    std::vector<size_t> Changed; // since the last Restore

    explicit Leaves(const xml::Document &document)
    {
        std::vector<xml::Node> pending{document.documentElement()};
        while (!pending.empty()) {
            const xml::Node element = pending.back();
            pending.pop_back();
            std::vector<xml::Node> children;
            for (xml::Node c = element.firstChild(); !c.isNull(); c = c.nextSibling())
                if (c.isElement())
                    children.push_back(c);
            if (children.empty()) {
                Nodes.push_back(element);
                Original << element.text();
            }
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
    void Set(size_t index, const QString &text)
    {
        Changed.push_back(index);
        try {
            Nodes[index].setText(text);
        } catch (const std::exception &) {
            // a character no XML text holds: the field cannot hold it either
        }
    }
    void Restore()
    {
        for (size_t i : Changed)
            Nodes[i].setText(Original[qsizetype(i)]);
        Changed.clear();
    }
};

// One opened document of each kind and form, made on the first call.
struct Documents
{
    request::TRequestDocument Request;
    std::vector<std::pair<TkySZMType, std::unique_ptr<contract::TContractDocument>>> Templates;
    founding::TFoundingDocument Kft;
    founding::TFoundingDocument EgyszKft;
    std::vector<std::unique_ptr<Leaves>> AllLeaves;

    Documents()
    {
        bool opened = Request.OpenFile(preparedFixture(u"smoke/kft-registration.xml"_s));
        const std::pair<TkySZMType, QString> forms[] = {
            {kySZMKft, u"contract/filled-kft.xml"_s},
            {kySZM1szKft, u"contract/filled-1szkft.xml"_s},
            {kySZMBt, u"contract/filled-bt.xml"_s},
            {kySZMKkt, u"contract/filled-kkt.xml"_s},
            {kySZMZrt, u"contract/filled-zrt.xml"_s},
        };
        for (const auto &[type, fixture] : forms) {
            auto document = std::make_unique<contract::TContractDocument>();
            opened = document->OpenFile(preparedFixture(fixture)) && opened;
            Templates.emplace_back(type, std::move(document));
        }
        opened = Kft.OpenFile(preparedFixture(u"founding/kft-filled.xml"_s)) && opened;
        opened = EgyszKft.OpenFile(preparedFixture(u"founding/eszkft-company.xml"_s)) && opened;
        if (!opened) {
            std::fprintf(stderr, "a fixture does not open\n");
            std::abort();
        }
        AllLeaves.push_back(std::make_unique<Leaves>(*Request.kyDocument()->XMLDocument()));
        for (const auto &[type, document] : Templates)
            AllLeaves.push_back(std::make_unique<Leaves>(*document->kyDocument()->XMLDocument()));
        AllLeaves.push_back(std::make_unique<Leaves>(*Kft.kyDocument()->XMLDocument()));
        AllLeaves.push_back(std::make_unique<Leaves>(*EgyszKft.kyDocument()->XMLDocument()));
    }
};

// The input's values: each after its two choosing bytes, as UTF-8.
struct Values
{
    struct Value
    {
        quint16 Choice;
        QString Text;
    };
    QList<Value> List;

    Values(const uint8_t *data, size_t size)
    {
        const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
        for (const QByteArray &chunk : bytes.split('\0')) {
            if (chunk.size() < 2)
                continue;
            const quint16 choice = quint16(uchar(chunk[0]) << 8 | uchar(chunk[1]));
            List.append({choice, QString::fromUtf8(chunk.mid(2))});
        }
    }
    // The text of the index-th value, empty past the last.
    QString Text(qsizetype index) const
    {
        return index < List.size() ? List[index].Text : QString();
    }
};

// The data's backslashes and braces as harmless signs.
QString defused(QString text)
{
    return text.replace(u'\\', u'/').replace(u'{', u'(').replace(u'}', u')');
}

// The RTF's control words and symbols and its group marks, in order, without the escapes of the
// signs that data may hold (\\, \{, \}); empty with ok false when a group closes that was not
// open or one stays open.
QStringList rtfStructure(const QString &rtf, bool &ok)
{
    QStringList tokens;
    int depth = 0;
    ok = true;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == u'{') {
            ++depth;
            tokens << u"{"_s;
        } else if (c == u'}') {
            if (--depth < 0) {
                ok = false;
                return tokens;
            }
            tokens << u"}"_s;
        } else if (c == u'\\' && i + 1 < rtf.size()) {
            const QChar next = rtf[i + 1];
            if ((next >= u'a' && next <= u'z') || (next >= u'A' && next <= u'Z')) {
                qsizetype end = i + 1;
                while (end < rtf.size() && ((rtf[end] >= u'a' && rtf[end] <= u'z') ||
                                            (rtf[end] >= u'A' && rtf[end] <= u'Z')))
                    ++end;
                tokens << rtf.mid(i, end - i);
                i = end - 1;
            } else {
                if (next != u'\\' && next != u'{' && next != u'}')
                    tokens << rtf.mid(i, 2);
                ++i;
                if (next == u'\'')
                    i += 2; // the two hexadecimal digits of the byte
            }
        }
    }
    ok = depth == 0;
    return tokens;
}

[[noreturn]] void fail(const char *what, const QString &name, const QString &rtf)
{
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(name), what,
                 rtf.left(4000).toUtf8().constData());
    std::abort();
}

// Each input runs one export, chosen by its first byte among all of them: the first input runs
// every export once to count them.
int gExportCount = 0;
int gExportIndex = 0;
int gChosenExport = -1;

// Runs the export with the input's values, then with the same values defused, and checks both.
void check(const QString &name, Documents &documents, const Values &values,
           const std::function<QString(const Values &)> &run)
{
    const int index = gExportIndex++;
    if (gChosenExport >= 0 && index != gChosenExport)
        return;
    auto fill = [&documents](const Values &v) {
        for (const auto &leaves : documents.AllLeaves)
            leaves->Restore();
        // The choice picks a document and one of its elements.
        for (const Values::Value &value : v.List) {
            Leaves &leaves = *documents.AllLeaves[value.Choice % documents.AllLeaves.size()];
            if (leaves.Nodes.empty())
                continue;
            leaves.Set((value.Choice / documents.AllLeaves.size()) % leaves.Nodes.size(),
                       value.Text);
        }
    };
    auto exported = [&](const Values &v, bool &threw) {
        threw = false;
        fill(v);
        try {
            return run(v);
        } catch (const std::exception &) {
            threw = true; // a value the export refuses, told to the user
            return QString();
        }
    };
    bool threw = false;
    const QString rtf = exported(values, threw);
    Values plain = values;
    for (Values::Value &value : plain.List)
        value.Text = defused(value.Text);
    bool plainThrew = false;
    const QString plainRtf = exported(plain, plainThrew);
    if (threw || plainThrew || rtf.isEmpty())
        return;
    bool balanced = false;
    const QStringList structure = rtfStructure(rtf, balanced);
    if (!balanced)
        fail("unbalanced groups", name, rtf);
    bool plainBalanced = false;
    const QStringList plainStructure = rtfStructure(plainRtf, plainBalanced);
    if (!plainBalanced)
        fail("unbalanced groups with defused data", name, plainRtf);
    if (structure != plainStructure)
        fail("a control word or group from the data", name, rtf);
}

TLawyer lawyerOf(const Values &v)
{
    TLawyer lawyer;
    lawyer.Name = v.Text(0);
    lawyer.KASZ = v.Text(1);
    lawyer.Address.ZipNo = v.Text(2);
    lawyer.Address.City = v.Text(3);
    lawyer.Address.PublicPlaceName = v.Text(4);
    lawyer.Address.HouseNo = v.Text(5);
    return lawyer;
}

TProcurator signatoryOf(const Values &v)
{
    TProcurator signatory;
    signatory.Name = v.Text(6);
    signatory.MothersName = v.Text(7);
    signatory.IDCardNo = v.Text(8);
    signatory.Nationality = v.Text(9);
    signatory.Address.City = v.Text(10);
    signatory.OfficeName = v.Text(11);
    return signatory;
}

// The elements of the document named so, at most a few.
QList<xml::Node> elementsNamed(const xml::Document &document, const QString &localName)
{
    QList<xml::Node> found;
    std::vector<xml::Node> pending{document.documentElement()};
    while (!pending.empty() && found.size() < 4) {
        const xml::Node element = pending.back();
        pending.pop_back();
        if (element.localName() == localName)
            found << element;
        for (xml::Node c = element.lastChild(); !c.isNull(); c = c.previousSibling())
            if (c.isElement())
                pending.push_back(c);
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::StartSilentApplication();
    static Documents documents;
    gExportIndex = 0;
    gChosenExport = gExportCount > 0 && size > 0 ? int(data[0]) % gExportCount : -1;
    const Values values(size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);

    // The request: the officers' declarations for its items, the signature sample and the
    // property-use declaration.
    xml::Document &request = *documents.Request.kyDocument()->XMLDocument();
    TFirmTypeID code = 0;
    try {
        code = GetCompanyFormCode(request);
    } catch (const std::exception &) {
        code = 0;
    }
    const QList<xml::Node> items = elementsNamed(request, u"Alrovat"_s);
    for (const xml::Node &item : items) {
        check(u"Gt23"_s, documents, values,
              [&](const Values &v) { return GenerateGt23RTF(item, code, lawyerOf(v)); });
        check(u"Acceptance"_s, documents, values,
              [&](const Values &v) { return GenerateAcceptanceRTF(item, code, lawyerOf(v)); });
        check(u"SupervisorAcceptance"_s, documents, values, [&](const Values &v) {
            return GenerateSupervisorAcceptanceRTF(item, code, lawyerOf(v));
        });
        check(u"PropertyUsage"_s, documents, values, [&](const Values &v) {
            return GeneratePropertyUsageRTF(request, v.Text(6), item, lawyerOf(v));
        });
    }
    check(u"Declarations"_s, documents, values, [&](const Values &v) {
        QStringList declarations;
        for (const xml::Node &item : items)
            declarations << GenerateGt23RTF(item, code, lawyerOf(v));
        return JoinDeclarations(declarations);
    });
    check(u"SignatureSample"_s, documents, values, [&](const Values &v) {
        return GenerateSignatureSampleRTF(request, signatoryOf(v), lawyerOf(v));
    });

    // The contract templates: the deed of each form, and the founding minutes and the warrant
    // of a Bt and a Kkt.
    for (const auto &entry : documents.Templates) {
        const TkySZMType type = entry.first;
        const contract::TContractDocument *document = entry.second.get();
        const contract::TSzerződésminta &model = *document->Szerződésminta();
        const xml::Document &dom = *document->kyDocument()->XMLDocument();
        check(u"Deed %1"_s.arg(int(type)), documents, values,
              [&](const Values &) { return BuildSZMRTF(model, type, TSZMExportContext()); });
        const QList<xml::Node> members = elementsNamed(dom, u"Alrovat"_s);
        const xml::Node manager = members.value(0);
        const xml::Node chairman = members.value(1);
        if (type == kySZMKkt) {
            check(u"Kkt minutes"_s, documents, values, [&](const Values &) {
                TTagLista<TKktTag> tags;
                bool problem = false;
                BuildKktMemberTags(dom, tags, problem);
                AssignKktContributions(dom, tags, problem);
                AssignKktVotes(dom, tags, problem);
                return GenerateKktFoundingMinutesRTF(dom, manager, chairman, tags);
            });
        } else if (type == kySZMBt) {
            check(u"Bt minutes"_s, documents, values, [&](const Values &) {
                TTagLista<TBtTag> tags;
                bool problem = false;
                BuildBtMemberTags(dom, tags, problem);
                AssignBtContributions(dom, tags, problem);
                AssignBtVotes(dom, tags, problem);
                return GenerateBtFoundingMinutesRTF(dom, manager, chairman, tags);
            });
        }
        if (type == kySZMKkt || type == kySZMBt)
            check(u"Warrant %1"_s.arg(int(type)), documents, values, [&](const Values &v) {
                return GenerateSZMFoundingWarrantRTF(dom, manager, lawyerOf(v));
            });
    }

    // The founding documents: the deed, the declarations, the minutes or the founder's decision
    // and the warrant.
    const founding::TLétesítőOkirat &kft = *documents.Kft.LétesítőOkirat();
    const founding::TLétesítőOkirat &egyszKft = *documents.EgyszKft.LétesítőOkirat();
    check(u"Kft deed"_s, documents, values,
          [&](const Values &) { return FoundingDeedLines(kft).join(u"\r\n"_s); });
    check(u"Single-member Kft deed"_s, documents, values,
          [&](const Values &) { return FoundingDeedLines(egyszKft).join(u"\r\n"_s); });
    if (const founding::TKftTársaságiSzerződés *deed = kft.KftTársaságiSzerződés) {
        const QList<founding::TLOParentedNodeHandler *> directors =
            deed::Listed(deed->ÜgyvezetésKépviselet->Ügyvezető.get());
        const auto *manager = directors.isEmpty()
                                  ? nullptr
                                  : static_cast<const founding::TKFTÜgyvezető *>(directors[0]);
        const QList<founding::TLOParentedNodeHandler *> members = deed::Listed(deed->Tagok->Tag());
        const auto *chairman =
            members.isEmpty() ? nullptr : static_cast<const founding::TKFTTag *>(members[0]);
        check(u"Kft members list"_s, documents, values,
              [&](const Values &v) { return GenerateMembersListRTF(deed, manager, lawyerOf(v)); });
        check(u"Kft deposit"_s, documents, values,
              [&](const Values &v) { return GenerateDepositRTF(deed, manager, lawyerOf(v)); });
        check(u"Kft contribution"_s, documents, values,
              [&](const Values &v) { return GenerateApportRTF(deed, manager, lawyerOf(v)); });
        check(u"Kft minutes"_s, documents, values, [&](const Values &) {
            return GenerateKftFoundingMinutesRTF(deed, manager, chairman);
        });
        if (manager && manager->TermészetesSzemély)
            check(u"Kft warrant"_s, documents, values, [&](const Values &v) {
                return GenerateLOFoundingWarrantRTF(kft, manager->TermészetesSzemély, lawyerOf(v));
            });
    }
    if (const founding::TEgyszemélyesKftAlapítóOkirat *deed = egyszKft.ESzKftAlapítóOkirat) {
        const QList<founding::TLOParentedNodeHandler *> directors =
            deed::Listed(deed->ÜgyvezetésKépviselet->Ügyvezető.get());
        const auto *manager = directors.isEmpty()
                                  ? nullptr
                                  : static_cast<const founding::TKFTÜgyvezető *>(directors[0]);
        check(u"Single-member Kft members list"_s, documents, values, [&](const Values &v) {
            return GenerateMembersListEgyszRTF(deed, manager, lawyerOf(v));
        });
        check(u"Single-member Kft deposit"_s, documents, values,
              [&](const Values &v) { return GenerateDepositEgyszRTF(deed, manager, lawyerOf(v)); });
        check(u"Single-member Kft contribution"_s, documents, values,
              [&](const Values &v) { return GenerateApportEgyszRTF(deed, manager, lawyerOf(v)); });
        check(u"Founder's decision"_s, documents, values,
              [&](const Values &) { return GenerateEgyszKftFoundingDecisionRTF(deed, manager); });
        if (manager && manager->TermészetesSzemély)
            check(u"Single-member Kft warrant"_s, documents, values, [&](const Values &v) {
                return GenerateLOFoundingWarrantRTF(egyszKft, manager->TermészetesSzemély,
                                                    lawyerOf(v));
            });
    }
    if (gExportCount == 0)
        gExportCount = gExportIndex;
    return 0;
}
