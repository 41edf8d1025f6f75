#include "LargeConfiguration.h"

#include "ConfigurationGenerator.h"

#include <QDir>
#include <cstdlib>

CLargeConfiguration::CLargeConfiguration() {
    if (!m_dir.isValid())
        std::abort();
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
