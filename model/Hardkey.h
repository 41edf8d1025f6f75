#pragma once

#include "ActionSet.h"
#include "FunctionID.h"
#include "ModelObject.h"

#include <cstdint>
#include <string>

class CAction;
class CFolderDevice;
class CKeptAliases;
class CModelDocument;

// A physical key of the remote (hard key) or a soft key labelled on the screen (firm key),
// with the action list it runs.
class CHardkey : public CModelObject {
    DECLARE_MODEL_CLASS(CHardkey)
public:
    enum HardkeyType : std::int32_t { TypeHardkey = 0, TypeFirmkey = 1 };
    // The key ids of the two firm keys whose labels the system page shows.
    static constexpr std::int32_t Firm1Id = 4;
    static constexpr std::int32_t Firm2Id = 5;

    CHardkey() = default;
    ~CHardkey() override = default;
    CHardkey(const CHardkey&) = delete;
    CHardkey& operator=(const CHardkey&) = delete;

    std::int32_t GetHardkeyType() const { return m_nHardkeyType; }
    // Accepts 0 and 1.
    bool SetHardkeyType(std::int32_t type);
    std::int32_t GetHardkeyID() const { return m_nHardkeyId; }
    void SetHardkeyID(std::int32_t id) { m_nHardkeyId = id; }
    const std::string& GetHardkeyName() const { return m_name; }
    void SetHardkeyName(const std::string& name) { m_name = name; }
    // The text a firm key shows on the screen.
    const std::string& GetHardkeyLabel() const { return m_label; }
    void SetHardkeyLabel(const std::string& label) { m_label = label; }

    int GetNrOfActions() const { return m_actions.GetNrOfActions(); }
    // Stores the key's document in the action, then appends; -1 for null.
    int AddAction(CAction* action);
    CAction* GetAction(int index) const { return m_actions.GetAction(index); }
    bool SetAction(int index, CAction* action) { return m_actions.SetAction(index, action); }
    bool RemoveAction(int index) { return m_actions.RemoveAction(index); }
    void RemoveAllActions(RemoveMode mode = RemoveMode::Destroy) {
        m_actions.RemoveAllActions(mode);
    }
    CActionSet& GetActionSet() { return m_actions; }
    const CActionSet& GetActionSet() const { return m_actions; }

    CFunctionID GetFunctionID() const { return m_functionId; }
    void SetFunctionID(CFunctionID id) { m_functionId = id; }
    CModelDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CModelDocument* document) { m_pDocument = document; }
    std::int32_t GetGID() const { return m_nGID; }
    void SetGID(std::int32_t gid) { m_nGID = gid; }

    void IncreaseLink() { ++m_nLinkCount; }
    void DecreaseLink() { --m_nLinkCount; }
    std::int32_t IsLinked() const { return m_nLinkCount; }

    bool IsProgrammable() const { return m_bProgrammable; }
    void SetProgramable(bool programmable) { m_bProgrammable = programmable; }

    // After the action list was edited: with no database IR code left the function id is
    // cleared.
    void UpdateFunctionID();
    // Removes every key link to this key on the given device from the document's action
    // lists, stopping once the key is no longer linked.
    // Given a keeper, the removed aliases go into it (for undo) instead of being destroyed.
    void ClearLinks(CFolderDevice* device, CKeptAliases* kept = nullptr);

private:
    std::int32_t m_nHardkeyType = -1;
    std::int32_t m_nHardkeyId = 0;
    std::string m_name;
    std::string m_label;
    CActionSet m_actions;
    CFunctionID m_functionId;
    CModelDocument* m_pDocument = nullptr; // not owned
    std::int32_t m_nGID = -1;
    std::int32_t m_nLinkCount = 0;
    bool m_bProgrammable = false;
};
