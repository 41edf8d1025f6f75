#pragma once

#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A user data-source file ($ODBCINI), an application folder ($TESSARO_HOME) and a settings
// group of the test's own, in a fresh temporary folder; a scripted prompt and a trace log
// that writes every line.
class CDataSourceFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& relative) const;
    std::string IniPath() const { return Path("odbc.ini"); }
    void WriteFile(const std::string& relative, const std::string& text) const;
    std::string ReadFile(const std::string& path) const;
    // The schema and the rows of the three data sources, made by the set-up.
    void SetUpDataSources();
    // A section of a data source over a database file, written by the test.
    static std::string Section(const std::string& name, const std::string& database);

    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
    CTraceLog m_log;
    std::unique_ptr<CRegistry> m_settings;
};
