/*
 * Drives the actions page of a button, a device or a hard key without a window: it holds the
 * owner, the list lines shown, the GID entries, the mode, the selection and two wrap flags for the
 * arrow keys. SetOwner or Clear choose the owner, and UpdatePage rebuilds all page state from the
 * document. Adding and editing run a dialog through CActionDialogs, build a fresh action from its
 * answer and hand it to CActionListEdit, after which Rebuild selects the changed action. An owner
 * is edited only while IsActive holds, that is while it has an action list and sits in the
 * document's tree.
 */
#include "ButtonActionsLogic.h"

#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionListEdit.h"
#include "ActionOwner.h"
#include "DelayDialogLogic.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "Prompt.h"
#include "TreeLineage.h"
#include "WidgetButton.h"

#include <algorithm>
#include <cmath>

namespace {

// Caption of the full-list notice in HasRoom.
constexpr const char* Caption = "Tessaro";

// The page's link types (0 button, 1 hard key, 2 device) and the alias types they become.
int AliasTypeOf(int linkType) {
    // Link type 1, a hard key, becomes AliasButton + 1; LinkTypeOf undoes this to preselect an
    // edited link.
    return linkType + CActionAlias::AliasButton;
}
int LinkTypeOf(int aliasType) {
    return aliasType - CActionAlias::AliasButton;
}

std::unique_ptr<CActionAlias> NewAlias(int aliasType, CFolderDevice* device) {
    // The alias carries only its type and device here; callers add the page, button or key it
    // names.
    auto alias = std::make_unique<CActionAlias>();
    alias->SetActionType(CAction::TypeAlias);
    alias->SetAliasType(aliasType);
    alias->SetFolderDevice(device);
    return alias;
}

// Builds a new beep from dialog values; a duration of 1.5 seconds becomes 15.0 tenths, which
// DoBeep turns back into 1.5.
std::unique_ptr<CAction> NewBeep(const CActionDialogs::Beep& values) {
    auto beep = std::make_unique<CActionBeep>();
    beep->SetActionType(CAction::TypeBeep);
    beep->SetFrequency(values.frequency);
    beep->SetVolume(static_cast<float>(values.volume));
    // The model holds tenths of a second.
    beep->SetDuration(static_cast<float>(values.seconds * 10.0));
    return beep;
}

// Unlike a beep, a delay is stored in seconds.
std::unique_ptr<CAction> NewDelay(double seconds) {
    auto delay = std::make_unique<CActionDelay>();
    delay->SetActionType(CAction::TypeDelay);
    delay->SetDelay(static_cast<float>(seconds));
    return delay;
}

int HardkeyIndex(const CFolder* folder, const CHardkey* key) {
    // Matches the key by pointer among the folder's hard keys; a null folder or key, or a key the
    // folder lacks, gives -1.
    for (int k = 0; folder && key && k < folder->GetNrOfHardkeys(); ++k) {
        if (folder->GetHardkey(k) == key)
            return k;
    }
    return -1;
}

// Deleting a target removes the aliases that name it with the device and page it stands in:
// an alias naming others would outlive it.
bool TargetsBelong(const CActionAlias& alias) {
    const CFolderDevice* device = alias.GetFolderDevice();
    // A button alias belongs when its button lies on its page and that page on its device; a key
    // alias when the key is among the device's keys. AliasOf calls this last, after
    // HasRequiredTargets.
    switch (alias.GetAliasType()) {
    case CActionAlias::AliasButton:
        return alias.GetWidgetButton()->GetParentFolder() == alias.GetFolderPage() &&
               alias.GetFolderPage()->GetParentFolder() == device;
    case CActionAlias::AliasKey:
        return HardkeyIndex(device, alias.GetHardkey()) >= 0;
    default:
        return true;
    }
}

} // namespace

