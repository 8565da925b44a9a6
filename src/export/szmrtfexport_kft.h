#pragma once

#include "export/szmrtfexport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace contract {
class TAlrovat_FelügyelőBizottságiTag;
class TAlrovat_TagokTörzsbetétje;
class TFelügyelőBizottság;
class TMegbízásIdeje;
class TPótbefizetés;
class TTársaságVagyona;
class TZáróRendelkezések;
} // namespace contract

// The sections of the Kft deed and the section kinds that the other forms' deeds reuse with the
// values and texts of their own form. Texts are written with their letters out (see
// szmrtfexport.h).

// The Kft's own sections, after the common ones.
void FillKftSections(QString &document, const contract::TSzerződésminta &model,
                     const TSZMExportContext &context);
// The one-member Kft's own sections, after the common ones.
void Fill1szKftSections(QString &document, const contract::TSzerződésminta &model,
                        const TSZMExportContext &context);
// The Bt's own sections, after the common ones.
void FillBtSections(QString &document, const contract::TSzerződésminta &model,
                    const TSZMExportContext &context);
// The Zrt's own sections, after the common ones.
void FillZrtSections(QString &document, const contract::TSzerződésminta &model,
                     const TSZMExportContext &context);
// A board member's or the chief executive's item of the Zrt ("10_zrt_igazgatosag_tagjai_...").
void FillBoardMemberItem(QString &fragment, const contract::TSzemélymutató *person,
                         const contract::TMegbízásIdeje *term,
                         const TkyNodeHandler *managementRelation);

// The capital: amounts and their words; the non-cash amount's fill-in differs by form, and the
// Kft alone fills the non-cash share of the capital.
void FillCapitalSection(QString &document, const contract::TTársaságVagyona *capital,
                        const QString &nonCashFillIn, bool withPercentage);

// How a form writes a member's contribution: the text after "\ulnone" of the account variant of
// the payment manner (" " in the Kft, "" in the one-member Kft), and the non-cash list's search
// string, item line and fill-ins.
struct TContributionForm
{
    QString AccountUnderlineEnd;
    QString NonCashSearch;
    QString NonCashLine;
    QString NonCashNameFillIn;  // for an empty name (RTF)
    QString NonCashValueFillIn; // for an empty value (RTF)
};
TContributionForm KftContributionForm();
// A member's contribution item of the Kft ("09_kft_tagok_torzsbetetje_szm_rtfexport").
void FillContributionItem(QString &fragment, const contract::TAlrovat_TagokTörzsbetétje &item);
// The time and manner of a contribution's non-cash part: the first non-cash item that holds them,
// else the contribution's own fields (the places of a template the format change left as it was).
void FillNonCashDelivery(QString &fragment, const contract::TAlrovat_TagokTörzsbetétje &item);
// What the Kft and one-member Kft contributions share: the amount due by registration, the
// manner of the cash payment (two independent ticks), the time of the rest and the non-cash list.
void FillCashAndNonCash(QString &fragment, const contract::TAlrovat_TagokTörzsbetétje &item,
                        const TContributionForm &form);

// The additional payments: the form's annual value of the frequency and its a) alternative.
void FillAdditionalPaymentSection(QString &document, const contract::TPótbefizetés *section,
                                  const QString &annualValue, const QString &annualAlternative);

// The dividend-advance sentence "jogosult / nem jogosult osztalékelőleg fizetéséről határozni."
// rewritten by the stored decision: the form's replacement for "jogosult" and for "nem jogosult".
struct TDividendAdvanceForm
{
    QString Jogosult;
    QString NemJogosult;
};
TDividendAdvanceForm KftDividendAdvance();
void MarkDividendAdvance(QString &document, const contract::TSzerződésminta &model,
                         const TDividendAdvanceForm &form);

// An officer item: the person or firm lines, the mandate dates and the mandate alternative.
// managementSentence (may be empty) rewrites the management-relation sentence of a managing
// director's item.
struct TManagementSentence
{
    QString Sentence;   // as the sub-template holds it
    QString Mandate;    // for "megbízási jogviszonyban"
    QString Employment; // for "munkaviszonyban"
};
TManagementSentence KftManagementSentence();
// The sentence's rewritten form for the stored relation ("" for a value that is neither).
QString ManagementSentenceFor(const TManagementSentence &sentence,
                              const TkyNodeHandler *managementRelation);
// Rewrites the sentence for the two values; any other value leaves it.
void FillManagementSentence(QString &fragment, const TkyNodeHandler *managementRelation,
                            const TManagementSentence &sentence);
void FillOfficerItem(QString &fragment, const contract::TSzemélymutató *person,
                     const contract::TCégAzonosító *firm, const contract::TMegbízásIdeje *term,
                     const TkyNodeHandler *managementRelation = nullptr,
                     const TManagementSentence &sentence = {});
// The managing directors' list over "TársaságÜgyvezetője".
void FillManagingDirectors(QString &document, const contract::TSzerződésminta &model,
                           const QString &search, const QString &subTemplate,
                           const TManagementSentence &sentence, const TSZMExportContext &context);

// The supervisory board: the choice and the members' list over the form's sub-template.
void FillSupervisoryBoardSection(QString &document, const contract::TFelügyelőBizottság *board,
                                 const QString &subTemplate, const TSZMExportContext &context);

// The closing provisions of a form.
struct TClosingForm
{
    QString Cégközlöny; // the a) alternative
    QString Honlap;     // the b) alternative
    QString KeltFillIn; // RTF, for an empty date and place
    // Fills the signatures (the Kft's list, the one-member Kft's founder line).
    std::function<void(QString &document)> Signatures;
};
void FillClosingProvisions(QString &document, const contract::TZáróRendelkezések *closing,
                           const TClosingForm &form);
// The signature list: one block per member with a name, the lists one after the other.
void FillSignatureList(QString &document, const QString &search,
                       std::initializer_list<const IAlrovatList *> memberLists);

// The meeting's frequency and place choices of the Kft and the Bt, with the months' fill-in.
void FillMeetingTimeAndPlace(QString &document, const TkyNodeHandler *frequency,
                             const TkyNodeHandler *months, const QString &monthsFillIn,
                             const TkyNodeHandler *place, const contract::TSZM_TagoltCím *address);
