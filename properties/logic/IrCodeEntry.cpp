/*
 * Backs the IR code dialog. It keeps the name, the upper-case code text, the result line, and the
 * SIF bytes in m_code. The window passes in edits, generated, chosen and learned codes, and the
 * device link's answers for testing and continuous sending. m_bEdited decides whether OK changes
 * anything. m_bIdle and m_bSending follow a held test through BeginSending, SendingStarted and
 * SendingStopped.
 */
#include "IrCodeEntry.h"

#include "ActionIRCode.h"
#include "DeviceLinkErrors.h"
#include "Prompt.h"
#include "RisLibrary.h"

#include <algorithm>
#include <cctype>

void CIrCodeEntry::SetCodeBytes(const std::vector<std::uint8_t>& bytes) {
    // The old bytes are removed first, so the code holds exactly the new SIF.
    m_code.RemoveAllCodeElements();
    for (std::uint8_t byte : bytes)
        m_code.AddCodeElement(byte);
}

std::string CIrCodeEntry::FieldText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void CIrCodeEntry::SetIRInfo(const CActionIRCode& action) {
    m_code = action.GetCode();
    const std::vector<std::uint8_t>& bytes = m_code.GetElements();
    // An invalid SIF keeps the code bytes but leaves the text and name empty.
    if (RIS_IsSIFvalid(bytes)) {
        m_text = FieldText(RIS_SIF2IR(bytes));
        m_name = action.GetLabel();
    }
}

void CIrCodeEntry::GetIRInfo(CActionIRCode& action) const {
    action.SetActionType(CAction::TypeIRCode);
    action.SetIRCodeType(CActionIRCode::IRBasic);
    action.SetDurationType(0);
    action.SetDuraration(0);
    action.SetCode(m_code);
}

void CIrCodeEntry::SetName(const std::string& name) {
    m_name = name;
    m_bNameProposed = false;
    m_bEdited = true;
}

void CIrCodeEntry::ProposeName(const std::string& name) {
    // A proposed name gives way to the next proposal, and an empty name is filled. Once the user
    // names the code, proposals leave it alone. For example, after SetName("TV on"), learning a
    // code keeps "TV on".
    if (!m_name.empty() && !m_bNameProposed)
        return;
    m_name = name;
    m_bNameProposed = true;
}

CIrCodeTextRule::Edit CIrCodeEntry::OnTextChanged(const std::string& fieldText, int selectionStart,
                                                  int selectionEnd) {
    CIrCodeTextRule::Edit edit =
        CIrCodeTextRule::Apply(m_text, fieldText, selectionStart, selectionEnd);
    m_text = edit.text;
    // The field's text is always taken over. The dialog counts as edited only when the rule
    // accepted the change.
    if (edit.accepted)
        m_bEdited = true;
    return edit;
}

bool CIrCodeEntry::CheckText(const std::string& text, std::vector<std::uint8_t>* sif) {
    std::vector<std::uint8_t> bytes;
    // The conversion runs only for text that passes validation, and an empty SIF counts as
    // invalid.
    const bool valid = RIS_IsIRvalid(text) && RIS_IR2SIF(text, bytes) && !bytes.empty();
    if (valid && sif)
        *sif = std::move(bytes);
    return valid;
}

CIrCodeEntry::OkResult CIrCodeEntry::Ok() {
    // An unedited dialog cancels even when its text would not convert, so the action keeps its
    // code.
    if (!m_bEdited)
        return OkResult::Cancel;
    std::vector<std::uint8_t> sif;
    if (!CheckText(m_text, &sif)) {
        m_result = InvalidCode;
        return OkResult::Stay;
    }
    SetCodeBytes(sif);
    return OkResult::Ok;
}

void CIrCodeEntry::ApplyGenerated(const CIrCodeGenerator::Generated& generated, CPrompt& prompt) {
    ApplyText(generated.name, CIrCodeGenerator::ToText(generated.words), prompt);
}

void CIrCodeEntry::ApplyChosen(const std::string& name, const std::string& text, CPrompt& prompt) {
    if (text.empty()) {
        prompt.Tell(NoDatabaseCode);
        return;
    }
    ApplyText(name, text, prompt);
}

void CIrCodeEntry::ApplyText(const std::string& name, const std::string& text, CPrompt& prompt) {
    ProposeName(name);
    m_text = FieldText(text);
    std::vector<std::uint8_t> sif;
    // If conversion fails or the SIF is refused, m_code is left as it was. The new text and the
    // edited flag are kept all the same.
    if (!RIS_IR2SIF(m_text, sif))
        prompt.Tell(ConversionFailed);
    else if (!RIS_IsSIFvalid(sif))
        prompt.Tell(InvalidSif);
    else
        SetCodeBytes(sif);
    m_result.clear();
    m_bEdited = true;
}

void CIrCodeEntry::ApplyLearned(bool bSuccess, const std::vector<std::uint8_t>& bytes,
                                const std::string& libraryError) {
    // A failed learn changes nothing except the result line.
    if (!bSuccess) {
        m_result = CDeviceLinkErrors::Text(libraryError);
        return;
    }
    m_bEdited = true;
    ProposeName(LearnedName);
    if (RIS_IsSIFvalid(bytes)) {
        m_text = FieldText(RIS_SIF2IR(bytes));
        SetCodeBytes(bytes);
        m_result = LearnedOk;
    } else {
        m_result = InvalidCode;
    }
}

std::optional<std::vector<std::uint8_t>> CIrCodeEntry::BeginSingleTest() {
    // While a held test is sending, a click neither sends nor changes the result.
    if (!m_bIdle)
        return std::nullopt;
    std::vector<std::uint8_t> sif;
    if (!RIS_IR2SIF(m_text, sif) || sif.empty() || !RIS_IsSIFvalid(sif)) {
        m_result = InvalidCode;
        return std::nullopt;
    }
    return sif;
}

void CIrCodeEntry::EndSingleTest(bool bSent, const std::string& libraryError) {
    m_result = bSent ? std::string(Sent) : CDeviceLinkErrors::Text(libraryError);
}

std::optional<std::vector<std::uint8_t>> CIrCodeEntry::BeginSending() {
    // Sending counts as started only after SendingStarted confirms it.
    m_bSending = false;
    std::vector<std::uint8_t> sif;
    if (!CheckText(m_text, &sif)) {
        m_result = InvalidCode;
        return std::nullopt;
    }
    return sif;
}

void CIrCodeEntry::SendingStarted(bool bStarted, const std::string& libraryError) {
    if (!bStarted) {
        m_result = CDeviceLinkErrors::Text(libraryError);
        return;
    }
    m_result = Sending;
    m_bSending = true;
    // The dialog is no longer idle, so BeginSingleTest is blocked until SendingStopped.
    m_bIdle = false;
}

void CIrCodeEntry::SendingStopped(bool bStopped, const std::string& libraryError) {
    if (bStopped) {
        m_result = Sent;
        m_bSending = false;
    } else {
        // A failed stop leaves m_bSending true, so CanStopSending still allows another stop
        // request.
        m_result = CDeviceLinkErrors::Text(libraryError);
    }
    m_bIdle = true;
}
