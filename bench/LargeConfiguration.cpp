/*
 * Generates a configuration into a document, with its pictures in a temporary folder, saves it
 * there as a ZCF file and times loading that file into fresh documents. SaveZcf must have written
 * the relative path before TimeOpens reads it.
 */
#include "LargeConfiguration.h"

#include "ConfigurationGenerator.h"
#include "FactoryVorn.h"

#include <QDir>
#include <cstdlib>

CLargeConfiguration::CLargeConfiguration() {
    // Every path used below lies inside this folder, so without it nothing could be written.
    if (!m_dir.isValid())
        std::abort();
    // The generator is given this folder for its 500 distinct pictures, so it has to exist first.
    QDir(m_dir.path()).mkpath("pictures");
    m_document = std::make_unique<CDocVorn>(m_app);
    CConfigurationGenerator::Options options;
    options.devices = 50;
    options.pagesPerDevice = 10;
    options.buttonsPerPage = 40;
    options.distinctBitmaps = 500;
    options.bitmapFolder = Path("pictures");
    CConfigurationGenerator::Fill(*m_document, options);
}

void CLargeConfiguration::SaveZcf(const char* relative) {
    if (!CFactoryVorn().SaveArchitecture(m_document.get(), 1, Path(relative), false))
        std::abort();
}

void CLargeConfiguration::TimeOpens(benchmark::State& state, const char* relative) {
    CFactoryVorn factory;
    for (auto _ : state) {
        auto document = std::make_unique<CDocVorn>(m_app);
        document->SetFileName(Path(relative));
        if (!factory.LoadArchitecture(document.get())) {
            state.SkipWithError("open failed");
            break;
        }
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}