CButtonActionsLogic::CButtonActionsLogic(CActionDialogs& dialogs, CPrompt& prompt,
                                         CRegistry* registry)
    : m_dialogs(dialogs), m_prompt(prompt), m_registry(registry) {}

// ---- The owner ----

void CButtonActionsLogic::SetOwner(CDocVorn* document, CWidgetButton* button) {
    // A button's page is its parent folder and the page's parent is its device; a button with no
    // parent gets neither.
    CFolderPage* page = button ? button->GetParentFolder() : nullptr;
    m_isButton = button != nullptr;
    SetOwner(document, button, page ? page->GetParentFolder() : nullptr, page);
}

void CButtonActionsLogic::SetOwner(CDocVorn* document, CFolderDevice* device) {
    // A device is its own folder and has no page.
    m_isButton = false;
    SetOwner(document, device, device, nullptr);
}

void CButtonActionsLogic::SetOwner(CDocVorn* document, CHardkey* key, CFolder* keyFolder) {
    // The caller names the folder that holds the key; a key has no page.
    m_isButton = false;
    SetOwner(document, key, keyFolder, nullptr);
}

void CButtonActionsLogic::SetOwner(CDocVorn* document, CModelObject* owner, CFolder* ownerFolder,
                                   CFolderPage* ownerPage) {
    // An owner without a document, or a document without an owner, leaves both null, so IsActive
    // fails and the page shows nothing.
    m_document = owner ? document : nullptr;
    m_owner = document ? owner : nullptr;
    m_ownerFolder = ownerFolder;
    m_ownerPage = ownerPage;
    UpdatePage();
}

void CButtonActionsLogic::Clear() {
    m_document = nullptr;
    m_owner = nullptr;
    m_ownerFolder = nullptr;
    m_ownerPage = nullptr;
    m_isButton = false;
    UpdatePage();
}

CActionSet* CButtonActionsLogic::Actions() const {
    return CActionOwner::ListOf(m_owner);
}

// An owner that left the tree (deleted meanwhile) is no longer edited.
bool CButtonActionsLogic::IsActive() const {
    return m_document && Actions() && CTreeLineage::IsInTree(*m_document, m_owner);
}

// ---- Building the page ----

// Showing a list changes nothing in the document.
void CButtonActionsLogic::UpdatePage() {
    // All page state is reset first, so an inactive owner shows an empty list, no GIDs and no
    // selection, in actions mode.
    m_lines.clear();
    m_gids.clear();
    m_gidChoice = -1;
    m_selection = -1;
    m_wrapToLast = m_wrapToFirst = false;
    if (IsActive()) {
        // The GID entries must exist before EnterModeOf, which looks the owner's GID up among them
        // by name.
        FillGIDs();
        EnterModeOf(CActionOwner::GetGID(m_owner));
        m_lines = CActionLines::Of(*Actions());
    } else {
        m_mode = Mode::Actions;
    }
}

void CButtonActionsLogic::FillGIDs() {
    // Entry 0 stands for no GID, with value 0; document GID g then sits at entry g + 1.
    m_gids.push_back({NoGID, 0});
    for (int g = 0; g < m_document->GetNrOfGIDs(); ++g) {
        const CGID gid = m_document->GetGID(g);
        m_gids.push_back({gid.GetName(), gid.GetGID()});
    }
}

// Showing the page changes nothing: a GID of -1 or 1 shows the actions, any other the entry
// of its name.
void CButtonActionsLogic::EnterModeOf(std::int32_t gid) {
    if (gid == -1 || gid == 1) {
        m_mode = Mode::Actions;
        m_gidChoice = 0;
        return;
    }
    m_mode = Mode::GID;
    const std::string name = m_document->GetGIDName(gid);
    // Entry 0 is skipped; when several entries share the name the last one wins, and when none
    // does the choice stays -1 from UpdatePage, so ApplyGIDChoice writes nothing.
    for (std::size_t e = 1; e < m_gids.size(); ++e) {
        if (m_gids[e].name == name)
            m_gidChoice = static_cast<int>(e);
    }
}

