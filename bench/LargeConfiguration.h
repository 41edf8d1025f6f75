#pragma once

#include "AppContext.h"
#include "DocVorn.h"
#include "ScriptedPrompt.h"
#include "ZcfDocumentIO.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

// The large configuration the file benchmarks work on: 50 devices of 10 pages of 40 buttons,
// 500 distinct pictures and a few actions per button, in a temporary folder of its own.
class CLargeConfiguration {
public:
    CLargeConfiguration();

    std::string Path(const char* relative) const { return m_dir.filePath(relative).toStdString(); }
    CAppContext& App() { return m_app; }
    CDocVorn& Document() { return *m_document; }

    // Saves the configuration as a ZCF file at the relative path; aborts when it cannot.
    void SaveZcf(const char* relative);
    // The loop of a benchmark of opens of that file: each document is read in the timed part
    // and destroyed outside it.
    void TimeOpens(benchmark::State& state, const char* relative);

private:
    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
    CZcfDocumentIO m_io;
    CAppContext m_app{m_prompt, nullptr, m_io};
    std::unique_ptr<CDocVorn> m_document;
};
