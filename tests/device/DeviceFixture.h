#pragma once

#include "AppContext.h"
#include "CommunicatorVorn.h"
#include "ConnectedRemote.h"
#include "FakeDeviceLink.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class CDocVorn;

// A fresh application folder ($TESSARO_HOME) and a fresh settings group per test, a scripted
// prompt, a trace log that keeps every line, a fake remote on port 2 and a communicator.
class CDeviceFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Home(const QString& relative) const;
    void WriteFile(const QString& relative, const QByteArray& content) const;
    bool Exists(const QString& relative) const;
    // The names of the entries of a folder below the application folder.
    QStringList Entries(const QString& relative) const;
    std::string LogText() const;
    // A configuration of one device with one page of two buttons, its pictures in the
    // application folder.
    void FillSmallConfiguration(CDocVorn& document) const;
    // The texts the prompt showed, in order.
    std::vector<std::string> Texts() const;

    QTemporaryDir home;
    std::unique_ptr<CRegistry> registry;
    CScriptedPrompt prompt;
    CTraceLog log;
    CFakeDeviceLink link;
    CConnectedRemote remote;
    int port = 2;
    CCommunicatorVorn communicator{link, prompt, &log, [this] { return port; }, remote};
};