void CButtonActionsLogic::Rebuild(int selectIndex) {
    UpdatePage();
    // The line showing the action at selectIndex is selected, or nothing when no line shows it.
    m_selection = LineOfIndex(selectIndex);
}

int CButtonActionsLogic::LineOfIndex(int index) const {
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        if (m_lines[l].index == index)
            return static_cast<int>(l);
    }
    return -1;
}

void CButtonActionsLogic::Select(int line) {
    m_selection = line >= 0 && line < static_cast<int>(m_lines.size()) ? line : -1;
}

int CButtonActionsLogic::SelectedIndex() const {
    // Maps the selected line to the action's index in the owner's list; -1 with nothing selected.
    return m_selection >= 0 ? m_lines[static_cast<std::size_t>(m_selection)].index : -1;
}

// ---- Modes and GIDs ----

void CButtonActionsLogic::OnActiontypeGids() {
    if (!IsActive())
        return;
    m_mode = Mode::GID;
    // The entry already chosen is written at once, so switching to GIDs while entry 0 is chosen
    // stores -1.
    ApplyGIDChoice();
}

void CButtonActionsLogic::OnActiontypeActions() {
    if (!IsActive())
        return;
    m_mode = Mode::Actions;
    // Entry 0 maps to GID -1, the value EnterModeOf reads as actions mode.
    m_gidChoice = 0;
    ApplyGIDChoice();
}

void CButtonActionsLogic::OnSelchangeGid(int entry) {
    if (!IsActive() || entry < 0 || entry >= static_cast<int>(m_gids.size()))
        return;
    m_gidChoice = entry;
    ApplyGIDChoice();
}

void CButtonActionsLogic::ApplyGIDChoice() {
    // -1 means the owner's GID had no named entry; nothing is written then.
    if (m_gidChoice < 0)
        return;
    const std::int32_t value = m_gids[static_cast<std::size_t>(m_gidChoice)].value;
    // Needed because choosing an entry whose GID is 1 would rebuild as actions mode with entry 0.
    const Mode mode = m_mode;
    const int choice = m_gidChoice;
    CActionListEdit(*m_document).SetGID(m_owner, value == 0 ? -1 : value);
    // The views' refresh rebuilt the page from the GID; the user's choice stays shown.
    m_mode = mode;
    m_gidChoice = choice;
}

// ---- Changing the list ----

bool CButtonActionsLogic::HasRoom() const {
    if (Actions()->GetNrOfActions() < MaxActions)
        return true;
    m_prompt.Tell(TooManyActions, Caption, CPrompt::Icon::Information);
    return false;
}

bool CButtonActionsLogic::Append(std::unique_ptr<CAction> action) {
    // A negative index means the edit was refused; otherwise the new action is selected.
    const int index = CActionListEdit(*m_document).Append(m_owner, std::move(action));
    if (index < 0)
        return false;
    Rebuild(index);
    return true;
}

bool CButtonActionsLogic::Replace(int index, std::unique_ptr<CAction> action) {
    if (!CActionListEdit(*m_document).Replace(m_owner, index, std::move(action)))
        return false;
    Rebuild(index);
    return true;
}

bool CButtonActionsLogic::OnAddbeep() {
    if (!IsActive() || !HasRoom())
        return false;
    CActionDialogs::Beep values;
    return m_dialogs.RunBeep(values) && Append(NewBeep(values));
}

bool CButtonActionsLogic::OnAdddelay() {
    if (!IsActive() || !HasRoom())
        return false;
    // The dialog starts from the delay remembered in the registry.
    double seconds =
        CDelayDialogLogic::RememberedDelay(CDelayDialogLogic::ReadRemembered(m_registry));
    // The delay is remembered only once it was appended and a line shows it.
    if (!m_dialogs.RunDelay(seconds) || !Append(NewDelay(seconds)) || m_selection < 0)
        return false;
    CDelayDialogLogic::Remember(m_registry, seconds);
    return true;
}

