#pragma once

#include "Code.h"
#include "IrCodeGenerator.h"
#include "IrCodeTextRule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CActionIRCode;
class CPrompt;

// The IR code dialog without its window: the name, the IR code text, the result line, the SIF
// bytes of the code, and the edited, idle and sending flags, with what each button does to
// them. The window shows these fields and passes the user's input and the device link's
// answers in.
//
// The text is what the IR code field shows: hex digits in capitals, as typed letters become
// capitals there. Texts the dialog writes itself (a preloaded, generated or learned code) are
// shown the same way, so that the next key typed does not change the case of the rest.
class CIrCodeEntry {
public:
    enum class OkResult { Cancel, Ok, Stay };

    static constexpr const char* InvalidCode = "Invalid IR Code.";
    static constexpr const char* LearnedName = "Learned IR Code";
    static constexpr const char* LearnedOk = "Learning successful";
    static constexpr const char* NoDatabaseCode =
        "The IR code database holds no IR code for this function.";
    static constexpr const char* Sent = "IR Code sent.";
    static constexpr const char* Sending = "Sending IR Code...";
    static constexpr const char* ConversionFailed = "Error in IR to SIF conversion";
    static constexpr const char* InvalidSif = "Invalid SIF";

    // Before showing: the action's code bytes; a valid SIF also gives the text and the name.
    void SetIRInfo(const CActionIRCode& action);
    // After OK: action type 0, IR code type 2, duration type 0, duration 0 and the code bytes.
    // The label is the caller's to set.
    void GetIRInfo(CActionIRCode& action) const;

    const std::string& GetName() const { return m_name; }
    // The user changed the name.
    void SetName(const std::string& name);
    const std::string& GetText() const { return m_text; }
    // The user changed the IR code field to fieldText with the given selection; answers what
    // the field shows next (CIrCodeTextRule).
    CIrCodeTextRule::Edit OnTextChanged(const std::string& fieldText, int selectionStart,
                                        int selectionEnd);
    const std::string& GetResult() const { return m_result; }
    // "Learn IR" empties the result line before the learning dialog opens.
    void ClearResult() { m_result.clear(); }
    const CCode& GetCode() const { return m_code; }
    bool IsEdited() const { return m_bEdited; }
    bool IsIdle() const { return m_bIdle; }
    bool IsSending() const { return m_bSending; }

    // Cancel when nothing was edited; Ok with the code set to the text's SIF; Stay with
    // "Invalid IR Code." in the result when the text does not convert.
    OkResult Ok();
    // The check OK makes: a valid text that converts to a non-empty SIF, answered in sif.
    static bool CheckText(const std::string& text, std::vector<std::uint8_t>* sif = nullptr);

    // OK of the generation dialog: its text replaces the field and is converted (a failed
    // conversion or a refused SIF shows its message); its name fills the name field while
    // the user gave no name of their own.
    void ApplyGenerated(const CIrCodeGenerator::Generated& generated, CPrompt& prompt);
    // OK of the IR code database's dialog: the chosen function's code and name, taken as a
    // generated one is. An empty text (the database holds no code for the function) says so
    // and leaves the code as it was.
    void ApplyChosen(const std::string& name, const std::string& text, CPrompt& prompt);
    // The end of a learn: the learned bytes (named "Learned IR Code" while the user gave no
    // name), or the device link's last-error string, which leaves the code as it was.
    void ApplyLearned(bool bSuccess, const std::vector<std::uint8_t>& bytes,
                      const std::string& libraryError);

    // A click of "Test IR" while idle: the bytes to send once, or nothing (with "Invalid IR
    // Code." in the result for a text that does not convert).
    std::optional<std::vector<std::uint8_t>> BeginSingleTest();
    void EndSingleTest(bool bSent, const std::string& libraryError);
    // "Test IR" held: the bytes to send continuously, or nothing for an invalid text.
    std::optional<std::vector<std::uint8_t>> BeginSending();
    void SendingStarted(bool bStarted, const std::string& libraryError);
    // Released after holding: whether a stop is to be requested (only while sending), and its
    // outcome. Either way the dialog is idle again.
    bool CanStopSending() const { return m_bSending; }
    void SendingStopped(bool bStopped, const std::string& libraryError);

private:
    void SetCodeBytes(const std::vector<std::uint8_t>& bytes);
    // A code text as the field shows it.
    static std::string FieldText(std::string text);
    // Names the code with a name of the dialog's own, unless the user named it.
    void ProposeName(const std::string& name);
    // A code text that replaces the field and is converted, its name proposed.
    void ApplyText(const std::string& name, const std::string& text, CPrompt& prompt);

    std::string m_name;
    // The name is one the dialog proposed (generated or learned), not the user's.
    bool m_bNameProposed = false;
    std::string m_text;
    std::string m_result;
    CCode m_code;
    bool m_bEdited = false;
    bool m_bIdle = true;
    bool m_bSending = false;
};
