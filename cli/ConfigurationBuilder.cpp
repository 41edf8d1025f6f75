/*
 * Walks the configuration JSON from the root down through settings, the picture table, devices,
 * their keys and their pages. It creates model objects as it goes and adds each to the document
 * before filling it. Every read goes through CJsonField, which records faults in the shared
 * CJsonErrors, and the loops stop once a fault is seen. Action lists are not read where they
 * appear: devices, keys and buttons only queue their "actions" fields, and AddAllActions builds
 * them once everything else exists. The bitmap table is released at the end of Build whatever the
 * outcome.
 */
#include "ConfigurationBuilder.h"

#include "AppContext.h"
#include "ConfigurationJson.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "JsonErrors.h"
#include "PageLimits.h"
#include "WidgetButton.h"

#include <limits>

namespace {

// Upper bound for ids, gids and link counts: the largest value a 32-bit signed integer holds.
constexpr std::int64_t MaxId = std::numeric_limits<std::int32_t>::max();
bool IsDeviceType(std::int32_t type) {
    return type == CFolder::TypeSystemDevice || type == CFolder::TypeDevice ||
           type == CFolder::TypeHomeDevice;
}

bool IsPageType(std::int32_t type) {
    switch (type) {
    case CFolder::TypePage:
    case CFolder::TypeSystemPage:
    case CFolder::TypeHomePage:
    case CFolder::TypeSystemPage2:
    case CFolder::TypeSystemPage3:
    case CFolder::TypeHomePage2:
        return true;
    default:
        return false;
    }
}

} // namespace

CConfigurationBuilder::CConfigurationBuilder(CDocVorn& document, const std::string& scratchFolder)
    : m_document(document), m_bitmaps(document, scratchFolder), m_widgets(m_bitmaps),
      m_actions(document) {}

bool CConfigurationBuilder::Build(const QJsonValue& json, CJsonErrors& errors) {
    // The root field has an empty path; faults found anywhere below it land in the same errors
    // object.
    const CJsonField root(json, QString(), errors);
    ReadRoot(root);
    if (!errors.Failed())
        AddAllActions();
    // The table's own references go whatever happened, while the document still stands.
    m_bitmaps.Release();
    return !errors.Failed();
}

void CConfigurationBuilder::ReadRoot(const CJsonField& root) {
    if (!root.Value().isObject()) {
        root.Fail("the JSON document is not an object");
        return;
    }
    const CJsonField version = root.Member("formatVersion");
    // A missing or non-numeric member reads as -1 through toInt, so this comparison also covers
    // the version's type.
    if (version.Value().toInt(-1) != CConfigurationJson::FormatVersion) {
        version.Fail(QString("this program reads configuration JSON of format version %1")
                         .arg(CConfigurationJson::FormatVersion));
        return;
    }
    // The version is checked before the member list, so a JSON of another format gets the version
    // message first.
    if (!root.IsObjectWith({"formatVersion", "mode", "settings", "devices", "bitmaps"}))
        return;
    // Choice limits the mode to these two strings; the application's advanced mode is set from the
    // result.
    const QString mode = root.Member("mode").Choice({"STANDARD", "ADVANCED"});
    m_document.GetApp().SetAdvancedMode(mode == "ADVANCED");
    ReadSettings(root.Member("settings"));
    // Pictures are loaded before any device, because widgets look theirs up in the table by key.
    m_bitmaps.Load(root.Member("bitmaps"));
    const CJsonField devices = root.Member("devices");
    const int count = devices.Size(CConfigurationJson::MaxDevices);
    // Size is given the largest allowed number of devices; the loop stops before the next device
    // once the root reports a fault.
    for (int d = 0; d < count && !root.Failed(); ++d)
        AddDevice(devices.At(d));
}

void CConfigurationBuilder::ReadSettings(const CJsonField& settings) {
    if (!settings.IsObjectWith({"protected", "versionString"}))
        return;
    m_document.SetProtected(settings.Member("protected").Bool());
    CSysPropsQM140& properties = m_document.GetSystemProperties();
    CCFSegHeader header = properties.GetCCFSegHeader();
    header.GetVersionString(
        settings.Member("versionString").Text(CConfigurationJson::MaxVersionStringBytes));
    properties.SetCCFSegHeader(header);
}

void CConfigurationBuilder::AddDevice(const CJsonField& json) {
    if (!json.IsObjectWith({"type", "name", "hidden", "template", "position", "dimension",
                            "functionId", "extendedData", "actions", "keys", "pages", "linkCount"}))
        return;
    const CJsonField type = json.Member("type");
    // Int checks the range, and IsDeviceType then keeps only the three device types inside it;
    // that test is skipped when Int already failed, so only one fault is reported.
    const std::int32_t folderType = type.Int(0, CFolder::TypeHomeDevice);
    if (!type.Failed() && !IsDeviceType(folderType)) {
        type.Fail("expected 0 (the System device), 2 (a device) or 10 (the Home device)");
        return;
    }
    auto* device = new CFolderDevice;
    device->SetFolderType(folderType);
    // With its type set, the device gets the remote's standard keys.
    m_document.AddFolder(device);
    SetDevice(*device, json);
    // SetKeys compares the JSON with the keys the device received when it was added, so it must
    // come after AddFolder.
    SetKeys(*device, json.Member("keys"));
    const CJsonField pages = json.Member("pages");
    const int count = pages.Size(CConfigurationJson::MaxPagesPerDevice);
    for (int p = 0; p < count && !json.Failed(); ++p)
        AddPage(*device, pages.At(p));
    // The list is kept with its device for AddAllActions; nothing is built from it here.
    m_deviceActions.emplace_back(device, json.Member("actions"));
}