bool CButtonActionsLogic::OnAddircode() {
    // A button's code needs the device it stands in.
    if (!IsActive() || (m_isButton && !m_ownerPage) || !HasRoom())
        return false;
    std::unique_ptr<CAction> code;
    // A new code left unnamed gets LearnedName.
    return RunIRCode(nullptr, code, true) && Append(std::move(code));
}

bool CButtonActionsLogic::OnCreatejump() {
    if (!IsActive() || !HasRoom())
        return false;
    std::unique_ptr<CAction> jump;
    return RunJump(nullptr, jump) && Append(std::move(jump));
}

bool CButtonActionsLogic::OnCreatelink() {
    if (!IsActive() || !HasRoom())
        return false;
    std::unique_ptr<CAction> link;
    return RunLink(nullptr, link) && Append(std::move(link));
}

bool CButtonActionsLogic::OnDelete() {
    // Nothing selected, an inactive owner or a refused removal changes nothing; a removal rebuilds
    // the page, which clears the selection.
    const int index = IsActive() ? SelectedIndex() : -1;
    if (index < 0 || !CActionListEdit(*m_document).Remove(m_owner, index))
        return false;
    UpdatePage();
    return true;
}

bool CButtonActionsLogic::Exchange(int line, int neighbourLine) {
    if (!IsActive() || line < 0 || neighbourLine < 0 ||
        neighbourLine >= static_cast<int>(m_lines.size()))
        return false;
    const int index = m_lines[static_cast<std::size_t>(line)].index;
    const int neighbour = m_lines[static_cast<std::size_t>(neighbourLine)].index;
    if (!CActionListEdit(*m_document).Exchange(m_owner, index, neighbour))
        return false;
    // The moved action now stands where its neighbour stood.
    Rebuild(neighbour);
    return true;
}

bool CButtonActionsLogic::OnMoveup() {
    return m_selection > 0 && Exchange(m_selection, m_selection - 1);
}

bool CButtonActionsLogic::OnMovedown() {
    return m_selection >= 0 && Exchange(m_selection, m_selection + 1);
}

// ---- Keys ----

bool CButtonActionsLogic::OnKeydownActions(Key key) {
    const int last = static_cast<int>(m_lines.size()) - 1;
    switch (key) {
    case Key::Delete:
        return OnDelete();
    case Key::Up:
        // Up on the first line only sets a flag; the list moves as usual and AfterKeydown then
        // jumps to the last line. An empty list (last is -1) never wraps.
        m_wrapToLast = m_selection == 0 && last >= 0;
        return false;
    case Key::Down:
        // Down on the last line likewise wraps to the first.
        m_wrapToFirst = m_selection == last && last >= 0;
        return false;
    default:
        return false;
    }
}

void CButtonActionsLogic::AfterKeydown() {
    if (m_wrapToLast)
        Select(static_cast<int>(m_lines.size()) - 1);
    else if (m_wrapToFirst)
        Select(0);
    // Both flags are cleared in every case, so a wrap applies to one key press only.
    m_wrapToLast = m_wrapToFirst = false;
}

// ---- Editing an action ----

bool CButtonActionsLogic::OnDblclkActions(int line) {
    if (!IsActive() || line < 0 || line >= static_cast<int>(m_lines.size()))
        return false;
    m_selection = line;
    // The line's icon decides which dialog opens; any other icon opens none.
    const CActionLine current = m_lines[static_cast<std::size_t>(line)];
    switch (current.icon) {
    case CActionLines::IconBeep:
        return DoBeep(current.index);
    case CActionLines::IconDelay:
        return DoDelay(current.index);
    case CActionLines::IconIRDatabase:
    case CActionLines::IconIRBasic:
    case CActionLines::IconIRSpecific:
        return DoIRCode(current.index);
    case CActionLines::IconJump:
        return DoJump(current.index);
    case CActionLines::IconLink:
        return DoLink(current.index);
    default:
        return false;
    }
}

