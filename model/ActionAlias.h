#pragma once

#include "Action.h"

class CFolderDevice;
class CFolderPage;
class CHardkey;
class CWidgetButton;

// A link to another object or a jump to a page. Aliases are the only objects of a
// configuration that point at others: each target counts the aliases referring to it, so
// that deleting a target can first remove them.
class CActionAlias : public CAction {
    DECLARE_MODEL_CLASS(CActionAlias)
public:
    enum AliasType : std::int32_t {
        AliasJump = 0,   // device, page
        AliasButton = 1, // device, page, button
        AliasKey = 2,    // device, hard key
        AliasDevice = 3  // device (its own action list)
    };

    CActionAlias() = default;
    // Lowers the counts of its targets (ClearLinks).
    ~CActionAlias() override;

    std::int32_t GetAliasType() const { return m_nAliasType; }
    // Accepts 0 to 3.
    bool SetAliasType(std::int32_t type);

    // The target setters ignore null: the old target stays.
    CFolderPage* GetFolderPage() const { return m_pPage; }
    void SetFolderPage(CFolderPage* page);
    CFolderDevice* GetFolderDevice() const { return m_pDevice; }
    void SetFolderDevice(CFolderDevice* device);
    CHardkey* GetHardkey() const { return m_pHardkey; }
    void SetHardkey(CHardkey* key);
    CWidgetButton* GetWidgetButton() const { return m_pButton; }
    void SetWidgetButton(CWidgetButton* button);

    // The hard key id a file names, kept by the reader until every key exists.
    std::int32_t GetLoadKeyId() const { return m_nLoadKeyId; }
    void SetLoadKeyId(std::int32_t id) { m_nLoadKeyId = id; }

    // Raises the count of every target the alias type uses; whoever creates an alias calls
    // it once its targets are set. False, raising nothing, when a required target is missing.
    bool IncreaseLinks();
    // Lowers the same counts; nothing when the alias has no document, when the document is
    // being torn down, or when a required target is missing.
    void ClearLinks();

    // True when every target the alias type uses is set.
    bool HasRequiredTargets() const;

private:
    template <typename Change> void ChangeLinks(Change change);

    std::int32_t m_nAliasType = -1;
    CFolderPage* m_pPage = nullptr;     // not owned
    CFolderDevice* m_pDevice = nullptr; // not owned
    CHardkey* m_pHardkey = nullptr;     // not owned
    CWidgetButton* m_pButton = nullptr; // not owned
    std::int32_t m_nLoadKeyId = -1;
};
