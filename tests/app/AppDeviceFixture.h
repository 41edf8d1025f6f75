#pragma once

#include "AppContext.h"
#include "PortSource.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"
#include "ZcfDocumentIO.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CDocVorn;

// Serial ports a test makes up; a path exists when it is listed or is a file.
class CListedPortSource : public CPortSource {
public:
    std::vector<std::string> GetSerialPorts() const override { return serial; }
    bool Exists(const std::string& devicePath) const override;

    std::vector<std::string> serial;
    std::set<std::string> existing;
};

// A fresh application folder ($TESSARO_HOME) and settings group per test, an application
// context with a scripted prompt, a trace log and configuration files as ZCF files.
class CAppDeviceFixture : public testing::Test {
public:
    // Chooses the device path as the remote's port, listed as an extra port.
    static void ChoosePort(CRegistry& settings, const std::string& path);

protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const QString& relative) const;
    // The texts the prompt showed, in order.
    std::vector<std::string> Texts() const;
    bool Shown(const std::string& text) const;

    // Polls (running the events) until the condition holds or the time is over.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs);
    // Fills the document with generated devices, their pictures below the test's folder.
    void Fill(CDocVorn& document, int devices) const;

    QTemporaryDir dir;
    std::unique_ptr<CRegistry> registry;
    CScriptedPrompt prompt;
    CTraceLog log;
    CZcfDocumentIO io;
    CAppContext app{prompt, &log, io};
};
