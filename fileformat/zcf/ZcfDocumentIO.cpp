/*
 * Implements the document layer's file interface for ZCF files by forwarding each call to the
 * configuration factory or the compression helper, with a fresh factory for each save or load so
 * no factory state carries over between calls.
 */
#include "ZcfDocumentIO.h"

#include "Compression.h"
#include "DocVorn.h"
#include "Factory.h"
#include "FactoryVorn.h"

bool CZcfDocumentIO::Save(CDocVorn& document, const std::string& path) {
    CFactoryVorn factory;
    return factory.SaveArchitecture(&document, 1, path, false);
}

bool CZcfDocumentIO::Load(CDocVorn& document, const std::string& path) {
    // LoadArchitecture is given only the document, so the path has to reach the reader through the
    // document's file name, set before the load.
    document.SetFileName(path);
    CFactoryVorn factory;
    return factory.LoadArchitecture(&document);
}

bool CZcfDocumentIO::Pack(const CDocVorn& document, const std::string& folder,
                          const std::string& path) {
    return CCompression::Compress(folder, path, CFactoryVorn::TypeHeader(document));
}

int CZcfDocumentIO::GetDocumentType(const std::string& path) {
    return CFactory::GetDocumentType(path);
}

int CZcfDocumentIO::GetDocumentVersionMajor(const std::string& path) {
    return CFactory::GetDocumentVersionMajor(path);
}

int CZcfDocumentIO::GetDocumentVersionMinor(const std::string& path) {
    return CFactory::GetDocumentVersionMinor(path);
}
