#pragma once

#include "export/placeholders.h"

#include <QString>

namespace founding {
class TCégmutató;
class TEgyszemélyesKftAlapítóOkirat;
class TKftTársaságiSzerződés;
class TKFTTag;
class TPótbefizetés;
class TEKFTTag;
class TKFTTagok;
class TKFTÜgyvezető;
class TLétesítőOkirat;
class TTCTagoltCím;
class TTermészetesSzemély;
class TÜzletrészÁtruházás;
} // namespace founding

// The pieces of the declarations written from a Kft or single-member Kft founding document (members
// list, deposit and non-cash contribution declarations, and the minutes, decision and warrant that
// share them). They read the model's handlers (filled is Changed, texts are read without touching
// the document) and change nothing.

// A resource's text whole, its line ends as stored.
QString LoadResourceText(const QString &name);

// The structured address as a record (texts as stored; the district and the staircase have no
// field of their own and are not used).
TAddressRecord AddressRecordFromTagoltCím(const founding::TTCTagoltCím *address);
// The signatory from a natural person: the name and home address, nothing else (the founding
// document holds no mother's name or card numbers).
TProcurator ProcuratorFromNaturalPerson(const founding::TTermészetesSzemély *person);
TProcurator ProcuratorFromManager(const founding::TKFTÜgyvezető *manager);

// The deed's date for "<AlapítóOkiratKelte>": the date found in the text as "yyyy.MM.dd", else
// today's date in the same form.
QString FormatFoundingDate(const QString &text);
// A one-line plain address: country code, postal code, settlement, public place, its kind, house
// number, building, floor and door, each followed by a blank when given, trimmed at both ends.
QString JoinAddressParts(const founding::TTCTagoltCím *address);

// The transfer clauses of the members list, as RTF.
QString PreemptionRightText(const founding::TÜzletrészÁtruházás *transfer);
QString OutsiderTransferText(const founding::TÜzletrészÁtruházás *transfer);
QString OtherTitleTransferText(const founding::TÜzletrészÁtruházás *transfer);

// The cash payments of the members that made one, as bulleted RTF paragraphs: the amount due
// before registration where the document gives it (else the whole cash part), the place it was
// paid into, and for a part payment the rest with its deadline.
QString BuildDepositList(const founding::TKFTTagok *members);
// The same paragraph for the founder; a sentence saying that there is no cash part without one.
QString BuildFounderDepositList(const founding::TEKFTTag *founder);
// The non-cash contributions that have a name and an amount, one bulleted paragraph each, ending
// ";" but the last, which ends ".".
QString BuildContributionList(const founding::TKFTTagok *members);
QString BuildFounderContributionList(const founding::TEKFTTag *founder);
// The lines by which a member (its firm tested first) accepts the contributions' values; none for
// a member with neither a person nor a firm filled.
QStringList AddAcceptanceLines(const founding::TTermészetesSzemély *person,
                               const founding::TCégmutató *firm);
QString BuildAcceptanceList(const founding::TKFTTagok *members);
QString BuildFounderAcceptanceList(const founding::TEKFTTag *founder);
// A signature place for each named member but the one named exactly like the managing director,
// who signs above the list.
QString BuildApportSignatureList(const founding::TKFTTagok *members,
                                 const founding::TKFTÜgyvezető *manager);
QString BuildFounderApportSignatureList(const founding::TEKFTTag *founder,
                                        const founding::TKFTÜgyvezető *manager);

// The members list's blocks: one numbered block per member (template "09tagjegyzektag"), the
// founder's block ("091sztagjegyzekeKft") and the additional-payment clauses ("09tjpbfkfta", or
// point 4.1 alone saying that none may be ordered when the deed gives neither an amount nor a
// frequency). A member with neither a person nor a firm filled gets an empty name and address. A
// member without a share figure of its own gets its contribution's share of contributions (the sum
// of all members'), or, without one, no share.
QString BuildMemberDataItem(const founding::TKFTTag *tag, double contributions = 0);
QString BuildMembersDataList(const founding::TKFTTagok *members);
QString BuildFounderDataItem(const founding::TEKFTTag *founder);
QString BuildAdditionalPaymentClause(const founding::TPótbefizetés *contribution);

// Whether a Kft or single-member Kft founding document names a non-cash contribution with its
// value, the only case in which the non-cash contribution declaration has something to declare.
bool HasNonCashContribution(const founding::TLétesítőOkirat &document);

// The six declarations, whole RTF documents: the members list, the deposit declaration and the
// non-cash contribution declaration of a Kft and of a single-member Kft, signed by the chosen
// managing director.
QString GenerateMembersListRTF(const founding::TKftTársaságiSzerződés *deed,
                               const founding::TKFTÜgyvezető *manager, const TLawyer &lawyer);
QString GenerateMembersListEgyszRTF(const founding::TEgyszemélyesKftAlapítóOkirat *deed,
                                    const founding::TKFTÜgyvezető *manager, const TLawyer &lawyer);
QString GenerateDepositRTF(const founding::TKftTársaságiSzerződés *deed,
                           const founding::TKFTÜgyvezető *manager, const TLawyer &lawyer);
QString GenerateDepositEgyszRTF(const founding::TEgyszemélyesKftAlapítóOkirat *deed,
                                const founding::TKFTÜgyvezető *manager, const TLawyer &lawyer);
QString GenerateApportRTF(const founding::TKftTársaságiSzerződés *deed,
                          const founding::TKFTÜgyvezető *manager, const TLawyer &lawyer);
QString GenerateApportEgyszRTF(const founding::TEgyszemélyesKftAlapítóOkirat *deed,
                               const founding::TKFTÜgyvezető *manager, const TLawyer &lawyer);
