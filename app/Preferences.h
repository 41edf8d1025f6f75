#pragma once

#include "DataSourceSettings.h"
#include "PreferencesPort.h"

#include <map>
#include <string>
#include <vector>

class CPortSource;
class CRegistry;

// Every user setting as the preferences window shows it: what each one means, which values
// are valid, the value each control shows, and storing them all or none. The window only
// shows this; the main window applies what changed to the open windows.
class CPreferences {
public:
    enum class Kind {
        Flag,    // 1 or 0
        Number,  // a whole number within a range
        Choice,  // one of a list of numbers
        Seconds, // a duration kept as text ("1.5 sec")
        Text,
        Secret, // a text never shown as typed (a password)
        Folder, // a folder the program writes in; empty: none chosen yet
        Port    // the remote's serial port, a device path
    };

    struct Item {
        const char* setting;
        const char* label;
        const char* tip;
        const char* page;
        Kind kind;
        int minimum = 0;
        int maximum = 0;
        const char* unit = "";
        int fallback = 0; // a number shown while none is stored
    };

    // What an Apply changed, for the windows that show it.
    struct Changes {
        std::vector<std::string> settings;
        bool grid = false;   // the grid or snapping
        bool border = false; // the page border
        bool advancedMode = false;
        bool logLevel = false;
        bool dataSources = false; // a data source, its user or password

        bool Has(const std::string& setting) const;
        bool Any() const { return !settings.empty() || dataSources; }
    };

    static constexpr const char* AdvancedModeSetting = "Advanced Mode";
    static constexpr const char* PortSetting = "Connection Device";
    static constexpr const char* FontSizeSetting = "Label-Font Size";

    static const std::vector<Item>& Items();
    static const Item* FindItem(const std::string& setting);
    // The pages of the window, in order.
    static std::vector<std::string> Pages();
    // The font sizes a new object may take (0: none), as the remote offers them.
    static const std::vector<int>& FontSizes();

    // registry and ports must outlive this.
    CPreferences(const CRegistry& registry, const CPortSource& ports);

    // Reads every setting again (also what the user edited in the settings file meanwhile)
    // and the data sources. False with the reason when the data-source file cannot be read;
    // the settings are read all the same.
    bool Load(std::string& error);
    // The value a control shows: "1"/"0" for a flag, a number as digits, a duration as
    // seconds ("1.5"), a text as it is.
    std::string Get(const std::string& setting) const;
    void Set(const std::string& setting, const std::string& value);
    const CPreferencesPort& GetPort() const { return m_port; }
    CDataSourceSettings& GetDataSources() { return m_sources; }
    CDatabaseLogin GetLogin() const;

    Changes Pending() const;
    // The first wrong value of those changed, named with its setting, or empty when every
    // value may be stored. Data sources that changed (all on a server when the login changed)
    // are tried.
    std::string Check() const;
    // Stores every changed value but "Advanced Mode", which the mode switch stores (it asks
    // about the open configurations first). Call Check first. False with the reason.
    bool Store(std::string& error);

private:
    std::string Read(const Item& item) const;
    std::string CheckItem(const Item& item, const std::string& value) const;
    bool StoreItem(const Item& item, const std::string& value) const;

    const CRegistry& m_registry;
    CPreferencesPort m_port;
    CDataSourceSettings m_sources;
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_loaded;
};
