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
    // The copy and the work folder go to a folder of their own: the shipped file's folder
    // may be read-only, and the template must not disturb a load running in "DATA".
    QTemporaryDir work;
    if (!work.isValid())
        return false;
    const QString copy = work.filePath("SystemPage.zcf");
    if (!QFile::copy(QString::fromStdString(path), copy))
        return false;
    document.SetFileName(copy.toStdString());
    CFactoryVorn factory;
    factory.SetWorkFolder(work.filePath("DATA").toStdString());
    const bool loaded = factory.LoadArchitecture(&document);
    QFile::remove(copy);
    return loaded;
}
