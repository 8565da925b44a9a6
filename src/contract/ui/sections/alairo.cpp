#include "contract/ui/sections/alairo.h"

#include "framework/controls/kylabel.h"
#include "framework/docutils.h"
#include "framework/xml/dom.h"

#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kAlairoLineWidth = 320;

QString TrimmedText(const xml::Node &start, const QStringList &path)
{
    xml::Node node = start;
    for (const QString &name : path)
        node = FindChildElement(node, name);
    if (!node)
        return {};
    try {
        return node.peekText().trimmed();
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

QStringList MemberNames(const xml::Node &section, int *count)
{
    QStringList names;
    int items = 0;
    for (xml::Node item = section.firstChild(); item; item = item.nextSibling()) {
        if (!item.isElement() || item.localName() != u"Alrovat"_s)
            continue;
        ++items;
        const QString person =
            TrimmedText(item, {u"TermészetesSzemély"_s, u"Személymutató"_s, u"Név"_s});
        if (!person.isEmpty()) {
            names << person;
            continue;
        }
        const QString firm = TrimmedText(item, {u"Cégmutató"_s, u"CégAzonosító"_s, u"Név"_s});
        if (!firm.isEmpty())
            names << firm + u" képviseletében "_s +
                         TrimmedText(item,
                                     {u"Cégmutató"_s, u"CégAzonosító"_s,
                                      u"KépviseletreJogosultak"_s, u"KépviselőAdatai"_s, u"Név"_s});
    }
    if (count)
        *count = items;
    return names;
}

// ---- rows ---------------------------------------------------------------------------------------

TkySZMRS_egyeb_rendelkezesek_alairo::TkySZMRS_egyeb_rendelkezesek_alairo(QWidget *parent)
    : TkySZMRS_egyeb_rendelkezesek_alairo(parent, u"Név:"_s)
{}

TkySZMRS_egyeb_rendelkezesek_alairo::TkySZMRS_egyeb_rendelkezesek_alairo(QWidget *parent,
                                                                         const QString &caption)
    : TkyRepeatStripe(parent)
{
    DeedLabel(this, QString(60, u'.'), 0, 20, kAlairoLineWidth, "kyLabel1");
    DeedLabel(this, caption, 0, 42, 50, "kyLabel3")->setWordWrap(false);
    kyLabel2 = DeedLabel(this, {}, 50, 42, kAlairoLineWidth, "kyLabel2");
    resize(kAlairoLineWidth + 60, 66);
    DeleteButton()->hide();
    AddButton()->hide();
}

void TkySZMRS_egyeb_rendelkezesek_alairo::SetName(const QString &name)
{
    // Every line is set again whenever one member's name changes: a line whose name stands is
    // not laid out again.
    if (kyLabel2->text() == name)
        return;
    kyLabel2->setText(name);
    const int height = kyLabel2->heightForWidth(kyLabel2->width());
    const int grow = height - kyLabel2->height();
    if (height <= 0 || grow == 0)
        return;
    kyLabel2->resize(kyLabel2->width(), height);
    IncreaseHeightBy(grow);
}

TkySZMRS_alairo_kft::TkySZMRS_alairo_kft(QWidget *parent)
    : TkySZMRS_egyeb_rendelkezesek_alairo(parent, u"Név "_s)
{}

// ---- the stripes --------------------------------------------------------------------------------

TkySZMSignatureLines::TkySZMSignatureLines(QWidget *parent,
                                           TkyRepeatStripe *(*designRow)(QWidget *))
    : TkySZMFrame<TCégformátólFüggőAdatok>(parent)
    , kyRepeatStripeContainer1(new TkyRepeatStripeContainer(this))
{
    kyRepeatStripeContainer1->setObjectName(u"kyRepeatStripeContainer1"_s);
    TkyRepeatStripe *design = designRow(kyRepeatStripeContainer1);
    design->setObjectName(u"kySZMRS_alairo1"_s);
    kyRepeatStripeContainer1->SetFirstChild(design);
    kyRepeatStripeContainer1->setGeometry(0, 0, design->width(), design->height());
    kyRepeatStripeContainer1->SetButtonsVisible(false);
    resize(design->width(), design->height());
}

void TkySZMSignatureLines::UpdateChildren(QObject *)
{
    const QStringList names = CollectNames();
    TkyRepeatStripeContainer *lines = kyRepeatStripeContainer1;
    lines->AppendUnboundRows(int(names.size())); // a line has no item
    while (lines->RepeatStripes().size() > std::max<qsizetype>(1, names.size()))
        lines->RemoveSubStripe(lines->LastChild());
    for (int i = 0; i < lines->RepeatStripes().size(); ++i)
        static_cast<TkySZMRS_egyeb_rendelkezesek_alairo *>(lines->RepeatStripes().at(i))
            ->SetName(names.value(i));
}

QStringList TkySZMSignatureLines::Names() const
{
    QStringList names;
    for (TkyRepeatStripe *row : kyRepeatStripeContainer1->RepeatStripes())
        names << static_cast<TkySZMRS_egyeb_rendelkezesek_alairo *>(row)->kyLabel2->text();
    return names;
}

TkySZM_Alairo::TkySZM_Alairo(QWidget *parent)
    : TkySZMSignatureLines(parent, [](QWidget *container) -> TkyRepeatStripe * {
        return new TkySZMRS_egyeb_rendelkezesek_alairo(container);
    })
{}

QStringList TkySZM_Alairo::CollectNames() const
{
    QStringList names;
    int largest = 0;
    if (TCégformátólFüggőAdatok *data = Element()) {
        for (const QString &section :
             {u"KftTagokAdatai"_s, u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s,
              u"KözkeresetiTársaságTagjai"_s, u"RészvényesekAdatai"_s}) {
            int count = 0;
            names << MemberNames(FindChildElement(data->XMLNode(), section), &count);
            largest = std::max(largest, count);
        }
    }
    const int lines = std::max(largest, MinimumCount());
    while (names.size() < lines)
        names << QString();
    return names;
}

TkySZM_alairo_kft::TkySZM_alairo_kft(QWidget *parent)
    : TkySZMSignatureLines(parent, [](QWidget *container) -> TkyRepeatStripe * {
        return new TkySZMRS_alairo_kft(container);
    })
{}

QStringList TkySZM_alairo_kft::CollectNames() const
{
    int count = 0;
    QStringList names;
    if (TCégformátólFüggőAdatok *data = Element())
        names = MemberNames(FindChildElement(data->XMLNode(), u"KftTagokAdatai"_s), &count);
    const int lines = std::max(std::max(count, 0), MinimumCount());
    while (names.size() < lines)
        names << QString();
    return names;
}

} // namespace contract
