#include "ZcfAssembler.h"

#include "ActionSet.h"
#include "CarriedLinks.h"
#include "DocVorn.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"

#include <array>
#include <memory>
#include <vector>

namespace {

// The types of the System device's first three pages, in page order.
constexpr std::array<std::int32_t, 3> SystemPageTypes = {
    CFolder::TypeSystemPage2, CFolder::TypeSystemPage3, CFolder::TypeSystemPage};

// The file holds names without the hidden marker; the tree shows hidden folders with it.
void ShowHiddenName(CFolder& folder) {
    folder.SetFolderName(folder.SetHiddenFolderName());
}

void ShowHiddenPageNames(CFolderDevice& device) {
    for (int p = 0; p < device.GetNrOfFolders(); ++p) {
        auto* page = dynamic_cast<CFolderPage*>(device.GetFolder(p));
        if (page && page->IsHidden())
            ShowHiddenName(*page);
    }
}

// The first key of the device with that hard-key id that still is one of its defaults.
int DefaultKeySlot(const CFolderDevice& device, std::int32_t hardkeyId,
                   const std::vector<bool>& replaced) {
    for (int k = 0; k < device.GetNrOfHardkeys(); ++k) {
        if (!replaced[static_cast<std::size_t>(k)] &&
            device.GetHardkey(k)->GetHardkeyID() == hardkeyId)
            return k;
    }
    return -1;
}

} // namespace

void CZcfAssembler::Assemble() {
    if (CZcfLoadState::Module* system = Claim(m_state.systemModule)) {
        system->object->SetFolderName("System");
        PlaceModule(*system, CFolder::TypeSystemDevice);
        TypeSystemPages(*system->object);
        ShowHiddenPageNames(*system->object);
    }
    if (CZcfLoadState::Module* home = Claim(m_state.home)) {
        PlaceModule(*home, CFolder::TypeHomeDevice);
        CFolderDevice& device = *home->object;
        if (device.IsHidden())
            ShowHiddenName(device);
        // Home pages are never hidden.
        for (int p = 0; p < device.GetNrOfFolders(); ++p) {
            if (auto* page = dynamic_cast<CFolderPage*>(device.GetFolder(p))) {
                page->SetFolderType(CFolder::TypeHomePage);
                page->SetHidden(false);
            }
        }
    }
    PlaceChain(m_state.device, false);
    PlaceChain(m_state.templateModule, true);
    ResolveAliases();
}

CZcfLoadState::Module* CZcfAssembler::Claim(std::int32_t id) {
    if (id == 0)
        return nullptr;
    CZcfLoadState::Module* found = m_state.modules.Find(id);
    return found && !found->claimed ? found : nullptr;
}

void CZcfAssembler::PlaceModule(CZcfLoadState::Module& module, std::int32_t folderType) {
    CFolderDevice& device = *module.object;
    device.SetFolderType(folderType);
    // The module already has its standard keys.
    m_document.AddFolder(module.Place(), true);
    InstallKeys(module);
    PlacePages(device);
}

void CZcfAssembler::PlaceChain(std::int32_t firstId, bool templates) {
    for (std::int32_t id = firstId; CZcfLoadState::Module* module = Claim(id);) {
        CFolderDevice& device = *module->object;
        device.SetDeviceTemplate(templates);
        PlaceModule(*module, CFolder::TypeDevice);
        if (device.IsHidden())
            ShowHiddenName(device);
        ShowHiddenPageNames(device);
        id = device.GetNextId();
    }
}

void CZcfAssembler::PlacePages(CFolderDevice& device) {
    for (std::int32_t id = device.GetFirstPageId(); id != 0;) {
        CZcfLoadState::Page* found = m_state.pages.Find(id);
        if (!found || found->claimed)
            return;
        CZcfLoadState::Page& page = *found;
        CFolderPage& folder = *page.object;
        folder.SetFolderType(CFolder::TypePage);
        device.AddFolder(page.Place(), true);
        PlaceItems(page);
        id = folder.GetNextId();
    }
}

void CZcfAssembler::PlaceItems(CZcfLoadState::Page& page) {
    std::vector<CZcfLoadState::Item*> frames;
    for (std::int32_t id : page.items) {
        CZcfLoadState::Item* found = m_state.items.Find(id);
        if (!found || found->claimed)
            continue;
        CZcfLoadState::Item& item = *found;
        if (item.kind == CZcfLoadState::KindFrame) {
            item.claimed = true;
            frames.push_back(&item);
        } else {
            page.object->AddWidget(item.Place());
        }
    }
    // Frames after the widgets: their members must already stand on this page.
    for (CZcfLoadState::Item* frame : frames)
        JoinFrame(*frame, *page.object);
}

void CZcfAssembler::JoinFrame(CZcfLoadState::Item& frame, CFolderPage& page) {
    auto* group = dynamic_cast<CWidgetFrame*>(frame.object);
    if (!group)
        return;
    for (std::int32_t id : frame.members) {
        const CZcfLoadState::Item* found = m_state.items.Find(id);
        if (!found)
            continue;
        const CZcfLoadState::Item& member = *found;
        CWidget* widget = member.object;
        if (!member.placed || member.kind == CZcfLoadState::KindFrame ||
            widget->GetParentFolder() != &page || widget->IsGrouped() == CWidget::GroupMember)
            continue;
        group->AddWidget(widget);
        widget->SetGrouped(CWidget::GroupMember);
    }
    // A frame without members stays with the read and is destroyed with it.
    if (group->GetNrOfWidgets() == 0)
        return;
    group->RecalculateFrameCoord();
    frame.Place();
    page.AddWidgetFrame(group);
}

