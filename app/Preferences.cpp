/*
 * Holds the table of editable preferences, a working copy of their values and the checks on them.
 * Items lists every setting with its page and kind. Load reads the registry into a working map and
 * a snapshot of it, and Set edits only the working map. Pending compares the working map with the
 * snapshot to find the changes and what they affect; Check validates only the changed values and
 * tests the data-source connections; Store writes the changes and updates the snapshot. Pending
 * reads the snapshot with at(), which throws for a setting that Load has not filled, so Load must
 * come first.
 */
#include "Preferences.h"

#include "DelayDialogLogic.h"
#include "GridBorderSettings.h"
#include "LowBatterySetting.h"
#include "NumberText.h"
#include "Registry.h"
#include "TraceLog.h"
#include "TraceLogStart.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryFile>
#include <algorithm>

namespace {

using Kind = CPreferences::Kind;
using Field = CGridBorderSettings::Field;

// These names serve both as the dialog's pages, in the order Pages returns them, and as the page
// each item is assigned to.
constexpr const char* General = "General";
constexpr const char* Remote = "Remote";
constexpr const char* Canvas = "Canvas";
constexpr const char* Folders = "Folders";
constexpr const char* Sources = "Data Sources";

// The welcome dialog shows when "Welcome" and its own check box are both set.
constexpr const char* WelcomeSetting = "Welcome";
constexpr const char* WelcomeBoxSetting = "VornWelcome";

// A grid item takes its setting name and bounds from CGridBorderSettings::RangeOf, so its limits
// are defined in one place.
CPreferences::Item GridItem(Field field, const char* label, const char* tip, const char* unit) {
    const CGridBorderSettings::Range range = CGridBorderSettings::RangeOf(field);
    return {range.setting, label, tip, Canvas, Kind::Number, range.minimum, range.maximum, unit};
}

// The order here is the order Items returns, and Pending, Check and Store all follow it.
std::vector<CPreferences::Item> MakeItems() {
    using Item = CPreferences::Item;
    return {
        Item{CPreferences::AdvancedModeSetting, "Advanced mode",
             "Offers the advanced features: the system pages, GIDs and the remote's own settings. "
             "Switching asks about the open configurations and closes them.",
             General, Kind::Flag},
        Item{WelcomeSetting, "Show the welcome dialog at start",
             "At start, asks whether to make a new configuration or open one.", General,
             Kind::Flag},
        Item{"Properties open on start", "Open the properties window at start",
             "Shows the properties window when the editor starts.", General, Kind::Flag},
        Item{"Gallery open on start", "Open the gallery at start",
             "Shows the gallery when the editor starts.", General, Kind::Flag},
        Item{"GridBorder open on start", "Open the grid and border window at start",
             "Shows the grid and border window when the editor starts.", General, Kind::Flag},
        Item{CPreferences::FontSizeSetting, "Font size of new objects",
             "The label font size a new button or panel takes (\"None\": no label font). "
             "Choosing a size on the Label page changes it too.",
             General, Kind::Choice},
        Item{CDelayDialogLogic::SettingName, "Delay of a new delay action",
             "The delay the delay dialog offers first, 0.1 to 32 seconds. Adding a delay "
             "changes it too.",
             General, Kind::Seconds, 1, 320, " s"},
        Item{CTraceLogStart::LogLevelSetting, "Trace log level",
             "How much the trace log beside the program writes: 0 errors only, 10 user "
             "actions, 20 start-up steps, 40 every operation, 50 everything.",
             General, Kind::Number, CTraceLog::Error, CTraceLog::Chatty},
        Item{CPreferences::PortSetting, "Serial port",
             "The port the remote is on: one of the ports found, or a device path typed in "
             "(\"/dev/serial/by-id/...\", the virtual remote's pseudo-terminal). A typed path "
             "must be a character device; it joins the extra ports.",
             Remote, Kind::Port},
        Item{"Extra Ports", "Extra ports",
             "Device paths, separated by \";\", that the port list offers after the machine's "
             "serial ports (at most 15), while they exist.",
             Remote, Kind::Text},
        Item{CLowBatterySetting::Name, "Ask before a download below",
             "A download asks first when the remote's battery is below this level; 0 never "
             "asks.",
             Remote, Kind::Number, CLowBatterySetting::MinPercent, CLowBatterySetting::MaxPercent,
             " %", CLowBatterySetting::DefaultPercent},
        Item{"Show Grid", "Show the grid", "Draws the grid on every page.", Canvas, Kind::Flag},
        Item{"Grid on top", "Grid on top of the objects",
             "Draws the grid over the buttons and panels instead of behind them.", Canvas,
             Kind::Flag},
        GridItem(Field::Columns, "Grid columns",
                 "The number of grid columns across the 240-pixel page width (0: none).", ""),
        GridItem(Field::Rows, "Grid rows",
                 "The number of grid rows down the 320-pixel page height (0: none).", ""),
        Item{"Grid Snap", "Snap to the grid", "Moved and resized objects snap to the grid lines.",
             Canvas, Kind::Flag},
        Item{"Show Border", "Show the border", "Draws the page border on every page.", Canvas,
             Kind::Flag},
        GridItem(Field::Margin, "Border margin",
                 "How far the border lies inside the page edge, in pixels.", " px"),
        Item{"File Open Path", "Open configurations from",
             "The folder the Open dialog starts in when no document names one. Changed by "
             "every open.",
             Folders, Kind::Folder},
        Item{"File Save Path", "Save configurations in",
             "The folder the Save As dialog starts in for a new configuration. Changed by "
             "every save.",
             Folders, Kind::Folder},
        Item{"Make Exe Path", "Save installers in",
             "The folder Make EXE offers for the installer it builds.", Folders, Kind::Folder},
        Item{"Pack and Go Path", "Save Pack and Go installers in",
             "The folder Pack and Go offers for the installer it builds.", Folders, Kind::Folder},
        Item{CDatabaseLogin::UserSetting, "Database user",
             "The user the data sources are opened as. The embedded SQLite files take any; a "
             "PostgreSQL server needs its role.",
             Sources, Kind::Text},
        Item{CDatabaseLogin::PasswordSetting, "Database password",
             "The password of the database user on a PostgreSQL server. It is kept in the "
             "settings file only, never in the data-source file or the trace log.",
             Sources, Kind::Secret},
    };
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Why a program cannot write in a folder, or empty. The test writes a file: access rights
// alone do not tell a read-only file system or a full quota.
std::string FolderProblem(const std::string& path, const std::string& label) {
    const std::string named = "The folder " + Quoted(path) + " for " + Quoted(label);
    const QFileInfo folder(QString::fromStdString(path));
    if (!folder.exists())
        return named + " does not exist.";
    if (!folder.isDir())
        return named + " is not a folder.";
    // QTemporaryFile fills in the XXXXXX with a unique suffix and removes the probe when it goes
    // out of scope, so the test leaves no file behind.
    QTemporaryFile probe(folder.absoluteFilePath() + "/.tessaro-write-test.XXXXXX");
    if (!probe.open())
        return named + " cannot be written: " + probe.errorString().toStdString() + ".";
    return {};
}

} // namespace

bool CPreferences::Changes::Has(const std::string& setting) const {
    return std::find(settings.begin(), settings.end(), setting) != settings.end();
}

const std::vector<CPreferences::Item>& CPreferences::Items() {
    // The table is built once, on first use, and never changes afterwards, so the pointers that
    // FindItem returns stay valid.
    static const std::vector<Item> items = MakeItems();
    return items;
}

const CPreferences::Item* CPreferences::FindItem(const std::string& setting) {
    for (const Item& item : Items()) {
        if (setting == item.setting)
            return &item;
    }
    return nullptr;
}

std::vector<std::string> CPreferences::Pages() {
    return {General, Remote, Canvas, Folders, Sources};
}

const std::vector<int>& CPreferences::FontSizes() {
    // 0 is the "None" choice, meaning no label font; Read shows any stored size not in this list
    // as 0.
    static const std::vector<int> sizes{0, 8, 10, 12, 14, 16};
    return sizes;
}

CPreferences::CPreferences(const CRegistry& registry, const CPortSource& ports)
    : m_registry(registry), m_port(ports, &registry) {}

std::string CPreferences::Read(const Item& item) const {
    // Only Number items use this: an unsaved Number item reads as its fallback, while flags and
    // choices take whatever GetRegistryValue gives for a missing value.
    const bool stored = m_registry.HasRegistryValue(item.setting);
    switch (item.kind) {
    case Kind::Flag:
        return m_registry.GetRegistryValue(item.setting) == 1 ? "1" : "0";
    case Kind::Number: {
        const int value = stored ? m_registry.GetRegistryValue(item.setting) : item.fallback;
        // A value outside the range shows as the nearest bound, so a hand-edited setting still
        // opens in range.
        return std::to_string(std::clamp(value, item.minimum, item.maximum));
    }
    case Kind::Choice: {
        const int value = m_registry.GetRegistryValue(item.setting);
        const bool offered = std::ranges::find(FontSizes(), value) != FontSizes().end();
        return std::to_string(offered ? value : 0);
    }
    case Kind::Seconds:
        return CNumberText::OneDecimal(
            CDelayDialogLogic::RememberedDelay(m_registry.GetRegistryText(item.setting)));
    case Kind::Port:
        return m_port.Current();
    case Kind::Text:
    case Kind::Secret:
    case Kind::Folder:
        return m_registry.GetRegistryText(item.setting);
    }
    return {};
}

bool CPreferences::Load(std::string& error) {
    // The reload comes first, so the values reflect the settings as they are now rather than an
    // earlier read.
    m_registry.Reload();
    m_values.clear();
    for (const Item& item : Items())
        m_values[item.setting] = Read(item);
    // The snapshot is what Pending compares against: a setting counts as changed only while its
    // working value differs from the snapshot.
    m_loaded = m_values;
    // Returns the data-source result; the preferences themselves are already read even if that
    // load fails.
    return m_sources.Load(error);
}

std::string CPreferences::Get(const std::string& setting) const {
    const auto found = m_values.find(setting);
    // A setting not in the working map reads as empty text.
    return found == m_values.end() ? std::string() : found->second;
}

void CPreferences::Set(const std::string& setting, const std::string& value) {
    // Names not in the table are ignored, so the working map never gains a key that Pending or
    // Store would not visit.
    if (FindItem(setting))
        m_values[setting] = value;
}

// The login is built from the working values, so Check tests the login as edited, before it is
// stored.
CDatabaseLogin CPreferences::GetLogin() const {
    return {Get(CDatabaseLogin::UserSetting), Get(CDatabaseLogin::PasswordSetting)};
}

CPreferences::Changes CPreferences::Pending() const {
    Changes changes;
    for (const Item& item : Items()) {
        // A value set back to what was loaded does not count as a change.
        if (Get(item.setting) == m_loaded.at(item.setting))
            continue;
        const std::string setting = item.setting;
        changes.settings.push_back(setting);
        // Border settings raise only the border flag, and every other Canvas item raises the grid
        // flag: "Grid Snap" sets grid, and "Show Border" sets border.
        const bool border = setting == "Show Border" || setting == "Border Margin";
        changes.border = changes.border || border;
        changes.grid = changes.grid || (item.page == std::string(Canvas) && !border);
        changes.advancedMode = changes.advancedMode || setting == AdvancedModeSetting;
        changes.logLevel = changes.logLevel || setting == CTraceLogStart::LogLevelSetting;
        changes.dataSources = changes.dataSources || setting == CDatabaseLogin::UserSetting ||
                              setting == CDatabaseLogin::PasswordSetting;
    }
    // Edited data sources count as a data-source change even when the login is unchanged.
    changes.dataSources = changes.dataSources || !m_sources.ChangedSources().empty();
    return changes;
}

// Returns an empty string for an acceptable value; otherwise it returns one sentence naming the
// value and the label, e.g. "abc" for "Trace log level" is not a whole number.
std::string CPreferences::CheckItem(const Item& item, const std::string& value) const {
    const std::string named = Quoted(value) + " for " + Quoted(item.label);
    switch (item.kind) {
    case Kind::Flag:
        return value == "0" || value == "1" ? std::string() : named + " is neither on nor off.";
    case Kind::Number: {
        const std::optional<int> number = CNumberText::ReadInt(value);
        if (!number)
            return named + " is not a whole number.";
        if (*number < item.minimum || *number > item.maximum)
            return "The value " + named + " is out of range: it must be between " +
                   std::to_string(item.minimum) + " and " + std::to_string(item.maximum) + ".";
        return {};
    }
    case Kind::Choice: {
        const std::optional<int> number = CNumberText::ReadInt(value);
        if (!number || std::ranges::find(FontSizes(), *number) == FontSizes().end())
            return named + " is not a font size of the remote: 8, 10, 12, 14 or 16.";
        return {};
    }
    case Kind::Seconds: {
        const std::optional<double> seconds = CNumberText::ReadDouble(value);
        if (!seconds || *seconds < CDelayDialogLogic::MinSeconds ||
            *seconds > CDelayDialogLogic::MaxSeconds)
            return "The delay " + named +
                   " is out of range: it must be between 0.1 and 32 "
                   "seconds.";
        return {};
    }
    case Kind::Folder:
        // An empty folder value is accepted without the write test.
        return value.empty() ? std::string() : FolderProblem(value, item.label);
    case Kind::Port:
        // The chosen entry goes through PathOf before the check, so the check always sees a device
        // path.
        return CPreferencesPort::Problem(m_port.PathOf(value));
    case Kind::Text:
    case Kind::Secret:
        // Either a carriage return or a line feed rejects the text.
        return value.find_first_of("\r\n") == std::string::npos
                   ? std::string()
                   : Quoted(item.label) + " holds a line break.";
    }
    return {};
}

// Checks only the changed items, in table order, and returns the first problem it finds; only
// after those pass are the data-source connections tested.
std::string CPreferences::Check() const {
    const Changes changes = Pending();
    for (const Item& item : Items()) {
        if (!changes.Has(item.setting))
            continue;
        if (std::string problem = CheckItem(item, Get(item.setting)); !problem.empty())
            return problem;
    }
    std::vector<CDataSourceSettings::Source> tried = m_sources.ChangedSources();
    // A changed login replaces the list with every server source, because each source is tested
    // with the login.
    if (changes.Has(CDatabaseLogin::UserSetting) || changes.Has(CDatabaseLogin::PasswordSetting))
        tried = m_sources.ServerSources();
    // The changed file sources are added whichever list was chosen above.
    for (const CDataSourceSettings::Source& source : m_sources.ChangedSources()) {
        if (source.kind == CDataSourceSettings::Kind::File)
            tried.push_back(source);
    }
    for (const CDataSourceSettings::Source& source : tried) {
        if (std::string problem = CDataSourceSettings::TestConnection(source, GetLogin());
            !problem.empty())
            return problem;
    }
    return {};
}

bool CPreferences::StoreItem(const Item& item, const std::string& value) const {
    switch (item.kind) {
    case Kind::Flag:
    case Kind::Number:
    case Kind::Choice:
        // Flags, numbers and choices are stored as integers, and text that does not parse as one
        // stores 0.
        return m_registry.SaveRegistryValue(item.setting, CNumberText::ReadInt(value).value_or(0));
    case Kind::Seconds:
        return m_registry.SaveRegistryText(
            item.setting,
            CDelayDialogLogic::RememberedText(CNumberText::ReadDouble(value).value_or(0.5)));
    case Kind::Port:
        return m_port.Store(m_port.PathOf(value));
    case Kind::Text:
    case Kind::Secret:
    case Kind::Folder:
        return m_registry.SaveRegistryText(item.setting, value);
    }
    return false;
}

bool CPreferences::Store(std::string& error) {
    const std::string cannot =
        "The settings cannot be stored in " + Quoted(m_registry.GetFileName()) + ".";
    // Without an installed registry nothing is written, and the error names the settings file.
    if (!m_registry.IsInstalled()) {
        error = cannot;
        return false;
    }
    // The data-source file first: when it cannot be written, no setting has changed yet.
    if (!m_sources.Store(error))
        return false;
    const Changes changes = Pending();
    // The port last: a typed port joins the extra ports as they are stored now.
    std::vector<const Item*> order;
    for (const Item& item : Items())
        if (changes.Has(item.setting) && item.setting != std::string(AdvancedModeSetting))
            order.push_back(&item);
    // The partition moves port items after all the others and keeps the table order within each
    // group: Serial port followed by Extra ports becomes Extra ports followed by Serial port.
    std::stable_partition(order.begin(), order.end(),
                          [](const Item* item) { return item->kind != Kind::Port; });
    for (const Item* item : order) {
        // A failed write stops at once. The items written before it are already in the snapshot,
        // so Pending then lists only the items not yet stored.
        if (!StoreItem(*item, Get(item->setting))) {
            error = cannot;
            return false;
        }
        m_loaded[item->setting] = Get(item->setting);
    }
    // Switched on, the welcome dialog shows again even if its own box was cleared.
    if (changes.Has(WelcomeSetting) && Get(WelcomeSetting) == "1")
        m_registry.SaveRegistryValue(WelcomeBoxSetting, 1);
    return true;
}