bool CButtonActionsLogic::DoBeep(int index) {
    auto* beep = dynamic_cast<const CActionBeep*>(Actions()->GetAction(index));
    if (!beep)
        return false;
    CActionDialogs::Beep values;
    values.volume = static_cast<int>(beep->GetVolume());
    // Tenths back to seconds: a stored 15 shows as 1.5.
    values.seconds = static_cast<double>(beep->GetDuration()) * 0.1;
    values.frequency = beep->GetFrequency();
    const CActionDialogs::Beep shown = values;
    // OK on the values as shown keeps the beep as it is.
    return m_dialogs.RunBeep(values) && !(values == shown) && Replace(index, NewBeep(values));
}

bool CButtonActionsLogic::DoDelay(int index) {
    auto* delay = dynamic_cast<const CActionDelay*>(Actions()->GetAction(index));
    if (!delay)
        return false;
    // The edited delay becomes the remembered one before the dialog opens, so later added delays
    // start from it even if this dialog is cancelled.
    CDelayDialogLogic::Remember(m_registry, delay->GetDelay());
    const double shown = delay->GetDelay();
    double seconds = shown;
    // OK on the delay as shown keeps it as it is.
    return m_dialogs.RunDelay(seconds) && seconds != shown && Replace(index, NewDelay(seconds));
}

bool CButtonActionsLogic::DoIRCode(int index) {
    const CAction* current = Actions()->GetAction(index);
    std::unique_ptr<CAction> code;
    // Editing passes nameIfEmpty as false, so a code whose name is cleared stays unnamed.
    return dynamic_cast<const CActionIRCode*>(current) && RunIRCode(current, code, false) &&
           Replace(index, std::move(code));
}

bool CButtonActionsLogic::DoJump(int index) {
    auto* current = dynamic_cast<const CActionAlias*>(Actions()->GetAction(index));
    std::unique_ptr<CAction> jump;
    return current && RunJump(current, jump) && Replace(index, std::move(jump));
}

bool CButtonActionsLogic::DoLink(int index) {
    auto* current = dynamic_cast<const CActionAlias*>(Actions()->GetAction(index));
    std::unique_ptr<CAction> link;
    return current && RunLink(current, link) && Replace(index, std::move(link));
}

// ---- The dialogs ----

// The IR code dialog, preloaded from the current code (or empty); on OK the result is a
// code of bytes (type 2) named as entered, or "Learned IR Code" for a new unnamed one.
bool CButtonActionsLogic::RunIRCode(const CAction* current, std::unique_ptr<CAction>& result,
                                    bool nameIfEmpty) {
    auto* old = dynamic_cast<const CActionIRCode*>(current);
    // The dialog edits a new object, a copy of the old code when there is one.
    auto code = old ? std::make_unique<CActionIRCode>(*old) : std::make_unique<CActionIRCode>();
    std::string name = old ? old->GetLabel() : std::string();
    if (!m_dialogs.RunIRCode(*code, name))
        return false;
    // Whatever the dialog set, the result is a basic code with duration type and duration 0.
    code->SetActionType(CAction::TypeIRCode);
    code->SetIRCodeType(CActionIRCode::IRBasic);
    code->SetDurationType(0);
    code->SetDuraration(0);
    code->SetLabel(name.empty() && nameIfEmpty ? LearnedName : name);
    result = std::move(code);
    return true;
}