void CZcfAssembler::InstallKeys(CZcfLoadState::Module& module) {
    CFolderDevice& device = *module.object;
    std::vector<bool> replaced(static_cast<std::size_t>(device.GetNrOfHardkeys()), false);
    for (std::int32_t id : module.keys) {
        CZcfLoadState::Key* found = m_state.keys.Find(id);
        if (!found || found->claimed)
            continue;
        CZcfLoadState::Key& key = *found;
        key.claimed = true;
        const int slot = DefaultKeySlot(device, key.object->GetHardkeyID(), replaced);
        if (slot < 0)
            continue;
        // The read key takes the place of the default key with its id and what the remote
        // fixes about that key.
        std::unique_ptr<CHardkey> standard(device.GetHardkey(slot));
        key.object->SetHardkeyName(standard->GetHardkeyName());
        key.object->SetHardkeyType(standard->GetHardkeyType());
        key.object->SetProgramable(standard->IsProgrammable());
        key.object->SetDocument(standard->GetDocument());
        device.SetHardkey(slot, key.Place());
        replaced[static_cast<std::size_t>(slot)] = true;
    }
}

void CZcfAssembler::TypeSystemPages(CFolderDevice& system) {
    for (std::size_t p = 0; p < SystemPageTypes.size(); ++p) {
        if (CFolder* page = system.GetFolder(static_cast<int>(p)))
            page->SetFolderType(SystemPageTypes[p]);
    }
}

// The aliases are found by address among those read. What is sorted is a small pair per
// alias, not the alias's references: a large configuration has tens of thousands of aliases,
// and moving the references about cost more than the look-ups.
void CZcfAssembler::ResolveAliases() {
    m_byAlias.Reset(m_state.aliases.size());
    for (std::size_t i = 0; i < m_state.aliases.size(); ++i)
        m_byAlias.Add(m_state.aliases[i].first, i);
    for (int f = 0; f < m_document.GetNrOfFolders(); ++f) {
        CCarriedLinks::ForEachActionList(m_document.GetFolder(f),
                                         [this](CActionSet& actions) { ResolveList(actions); });
    }
}

void CZcfAssembler::ResolveList(CActionSet& actions) {
    for (int a = 0; a < actions.GetNrOfActions(); ++a) {
        CAction* action = actions.GetAction(a);
        // Most actions are IR codes: the type is asked before the cast.
        auto* alias = action->GetActionType() == CAction::TypeAlias
                          ? dynamic_cast<CActionAlias*>(action)
                          : nullptr;
        if (!alias)
            continue;
        if (const std::size_t found = m_byAlias.Find(alias); found != CPointerIndex::None)
            Resolve(*alias, m_state.aliases[found].second);
    }
}

// Targets are set all together or not at all, and only to objects of the tree, so an alias
// never points at something destroyed with the read, and a half-resolved alias never keeps
// a pointer that no ClearLinks would find.
void CZcfAssembler::Resolve(CActionAlias& alias, const CZcfLoadState::AliasRefs& refs) {
    CFolderDevice* device = PlacedModule(refs.module);
    if (!device)
        return;
    switch (alias.GetAliasType()) {
    case CActionAlias::AliasJump: {
        const CZcfLoadState::Page* found = refs.page ? m_state.pages.Find(*refs.page) : nullptr;
        if (!found || !found->placed || found->object->GetParentFolder() != device)
            return;
        alias.SetFolderPage(found->object);
        break;
    }
    case CActionAlias::AliasButton: {
        const CZcfLoadState::Item* found = refs.button ? m_state.items.Find(*refs.button) : nullptr;
        if (!found || !found->placed || found->kind != CZcfLoadState::KindButton)
            return;
        auto* button = dynamic_cast<CWidgetButton*>(found->object);
        CFolderPage* page = button ? button->GetParentFolder() : nullptr;
        if (!page || page->GetParentFolder() != device)
            return;
        alias.SetFolderPage(page);
        alias.SetWidgetButton(button);
        break;
    }
    case CActionAlias::AliasKey: {
        CHardkey* key = nullptr;
        for (int k = 0; refs.keyId && !key && k < device->GetNrOfHardkeys(); ++k) {
            if (device->GetHardkey(k)->GetHardkeyID() == *refs.keyId)
                key = device->GetHardkey(k);
        }
        if (!key)
            return;
        alias.SetHardkey(key);
        break;
    }
    case CActionAlias::AliasDevice:
        break;
    default:
        return;
    }
    alias.SetFolderDevice(device);
    alias.IncreaseLinks();
}

CFolderDevice* CZcfAssembler::PlacedModule(const std::optional<std::int32_t>& id) const {
    const CZcfLoadState::Module* found = id ? m_state.modules.Find(*id) : nullptr;
    return found && found->placed ? found->object : nullptr;
}
