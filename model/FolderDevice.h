#pragma once

#include "ActionSet.h"
#include "ExtendedData.h"
#include "Folder.h"
#include "FunctionID.h"

class CAction;
class CFolderPage;
class CKeptAliases;

// A device of the configuration (also the Home and System devices): its pages, hard keys
// and the action list that runs when the device is selected.
class CFolderDevice : public CFolder {
    DECLARE_MODEL_CLASS(CFolderDevice)
public:
    CFolderDevice() = default;
    ~CFolderDevice() override;

    std::int32_t GetGID() const { return m_nGID; }
    void SetGID(std::int32_t gid) { m_nGID = gid; }
    // Takes over another device's action list (its references), function id and GID.
    void SetGID(const CFolderDevice* other);

    int GetNrOfActions() const { return m_actions.GetNrOfActions(); }
    // Stores the device's document in the action, then appends; -1 for null.
    int AddAction(CAction* action);
    CAction* GetAction(int index) const { return m_actions.GetAction(index); }
    bool SetAction(int index, CAction* action) { return m_actions.SetAction(index, action); }
    bool RemoveAction(int index) { return m_actions.RemoveAction(index); }
    void RemoveAllActions(RemoveMode mode = RemoveMode::Destroy) {
        m_actions.RemoveAllActions(mode);
    }
    CActionSet& GetActionSet() { return m_actions; }
    const CActionSet& GetActionSet() const { return m_actions; }

    CExtendedData GetExtendedData() const { return m_extendedData; }
    void SetExtendedData(const CExtendedData& data) { m_extendedData = data; }
    void SetDeviceTemplate(bool isTemplate) { m_bDeviceTemplate = isTemplate; }
    bool GetDeviceTemplate() const { return m_bDeviceTemplate; }
    bool IsDeviceTemplate() const { return m_bDeviceTemplate; }
    void SetHidden(bool hidden) { m_bHidden = hidden; }
    bool IsHidden() const override { return m_bHidden; }
    void SetWatchDevice(bool watch) { m_bWatchDevice = watch; }
    bool GetWatchDevice() const { return m_bWatchDevice; }
    CFunctionID GetFunctionID() const { return m_functionId; }
    void SetFunctionID(CFunctionID id) { m_functionId = id; }

    // The index of a page among the sub-folders; -1 for null, the number of sub-folders
    // when the page is not there.
    int GetFolderIndex(const CFolderPage* page) const;

    // Removes every alias that refers to this device, its pages or its hard keys from the
    // document's action lists, stopping each walk once its object is no longer linked.
    // Given a keeper, the removed aliases go into it (for undo) instead of being destroyed.
    void ClearLinks(CKeptAliases* kept = nullptr);

    void ReleaseActions() override;

private:
    std::int32_t m_nGID = -1;
    CActionSet m_actions;
    CExtendedData m_extendedData;
    bool m_bDeviceTemplate = false;
    bool m_bHidden = false;
    bool m_bWatchDevice = false;
    CFunctionID m_functionId;
};