// The jump dialog; nothing comes of it without a device and a page.
bool CButtonActionsLogic::RunJump(const CActionAlias* current, std::unique_ptr<CAction>& result) {
    CActionDialogs::JumpRequest request;
    request.document = m_document;
    request.editMode = current != nullptr;
    request.currentPage = m_ownerPage;
    // Editing preselects the jump's page; adding preselects the page last jumped to.
    request.preselected =
        current ? static_cast<CFolder*>(current->GetFolderPage()) : m_document->GetLastJumpFolder();
    CActionDialogs::JumpChoice choice;
    if (!m_dialogs.RunJump(request, choice))
        return false;
    auto* device = dynamic_cast<CFolderDevice*>(choice.device);
    auto* page = dynamic_cast<CFolderPage*>(choice.page);
    if (!device || !page || page->GetParentFolder() != device)
        return false;
    m_document->SetLastJumpFolder(page);
    auto jump = NewAlias(CActionAlias::AliasJump, device);
    jump->SetFolderPage(page);
    result = std::move(jump);
    return true;
}

CActionDialogs::LinkRequest CButtonActionsLogic::LinkRequestOf(const CActionAlias* current) const {
    CActionDialogs::LinkRequest request;
    request.document = m_document;
    request.edited = m_owner;
    request.editedDevice = m_ownerFolder;
    request.editMode = current != nullptr;
    if (current) {
        // An edited key link (alias type AliasButton + 1) preselects link type 1.
        request.preselectedType = LinkTypeOf(current->GetAliasType());
        request.preselected = {current->GetFolderDevice(), current->GetFolderPage(),
                               current->GetWidgetButton(),
                               HardkeyIndex(current->GetFolderDevice(), current->GetHardkey())};
        return request;
    }
    request.preselected = m_document->GetLastLinkTarget();
    const CDocVorn::LinkTarget& last = request.preselected;
    // With no edited link, the type follows the remembered target: a button gives 0, else a key
    // index gives 1, else a device gives 2; with none, the request keeps its default type.
    if (last.button)
        request.preselectedType = 0;
    else if (last.keyIndex >= 0)
        request.preselectedType = 1;
    else if (last.device)
        request.preselectedType = 2;
    return request;
}

// The link dialog; nothing comes of it without a complete target, or for a link of the
// owner to itself.
bool CButtonActionsLogic::RunLink(const CActionAlias* current, std::unique_ptr<CAction>& result) {
    CActionDialogs::LinkChoice choice;
    if (!m_dialogs.RunLink(LinkRequestOf(current), choice))
        return false;
    result = AliasOf(choice);
    if (!result)
        return false;
    RememberLinkTarget(choice);
    return true;
}

std::unique_ptr<CAction>
CButtonActionsLogic::AliasOf(const CActionDialogs::LinkChoice& choice) const {
    auto* device = dynamic_cast<CFolderDevice*>(choice.device);
    if (!device || choice.linkType < 0 || choice.linkType > 2)
        return nullptr;
    auto link = NewAlias(AliasTypeOf(choice.linkType), device);
    link->SetFolderPage(choice.page);
    link->SetWidgetButton(choice.button);
    link->SetHardkey(choice.hardkey);
    // The object the link names, compared with the owner to refuse a self-link such as a button
    // linking to itself.
    const CModelObject* target = choice.linkType == 0   ? static_cast<CModelObject*>(choice.button)
                                 : choice.linkType == 1 ? static_cast<CModelObject*>(choice.hardkey)
                                                        : static_cast<CModelObject*>(device);
    if (!link->HasRequiredTargets() || target == m_owner || !TargetsBelong(*link))
        return nullptr;
    return link;
}

void CButtonActionsLogic::RememberLinkTarget(const CActionDialogs::LinkChoice& choice) const {
    // Stores only what LinkRequestOf reads back: the device always, page and button for a button
    // link, and the key's index for a key link.
    CDocVorn::LinkTarget target;
    target.device = dynamic_cast<CFolderDevice*>(choice.device);
    if (choice.linkType == 0) {
        target.page = choice.page;
        target.button = choice.button;
    } else if (choice.linkType == 1) {
        target.keyIndex = HardkeyIndex(choice.device, choice.hardkey);
    }
    m_document->SetLastLinkTarget(target);
}
