/*
 * Runs the CCF import without windows. It finds the product record of the configured type and
 * empties the DATA work folder. It then converts the CCF file into that folder through the library
 * entry point and packs the folder into a ZCF file under the record's type header. The folder is
 * emptied again whatever the outcome.
 */
#include "CcfImport.h"

#include "AppPaths.h"
#include "CcfLibrary.h"
#include "Compression.h"
#include "DocTypeTable.h"
#include "Factory.h"
#include "FactoryVorn.h"

bool CCcfImport::ConvertCCFToZCF(const std::string& ccfPath, const std::string& zcfPath) {
    m_error.clear();
    if (ccfPath.empty()) {
        m_error = "no CCF file given";
        return false;
    }
    const CDocTypeTable models;
    const CProductRecord* record = models.FindByType(m_docType);
    if (!record) {
        m_error = "unknown product type " + std::to_string(m_docType);
        return false;
    }
    const std::string workFolder = CAppPaths::Folder("DATA");
    CAppPaths::CleanUpDir(workFolder);
    const std::string xmlPath = workFolder + "/" + CFactoryVorn::DocumentFileName;
    // The converter takes the model name, not the type, so it looks the record up again by that
    // name.
    bool imported = ZIR_CCF2XML_V_2_0(ccfPath, xmlPath, record->modelName) != 0;
    if (!imported) {
        m_error = ZIR_GetLastError();
    } else {
        const std::string header =
            CFactory::MakeTypeHeader(record->docType, record->versionMajor, record->versionMinor);
        imported = CCompression::Compress(workFolder, zcfPath, header);
        if (!imported)
            m_error = CCompression::GetWriteError().empty() ? "cannot write " + zcfPath
                                                            : CCompression::GetWriteError();
    }
    // Emptied on success as well as failure, so the next import starts from an empty folder.
    CAppPaths::CleanUpDir(workFolder);
    return imported;
}
