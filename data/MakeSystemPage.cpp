// Writes the system page template, "SystemPage.cfg", from the code that draws it: a ZCF file
// holding the System device with its pages and system items.
#include "AppContext.h"
#include "DocVorn.h"
#include "FactoryVorn.h"
#include "ScriptedPrompt.h"
#include "SystemPageTemplate.h"
#include "ZcfDocumentIO.h"

#include <QTemporaryDir>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tessaro-make-systempage OUT.cfg\n";
        return 2;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        std::cerr << "tessaro-make-systempage: no temporary folder\n";
        return 1;
    }
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app(prompt, nullptr, io);
    CDocVorn document(app);
    document.SetDocType(9);
    CSystemPageTemplate::Build(document);
    CFactoryVorn factory;
    factory.SetWorkFolder(work.filePath("DATA").toStdString());
    if (!factory.SaveArchitecture(&document, 1, argv[1], false)) {
        std::cerr << "tessaro-make-systempage: could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
