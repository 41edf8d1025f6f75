#pragma once

#include "ActionAlias.h"
#include "ConfigurationJson.h"
#include "JsonField.h"

#include <memory>

class CAction;
class CDocVorn;
class CExtendedData;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CWidgetButton;

// Builds the actions of a configuration JSON's action lists. Aliases find their targets by
// position in the document being built, so lists are built once every device, page, widget
// and key exists.
class CActionBuilder {
public:
    explicit CActionBuilder(CDocVorn& document) : m_document(document) {}

    // Appends the actions of a JSON list to an owner (a device, button or hard key), raising
    // the link counts of the aliases' targets as the editor does.
    template <typename Owner> void AddList(const CJsonField& list, Owner& owner) const {
        const int count = list.Size(CConfigurationJson::MaxActions);
        for (int a = 0; a < count && !list.Failed(); ++a) {
            std::unique_ptr<CAction> action = Build(list.At(a));
            if (!action)
                continue;
            CAction* added = action.release();
            owner.AddAction(added);
            if (auto* alias = dynamic_cast<CActionAlias*>(added))
                alias->IncreaseLinks();
        }
    }

private:
    std::unique_ptr<CAction> Build(const CJsonField& json) const;
    std::unique_ptr<CAction> IRCode(const CJsonField& json) const;
    std::unique_ptr<CAction> Alias(const CJsonField& json) const;
    static std::unique_ptr<CAction> Beep(const CJsonField& json);
    static std::unique_ptr<CAction> Delay(const CJsonField& json);

    bool SetTargets(CActionAlias& alias, const CJsonField& target) const;
    CFolderDevice* Device(const CJsonField& index) const;
    static CFolderPage* Page(const CFolderDevice& device, const CJsonField& index);
    static CWidgetButton* Button(const CFolderPage& page, const CJsonField& index);
    static CHardkey* Key(const CFolderDevice& device, const CJsonField& id);
    static CExtendedData ExtendedData(const CJsonField& json);

    CDocVorn& m_document;
};