void CConfigurationBuilder::SetDevice(CFolderDevice& device, const CJsonField& json) const {
    device.SetFolderName(json.Member("name").Text(CConfigurationJson::MaxTextBytes));
    device.SetHidden(json.Member("hidden").Bool());
    device.SetDeviceTemplate(json.Member("template").Bool());
    device.SetPosition(json.Member("position").Point(CConfigurationJson::MaxCoordinate));
    device.SetDimension(json.Member("dimension").Dimension(CConfigurationJson::MaxCoordinate));
    device.SetFunctionID(CFunctionID(json.Member("functionId").Int(-1, MaxId)));
    const CJsonField data = json.Member("extendedData");
    if (data.IsObjectWith({"channel", "extender"})) {
        CExtendedData extended;
        extended.SetChannelId(CChannelID(data.Member("channel").Int(-1, MaxId)));
        extended.SetExtenderId(CExtenderID(data.Member("extender").Int(-1, MaxId)));
        device.SetExtendedData(extended);
    }
    // The link count is only checked for its type and range and then dropped, since aliases raise
    // link counts when the actions are built.
    json.Member("linkCount").Int(0, MaxId);
}

// A device has the remote's standard keys; the JSON lists them in the same order.
void CConfigurationBuilder::SetKeys(CFolderDevice& device, const CJsonField& keys) {
    // Size records its own fault on keys, which the test below catches before the count is
    // compared.
    const int count = keys.Size(CConfigurationJson::MaxKeysPerDevice);
    if (keys.Failed())
        return;
    // A device given N standard keys needs a "keys" list of exactly N entries, matched to the keys
    // by position.
    if (count != device.GetNrOfHardkeys()) {
        keys.Fail(QString("a device has the %1 standard keys of the remote, not %2")
                      .arg(device.GetNrOfHardkeys())
                      .arg(count));
        return;
    }
    for (int k = 0; k < count && !keys.Failed(); ++k)
        SetKey(*device.GetHardkey(k), keys.At(k));
}

void CConfigurationBuilder::SetKey(CHardkey& key, const CJsonField& json) {
    if (!json.IsObjectWith({"id", "name", "type", "label", "programmable", "gid", "functionId",
                            "actions", "linkCount"}))
        return;
    const CJsonField id = json.Member("id");
    // Both the value and its JSON type are tested: a string such as "5" reads as -1 through toInt,
    // and isDouble refuses anything that is not a number.
    if (id.Value().toInt(-1) != key.GetHardkeyID() || !id.Value().isDouble()) {
        id.Fail(QString("the standard key at this place has the id %1").arg(key.GetHardkeyID()));
        return;
    }
    // Name, type and programmability are the remote's: only checked for their types here.
    json.Member("name").Text(CConfigurationJson::MaxTextBytes);
    // Int(-1, 1) confines the type to -1, 0 or 1.
    json.Member("type").Int(-1, 1);
    json.Member("programmable").Bool();
    json.Member("linkCount").Int(0, MaxId);
    key.SetHardkeyLabel(json.Member("label").Text(CConfigurationJson::MaxTextBytes));
    key.SetGID(json.Member("gid").Int(-1, MaxId));
    key.SetFunctionID(CFunctionID(json.Member("functionId").Int(-1, MaxId)));
    // Queued with its key, like a device's list, for AddAllActions.
    m_keyActions.emplace_back(&key, json.Member("actions"));
}

void CConfigurationBuilder::AddPage(CFolderDevice& device, const CJsonField& json) {
    if (!json.IsObjectWith({"type", "name", "hidden", "widgets", "frames", "linkCount"}))
        return;
    const CJsonField type = json.Member("type");
    // Int checks the range up to TypeHomePage2, and IsPageType then keeps only the page types
    // inside it.
    const std::int32_t folderType = type.Int(0, CFolder::TypeHomePage2);
    if (!type.Failed() && !IsPageType(folderType)) {
        type.Fail("expected a page type: 5, 6, 7, 11, 12 or 13");
        return;
    }
    auto* page = new CFolderPage;
    page->SetFolderType(folderType);
    // A file does not carry what every page of the remote has: its screen and widget limit.
    page->SetDimension(CPageLimits::Screen());
    page->SetMaxNrOfWidgets(CPageLimits::MaxWidgetsPerPage);
    device.AddFolder(page, true);
    page->SetFolderName(json.Member("name").Text(CConfigurationJson::MaxTextBytes));
    page->SetHidden(json.Member("hidden").Bool());
    json.Member("linkCount").Int(0, MaxId);
    // Frames are read only while the page has no fault, so a fault in the widgets is the one
    // reported.
    m_widgets.AddWidgets(*page, json.Member("widgets"));
    if (!json.Failed())
        m_widgets.AddFrames(*page, json.Member("frames"));
}

// Aliases may point anywhere in the configuration, so every list is built last.
void CConfigurationBuilder::AddAllActions() {
    // Devices first, then keys, then the buttons the widget builder queued; a list whose own field
    // failed is not built.
    for (auto& [device, list] : m_deviceActions) {
        if (!list.Failed())
            m_actions.AddList(list, *device);
    }
    for (auto& [key, list] : m_keyActions) {
        if (!list.Failed())
            m_actions.AddList(list, *key);
    }
    for (auto& [button, list] : m_widgets.PendingActions()) {
        if (!list.Failed())
            m_actions.AddList(list, *button);
    }
}
