#pragma once

#include <QString>
#include <QStringList>

class IRTFDocumentSink;

namespace founding {
class TLétesítőOkirat;
class TKftTársaságiSzerződés;
class TEgyszemélyesKftAlapítóOkirat;
class TÁltalánosAdatok;
class TCégTelephelyek;
class TCégFióktelepek;
class TKFTTagok;
class TTevékenységiKörök;
class TMűködésIdőtartama;
class TTörzsTőke;
class TPótbefizetés;
class TÜzletrészÁtruházás;
class TKFTÜgyvezetés;
class TCégvezetőkKépviseletiJogMegadható;
class TKépviselet;
class TFelügyelőBizottság;
class TKönyvvizsgáló;
class TKözleményHelye;
class TEKFTTag;
class TEgyszemélyesNyereségFelosztás;
} // namespace founding

// The editable whole deed of a Kft (memorandum of association) or of a single-member Kft (deed of
// foundation), written from the founding document clause by clause: every alternative of the model
// deed is written and the one the document chooses is marked. The model is only read.

// Which of the two deeds a shared chapter is written for; the chapters differ in a few texts.
enum class TDeedKind { Kft, SingleMember };

// Whether the deed lets the members' meeting order additional payments: a highest amount or a
// frequency is given.
bool AdditionalPaymentPrescribed(const founding::TPótbefizetés *contribution);

// The lines of the document's deed; none for a type without a deed (every type but Kft and
// single-member Kft).
QStringList FoundingDeedLines(const founding::TLétesítőOkirat &document);
// The export: the deed's lines saved where the user chooses and opened. A type without a deed asks
// nothing and writes nothing; so does a cancelled dialog (false for both). A failed write throws
// Exception and opens nothing.
bool ExportLOToRTF(const founding::TLétesítőOkirat &document, IRTFDocumentSink &sink);

void WriteKftLORTF(const founding::TKftTársaságiSzerződés *deed, QStringList &lines);
void WriteEgyszKftLORTF(const founding::TEgyszemélyesKftAlapítóOkirat *deed, QStringList &lines);

// Chapters I to VI.
void WriteGeneralData(const founding::TÁltalánosAdatok *data, QStringList &lines,
                      TDeedKind kind = TDeedKind::Kft);
void WriteSiteList(const founding::TCégTelephelyek *sites, QStringList &lines);
void WriteBranchList(const founding::TCégFióktelepek *branches, QStringList &lines,
                     TDeedKind kind = TDeedKind::Kft);
void WriteMembers(const founding::TKFTTagok *members, QStringList &lines);
void WriteActivities(const founding::TTevékenységiKörök *activities, QStringList &lines);
void WriteDuration(const founding::TMűködésIdőtartama *duration, QStringList &lines,
                   TDeedKind kind = TDeedKind::Kft);
void WriteShareCapital(const founding::TTörzsTőke *capital, QStringList &lines,
                       TDeedKind kind = TDeedKind::Kft);
void WriteCapitalContributions(const founding::TKFTTagok *members, QStringList &lines);
// Chapters VII to XI of the Kft deed.
void WriteAdditionalContributions(const founding::TPótbefizetés *contribution, QStringList &lines);
void WriteBusinessShares(const founding::TKftTársaságiSzerződés *deed, QStringList &lines);
void WriteShareTransfer(const founding::TÜzletrészÁtruházás *transfer, QStringList &lines);
void WriteProfitDistribution(const founding::TKftTársaságiSzerződés *deed, QStringList &lines);
void WriteMembersMeeting(const founding::TKftTársaságiSzerződés *deed, QStringList &lines);
// Chapters XII to XVIII.
void WriteManagement(const founding::TKFTÜgyvezetés *management, QStringList &lines);
void WriteProcurators(const founding::TCégvezetőkKépviseletiJogMegadható *procurators,
                      QStringList &lines);
void WriteJointRepresentation(const founding::TKépviselet *representation, QStringList &lines);
void WriteSupervisoryBoard(const founding::TFelügyelőBizottság *board, QStringList &lines,
                           TDeedKind kind = TDeedKind::Kft);
void WriteAuditor(const founding::TKönyvvizsgáló *auditor, QStringList &lines);
void WriteOtherProvisions(const founding::TKözleményHelye *place, QStringList &lines,
                          TDeedKind kind = TDeedKind::Kft);
// The members' signatures of the Kft deed: a dotted line and the name (a firm's lines) each,
// centred.
void WriteSignatures(const founding::TKFTTagok *members, QStringList &lines);
// The single-member deed's own chapters.
void WriteFounder(const founding::TEKFTTag *founder, QStringList &lines);
void WriteFounderContribution(const founding::TEKFTTag *founder, QStringList &lines);
void WriteSingleMemberProfitDistribution(const founding::TEgyszemélyesNyereségFelosztás *profit,
                                         QStringList &lines);
void WriteFounderSignature(const founding::TEKFTTag *founder, QStringList &lines);
