/*
 * Performs the per-user install: stores the missing settings defaults, then sets up the data
 * sources, writing each step's outcome to a stream. Defaults joins the editor's own values with
 * the database login defaults. The stream form of InstallSettings counts the missing names before
 * storing, and Run still sets up the data sources when the settings step failed.
 */
#include "UserInstall.h"

#include "DataSourceSetup.h"
#include "DatabaseLogin.h"
#include "LowBatterySetting.h"
#include "TraceLog.h"
#include "TraceLogStart.h"

std::vector<CRegistry::Default> CUserInstall::Defaults() {
    std::vector<CRegistry::Default> defaults{
        {"Welcome", 1},
        {"VornWelcome", 1},
        {CTraceLogStart::LogLevelSetting, 0},
        {"Advanced Mode", 0},
        // A border 5 pixels inside the 240 x 320 page and a grid of 20-pixel steps.
        {"Show Border", 1},
        {"Border Margin", 5},
        {"Show Grid", 0},
        {"Grid on top", 0},
        {"Grid Columns", 11},
        {"Grid Rows", 15},
        {"Grid Snap", 0},
        {CLowBatterySetting::Name, CLowBatterySetting::DefaultPercent},
    };
    // The login defaults are appended after the editor's own, moved out of the temporary vector.
    for (CRegistry::Default& login : CDatabaseLogin::Defaults())
        defaults.push_back(std::move(login));
    return defaults;
}

bool CUserInstall::InstallSettings(std::string& error) const {
    if (m_settings.Install(Defaults(), &error))
        return true;
    if (m_log)
        m_log->WriteError("CUserInstall::InstallSettings: " + error);
    return false;
}

bool CUserInstall::InstallSettings(std::ostream& out) const {
    const std::vector<CRegistry::Default> defaults = Defaults();
    // Counted before Install, because afterwards every name is present. For example, 3 missing
    // names out of 15 defaults prints "3 of 15 defaults added".
    int added = 0;
    for (const CRegistry::Default& value : defaults)
        added += m_settings.HasRegistryValue(value.name) ? 0 : 1;
    std::string error;
    if (!InstallSettings(error)) {
        out << "settings: could not be stored: " << error << "\n";
        return false;
    }
    out << "settings: installed, " << added << " of " << defaults.size() << " defaults added\n";
    return true;
}

bool CUserInstall::SetUpDataSources(std::ostream& out) const {
    // Notes go to out as they are. Problems get an "error: " prefix and also go to the trace log
    // when there is one.
    const CDataSourceSetup::Outcome outcome = CDataSourceSetup(m_log).Apply();
    for (const std::string& note : outcome.notes)
        out << note << "\n";
    for (const std::string& problem : outcome.problems) {
        out << "error: " << problem << "\n";
        if (m_log)
            m_log->WriteError("CUserInstall::Run: " + problem);
    }
    return outcome.Succeeded();
}

bool CUserInstall::Run(std::ostream& out) const {
    if (m_log)
        m_log->Write(CTraceLog::Startup, "CUserInstall::Run");
    // Kept in two variables so that a failed settings step does not skip the data sources, as a
    // short-circuiting && would.
    const bool settings = InstallSettings(out);
    const bool sources = SetUpDataSources(out);
    return settings && sources;
}
