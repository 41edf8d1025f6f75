#pragma once

#include "ActionSet.h"
#include "FunctionID.h"
#include "Widget.h"

#include <array>
#include <string>

class CAction;
class CFolderDevice;
class CKeptAliases;

// A button: runs its action list when touched. It has four appearance states; state 0 (the
// normal look) uses the base fields, state 1 is the pressed look.
class CWidgetButton : public CWidget {
    DECLARE_MODEL_CLASS(CWidgetButton)
public:
    static constexpr int NrOfStates = 4;
    enum ButtonType : std::int32_t {
        DeviceLeft = 0,
        DeviceRight = 1,
        Settings = 2,
        FirmKey1 = 3,
        FirmKey2 = 6,
        Tools = 16,
        NavigationToggle = 17,
        UserButton = 21
    };

    CWidgetButton() = default;
    // Releases the bitmaps of states 1 to 3 (the base releases state 0).
    ~CWidgetButton() override;

    std::int32_t GetBitmap(int state) const override;
    bool SetBitmap(int state, std::int32_t bitmap, const CDimension& dimension) override;
    ColorRef GetColorText(int state) const override;
    bool SetColorText(int state, ColorRef color) override;
    ColorRef GetColor(int state) const override;
    bool SetColor(int state, ColorRef color) override;
    // Gives the bitmaps of states 1 to 3 back to the pool.
    void RemoveBitmaps() override;

    std::int32_t GetButtonType() const { return m_nButtonType; }
    // Refuses only -1.
    bool SetButtonType(std::int32_t type);

    int GetNrOfActions() const { return m_actions.GetNrOfActions(); }
    // Stores the button's document in the action, then appends; -1 for null.
    int AddAction(CAction* action);
    CAction* GetAction(int index) const { return m_actions.GetAction(index); }
    bool SetAction(int index, CAction* action) { return m_actions.SetAction(index, action); }
    bool RemoveAction(int index) { return m_actions.RemoveAction(index); }
    void RemoveAllActions(RemoveMode mode = RemoveMode::Destroy) {
        m_actions.RemoveAllActions(mode);
    }
    bool SetActionToNULL(int index) { return m_actions.SetActionToNULL(index); }
    CActionSet& GetActionSet() { return m_actions; }
    const CActionSet& GetActionSet() const { return m_actions; }

    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }
    CFunctionID GetFunctionID() const { return m_functionId; }
    void SetFunctionID(CFunctionID id) { m_functionId = id; }

    // After the action list was edited: with no database IR code left the function id is
    // cleared.
    void UpdateFunctionID();

    // Removes every button link to this button (on the given device and page) from the
    // document's action lists, stopping once the button is no longer linked.
    // Given a keeper, the removed aliases go into it (for undo) instead of being destroyed.
    void ClearLinks(CFolderDevice* device, CFolderPage* page, CKeptAliases* kept = nullptr);

private:
    static bool IsExtraState(int state) { return state >= 1 && state < NrOfStates; }

    std::int32_t m_nButtonType = -1;
    CActionSet m_actions;
    std::string m_label;
    CFunctionID m_functionId;
    // States 1 to 3 at indices 0 to 2.
    std::array<std::int32_t, NrOfStates - 1> m_bitmaps{-1, -1, -1};
    std::array<ColorRef, NrOfStates - 1> m_colorsText{};
    std::array<ColorRef, NrOfStates - 1> m_colors{};
};
