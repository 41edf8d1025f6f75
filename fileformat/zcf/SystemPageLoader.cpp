#include "SystemPageLoader.h"

#include "AppPaths.h"
#include "DocVorn.h"
#include "FactoryVorn.h"

#include <QFile>
#include <QTemporaryDir>

bool CSystemPageLoader::Load(CDocVorn& document) {
    const std::string path = CAppPaths::FindShippedFile(FileName);
    return !path.empty() && Load(document, path);
}

bool CSystemPageLoader::Load(CDocVorn& document, const std::string& path) {
    document.Trace("CZazadaZudiApp::LoadTemplates");
    // The copy goes to a folder of its own: the shipped file's folder may be read-only.
    QTemporaryDir work;
    if (!work.isValid())
        return false;
    const QString copy = work.filePath("SystemPage.zcf");
    if (!QFile::copy(QString::fromStdString(path), copy))
        return false;
    document.SetFileName(copy.toStdString());
    const bool loaded = CFactoryVorn().LoadArchitecture(&document);
    QFile::remove(copy);
    return loaded;
}
