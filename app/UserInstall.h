#pragma once

#include "Registry.h"

#include <ostream>
#include <vector>

class CTraceLog;

// The per-user install step ("tessaro --install"; the editor's first start runs it itself):
// creates the settings group with the editor's defaults, then sets up the data sources
// (CDataSourceSetup). Values already stored, data sources the user set up and
// existing database files are kept, so running it again changes nothing the user chose.
class CUserInstall {
public:
    explicit CUserInstall(const CRegistry& settings, CTraceLog* log = nullptr)
        : m_settings(settings), m_log(log) {}

    // Writes what it did to out, one line a step; false when a step failed (the others are
    // still done). Needs a Qt application object (QCoreApplication is enough): the ODBC driver
    // is a plugin, and plugins are loaded only under one.
    bool Run(std::ostream& out) const;

    // The settings part alone: the settings group with the defaults missing from it. error
    // tells why the settings could not be stored.
    bool InstallSettings(std::string& error) const;

    // The settings every editor starts from.
    static std::vector<CRegistry::Default> Defaults();

private:
    bool InstallSettings(std::ostream& out) const;
    bool SetUpDataSources(std::ostream& out) const;

    const CRegistry& m_settings;
    CTraceLog* m_log;
};
