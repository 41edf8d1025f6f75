#pragma once

#include <QString>
#include <QStringList>
#include <string>

class CIrCodeDatabase;
class CRegistry;

// Where Tools > Import IR Codes... files the codes: a device type and a brand of the IR code
// database. The names are checked before anything is imported, because the database would
// otherwise shorten a long name or leave out a character it cannot hold without a word.
class CIrImportTarget {
public:
    // The last names chosen, kept for the next import.
    static constexpr const char* DeviceTypeSetting = "IR Import Device Type";
    static constexpr const char* BrandSetting = "IR Import Brand";

    QString deviceType;
    QString brand;

    // The names of the last import; the database's default names the first time.
    static CIrImportTarget Load(const CRegistry* settings);
    void Save(const CRegistry* settings) const;

    // The message saying why a name cannot be stored as it is; empty when it can. what says
    // which name it is ("device type", "brand").
    static std::string NameProblem(const QString& name, const std::string& what);

    // The names the database holds, each once, sorted; none when it cannot be read.
    static QStringList DeviceTypes(CIrCodeDatabase& database);
    // Every brand under any device type: a brand is the maker, whatever the device.
    static QStringList Brands(CIrCodeDatabase& database);
};
