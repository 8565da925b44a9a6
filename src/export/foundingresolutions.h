#pragma once

#include "export/placeholders.h"

#include <QString>

namespace founding {
class TEgyszemélyesKftAlapítóOkirat;
class TEKFTTag;
class TKftTársaságiSzerződés;
class TKFTTag;
class TKFTTagok;
class TKFTÜgyvezetés;
class TKFTÜgyvezető;
class TLétesítőOkirat;
class TTermészetesSzemély;
class TTevékenységiKörök;
} // namespace founding

// The resolutions taken at the foundation, written from a Kft or single-member Kft founding
// document: the minutes of a Kft's founding meeting, the founder's decision of a single-member Kft,
// and the warrant by which an officer authorises the lawyer. They only read the model.

// The members present: the first name after one tab, each further one after two; unnamed members
// are left out.
QString BuildPresentMembersList(const founding::TKFTTagok *members);
// The filled further activities, a paragraph each.
QString BuildFurtherActivitiesList(const founding::TTevékenységiKörök *activities);
// Every member's business share and contribution, a paragraph each.
QString BuildOwnershipList(const founding::TKFTTagok *members);
// The managing directors the resolution elects, as the document names them: each filled director
// (the chosen one when none is filled) with the term and the right of representation the document
// gives, a dashed paragraph each.
QString BuildDirectorElectionList(const founding::TKFTÜgyvezetés *management,
                                  const founding::TKFTÜgyvezető *chosen);
// A dotted line and the name of every named member.
QString BuildMinutesSignatureList(const founding::TKFTTagok *members);
QString FounderName(const founding::TEKFTTag *founder);
QString BuildFounderSignature(const founding::TEKFTTag *founder);

QString GenerateKftFoundingMinutesRTF(const founding::TKftTársaságiSzerződés *deed,
                                      const founding::TKFTÜgyvezető *manager,
                                      const founding::TKFTTag *chairman);
QString GenerateEgyszKftFoundingDecisionRTF(const founding::TEgyszemélyesKftAlapítóOkirat *deed,
                                            const founding::TKFTÜgyvezető *manager);
// Empty for a document that is neither a Kft nor a single-member Kft.
QString GenerateLOFoundingWarrantRTF(const founding::TLétesítőOkirat &document,
                                     const founding::TTermészetesSzemély *person,
                                     const TLawyer &lawyer);
