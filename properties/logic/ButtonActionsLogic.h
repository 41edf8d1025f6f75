#pragma once

#include "ActionDialogs.h"
#include "ActionLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAction;
class CActionAlias;
class CActionSet;
class CDocVorn;
class CFolder;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CModelObject;
class CPrompt;
class CRegistry;
class CWidgetButton;

// The action list page without its window: the action list of a button, a device or a hard
// key, shown as lines, and the owner's GID ("Features:"), with the commands that edit them.
//
// The page keeps no copy of the model: the lines are a view of the owner's list, rebuilt
// after every change, and every change goes through CActionListEdit, so that it is undoable
// and the views hear of it. The dialogs open through CActionDialogs, every message through
// the prompt.
class CButtonActionsLogic {
public:
    static constexpr int MaxActions = 250;
    static constexpr const char* TooManyActions = "Number of Actions exceeds 250";
    static constexpr const char* LearnedName = CActionLines::LearnedName;
    static constexpr const char* NoGID = "(NONE)";

    enum class Mode { Actions = 0, GID = 1 };
    enum class Key { Delete, Up, Down, Other };

    struct GIDEntry {
        std::string name;
        std::int32_t value = 0; // 0 stands for no GID (-1)
    };

    CButtonActionsLogic(CActionDialogs& dialogs, CPrompt& prompt, CRegistry* registry);

    // The owner whose list the page edits. A hard key comes with the device (or system
    // folder) that holds it. Each rebuilds the page.
    void SetOwner(CDocVorn* document, CWidgetButton* button);
    void SetOwner(CDocVorn* document, CFolderDevice* device);
    void SetOwner(CDocVorn* document, CHardkey* key, CFolder* keyFolder);
    // Forgets the owner: no lines, no GIDs.
    void Clear();
    CDocVorn* GetDocument() const { return m_document; }
    CModelObject* GetOwner() const { return m_owner; }

    // Rebuilds the GID list, the mode and the lines from the model; nothing is selected.
    void UpdatePage();

    const std::vector<CActionLine>& GetLines() const { return m_lines; }
    const std::vector<GIDEntry>& GetGIDs() const { return m_gids; }
    // The chosen entry of the GID list; -1 for none.
    int GetGIDChoice() const { return m_gidChoice; }
    Mode GetMode() const { return m_mode; }
    // The selected line; -1 for none.
    int GetSelection() const { return m_selection; }
    void Select(int line);

    // The radio buttons "Normal Actions" and "Special Action", and a choice in the GID list.
    void OnActiontypeActions();
    void OnActiontypeGids();
    void OnSelchangeGid(int entry);

    // The push buttons. Each answers whether the model changed.
    bool OnAddbeep();
    bool OnAdddelay();
    bool OnAddircode();
    bool OnCreatejump();
    bool OnCreatelink();
    bool OnDelete();
    bool OnMoveup();
    bool OnMovedown();
    // A double click on a line edits its action with the editor its icon names.
    bool OnDblclkActions(int line);

    // A key in the list: Delete deletes; Up on the first line and Down on the last wrap
    // round, once the list has handled the key itself (AfterKeydown). Answers whether the
    // model changed.
    bool OnKeydownActions(Key key);
    void AfterKeydown();

private:
    void SetOwner(CDocVorn* document, CModelObject* owner, CFolder* ownerFolder,
                  CFolderPage* ownerPage);
    CActionSet* Actions() const;
    bool IsActive() const;
    void FillGIDs();
    void EnterModeOf(std::int32_t gid);
    void ApplyGIDChoice();
    void Rebuild(int selectIndex);
    // The line showing the action at the index; -1 for none.
    int LineOfIndex(int index) const;
    int SelectedIndex() const;
    // Adding: false, after the message, when the list is full.
    bool HasRoom() const;
    bool Append(std::unique_ptr<CAction> action);
    bool Replace(int index, std::unique_ptr<CAction> action);
    bool Exchange(int line, int neighbourLine);

    bool DoBeep(int index);
    bool DoDelay(int index);
    bool DoIRCode(int index);
    bool DoJump(int index);
    bool DoLink(int index);
    bool RunIRCode(const CAction* current, std::unique_ptr<CAction>& result, bool nameIfEmpty);
    bool RunJump(const CActionAlias* current, std::unique_ptr<CAction>& result);
    bool RunLink(const CActionAlias* current, std::unique_ptr<CAction>& result);
    std::unique_ptr<CAction> AliasOf(const CActionDialogs::LinkChoice& choice) const;
    void RememberLinkTarget(const CActionDialogs::LinkChoice& choice) const;
    CActionDialogs::LinkRequest LinkRequestOf(const CActionAlias* current) const;

    CActionDialogs& m_dialogs;
    CPrompt& m_prompt;
    CRegistry* m_registry; // keeps the delay the delay dialog shows first

    CDocVorn* m_document = nullptr;
    CModelObject* m_owner = nullptr;
    CFolder* m_ownerFolder = nullptr;   // the device or system folder holding the owner
    CFolderPage* m_ownerPage = nullptr; // a button's page
    bool m_isButton = false;

    std::vector<CActionLine> m_lines;
    std::vector<GIDEntry> m_gids;
    int m_gidChoice = -1;
    Mode m_mode = Mode::Actions;
    int m_selection = -1;
    bool m_wrapToLast = false;
    bool m_wrapToFirst = false;
};
