/*
 * Imports the IR codes read from a file into the IR code database under one device type and brand,
 * inside a single transaction. ImportCodes refuses a file with a read error or no codes. Import
 * then finds or adds the device type, the brand and their link, and for each code its code set,
 * its function, their link and finally the code row. A new row takes one past the table's current
 * maximum in its key column and, separately, in its published-identifier column. The function
 * cache and the set of stored pairs are cleared for each file; they decide how repeated names
 * within the file are handled.
 */
#include "IrCodeImport.h"

#include "IrFileCodes.h"
#include "IrFileReader.h"
#include "Latin1Text.h"
#include "SqlScript.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Each descriptor gives the table, its internal key, its published identifier and its name column,
// for the SQL that FindOrAddNamed builds.
constexpr CIrCodeImport::NamedTable Devices{"DEVICES", "DEV_ID", "DEV_UEI_ID", "DEV_NAME"};
constexpr CIrCodeImport::NamedTable Brands{"BRANDS", "BR_ID", "BR_UEI_ID", "BR_NAME"};
constexpr CIrCodeImport::NamedTable Functions{"FUNCTIONS", "FUN_ID", "FUN_UEI_ID", "FUN_NAME"};

std::string Shortened(std::string name) {
    // Cuts a longer name at MaxNameLength bytes; a name of that length or shorter is returned as
    // it is.
    if (name.size() > CIrCodeImport::MaxNameLength)
        name.resize(CIrCodeImport::MaxNameLength);
    return name;
}

} // namespace

// A blank name falls back to the default; any other name is trimmed, converted and cut to length
// here rather than refused later.
CIrCodeImport::CIrCodeImport(QSqlDatabase& database, std::string deviceType, std::string brand)
    : m_database(database), m_deviceType(TargetName(deviceType, DefaultDeviceType)),
      m_brand(TargetName(brand, DefaultBrand)) {}

// Answers a message for the user, or an empty string when the name is fine. The checks run in this
// order: blank, then a character outside Latin-1 (named at the refused position), then more than
// MaxNameLength after conversion.
std::string CIrCodeImport::NameProblem(const QString& name, const std::string& what) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return "Please name the " + what + " the imported codes go under.";
    qsizetype refused = -1;
    const std::optional<std::string> latin1 = CLatin1Text::FromString(trimmed, &refused);
    if (!latin1)
        return "The " + what + " cannot hold the character " +
               CLatin1Text::Describe(trimmed, refused).toStdString() +
               ": the IR code database keeps the remote's Latin-1 characters only.";
    if (latin1->size() > MaxNameLength)
        return "The " + what + " has " + std::to_string(latin1->size()) +
               " characters; the IR code database holds at most " + std::to_string(MaxNameLength) +
               ".";
    return {};
}

std::string CIrCodeImport::TargetName(const std::string& utf8, const char* fallback) {
    const QString name = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).trimmed();
    return name.isEmpty() ? std::string(fallback) : Shortened(CLatin1Text::Keep(name));
}

std::string CIrCodeImport::Latin1(const std::string& utf8) {
    return Shortened(CLatin1Text::Keep(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))));
}

CIrCodeImport::FileResult CIrCodeImport::ImportFile(const std::string& path) {
    return ImportCodes(path, CIrFileReader::ReadFile(path));
}

CIrCodeImport::FileResult CIrCodeImport::ImportCodes(const std::string& file,
                                                     const CIrFileCodes& codes) {
    FileResult result;
    result.file = file;
    // refused counts the reader's problems even when the import then fails.
    result.refused = int(codes.GetProblems().size());
    if (codes.HasError()) {
        result.error =
            (codes.GetErrorLine() > 0 ? "line " + std::to_string(codes.GetErrorLine()) + ": "
                                      : std::string()) +
            codes.GetError();
        return result;
    }
    if (codes.GetCodes().empty()) {
        result.error = "the file holds no code that can be sent";
        return result;
    }
    // The counts start again from result each time the body runs; on failure they are dropped and
    // result returns with the error only.
    FileResult counted = result;
    // Cleared before the transaction, because keys cached from an earlier file may belong to rows
    // that were not kept.
    m_functionKeys.clear();
    m_stored.clear();
    const bool done = CSqlScript::InTransaction(
        m_database,
        [&](std::string& error) {
            counted = result;
            return Import(codes, counted, error);
        },
        result.error);
    if (!done) {
        // A failure that leaves no reason still reports one.
        if (result.error.empty())
            result.error = "the database refused the rows";
        return result;
    }
    return counted;
}

bool CIrCodeImport::Import(const CIrFileCodes& codes, FileResult& result, std::string& error) {
    Key device = 0, brand = 0, deviceBrand = 0;
    if (!FindOrAddNamed(Devices, m_deviceType, device, error) ||
        !FindOrAddNamed(Brands, m_brand, brand, error) ||
        !FindOrAddDeviceBrand(device, brand, deviceBrand, error))
        return false;
    // Each code set is looked up once per file by name; the map holds its key and the key of its
    // link to the device-brand row, which functions attach to.
    std::map<std::string, std::pair<Key, Key>> codeSets; // name -> code set, code-set-brand
    for (const CIrFileCodes::Code& code : codes.GetCodes()) {
        // Names are converted and cut the same way every time, so two spellings that become the
        // same text share one code set or function.
        const std::string setName = Latin1(code.remote);
        auto set = codeSets.find(setName);
        if (set == codeSets.end()) {
            std::pair<Key, Key> keys;
            if (!FindOrAddCodeSet(deviceBrand, setName, keys, error))
                return false;
            set = codeSets.emplace(setName, keys).first;
        }
        const std::string functionName = Latin1(code.function);
        auto function = m_functionKeys.find(functionName);
        if (function == m_functionKeys.end()) {
            Key key = 0;
            if (!FindOrAddNamed(Functions, functionName, key, error))
                return false;
            function = m_functionKeys.emplace(functionName, key).first;
        }
        // The function is linked to the code-set-brand row, while the code row uses the code set
        // key itself, since FUNCTION_CODES is keyed by code set and function.
        if (!LinkFunction(set->second.second, function->second, error) ||
            !StoreCode(set->second.first, function->second, code.text, result, error))
            return false;
    }
    return true;
}

bool CIrCodeImport::Exec(const std::string& sql, const std::vector<QVariant>& values,
                         std::string& error, QVariant* found) {
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    // After a failed prepare nothing is bound or run, and error takes query.lastError; values bind
    // by position 0, 1, 2.
    bool ok = query.prepare(QString::fromLatin1(sql.c_str()));
    for (std::size_t i = 0; ok && i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    ok = ok && query.exec();
    // found gets the first column of the first row, or a null QVariant when there is no row; a
    // NULL column also gives null, so callers treat both as "not found".
    if (ok && found)
        *found = query.next() ? query.value(0) : QVariant();
    if (!ok || query.lastError().isValid()) {
        error = query.lastError().text().toStdString();
        return false;
    }
    return true;
}

bool CIrCodeImport::NextValue(const char* table, const char* column, Key& next,
                              std::string& error) {
    QVariant found;
    if (!Exec(std::string("SELECT MAX(") + column + ") FROM " + table, {}, error, &found))
        return false;
    // An empty table (MAX gives NULL) starts at 1; otherwise the value is one past the largest,
    // e.g. a maximum of 41 gives 42.
    next = found.isNull() ? 1 : found.toInt() + 1;
    return true;
}

bool CIrCodeImport::FindOrAddNamed(const NamedTable& table, const std::string& name, Key& key,
                                   std::string& error) {
    QVariant found;
    const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    // Matches the exact name; ordering by key makes the lowest key win when the name is there more
    // than once.
    if (!Exec(std::string("SELECT ") + table.key + " FROM " + table.table + " WHERE " + table.name +
                  " = ? ORDER BY " + table.key,
              {text}, error, &found))
        return false;
    if (!found.isNull()) {
        key = found.toInt();
        return true;
    }
    // The key and the published identifier each come from their own column's maximum, so the two
    // can differ, e.g. maxima 7 and 104 give key 8 and published 105.
    Key published = 0;
    return NextValue(table.table, table.key, key, error) &&
           NextValue(table.table, table.published, published, error) &&
           Exec(std::string("INSERT INTO ") + table.table + " (" + table.key + ", " +
                    table.published + ", " + table.name + ") VALUES (?, ?, ?)",
                {key, published, text}, error);
}

// The lowest link key wins when the pair is linked more than once; a new link takes the next
// DEVBR_ID.
bool CIrCodeImport::FindOrAddDeviceBrand(Key device, Key brand, Key& key, std::string& error) {
    QVariant found;
    if (!Exec("SELECT DEVBR_ID FROM DEVICE_BRAND WHERE DEVBR_DEV_ID = ? AND DEVBR_BR_ID = ?"
              " ORDER BY DEVBR_ID",
              {device, brand}, error, &found))
        return false;
    if (!found.isNull()) {
        key = found.toInt();
        return true;
    }
    return NextValue("DEVICE_BRAND", "DEVBR_ID", key, error) &&
           Exec("INSERT INTO DEVICE_BRAND (DEVBR_ID, DEVBR_DEV_ID, DEVBR_BR_ID) VALUES (?, ?, ?)",
                {key, device, brand}, error);
}

// A code set belongs to its brand here: one of the same name under another device type or
// brand is another remote.
bool CIrCodeImport::FindOrAddCodeSet(Key deviceBrand, const std::string& name,
                                     std::pair<Key, Key>& codeSetAndLink, std::string& error) {
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    // Only code sets linked to this device-brand row match, so the same name elsewhere gets a new
    // code set with its own keys.
    if (!query.prepare("SELECT CDS_ID, CSBR_ID FROM CODESET_BRAND JOIN CODESETS"
                       " ON CDS_ID = CSBR_CDS_ID WHERE CSBR_DEVBR_ID = ? AND CDS_NAME = ?"
                       " ORDER BY CSBR_ID")) {
        error = query.lastError().text().toStdString();
        return false;
    }
    query.addBindValue(deviceBrand);
    query.addBindValue(text);
    if (!query.exec()) {
        error = query.lastError().text().toStdString();
        return false;
    }
    if (query.next()) {
        codeSetAndLink = {query.value(0).toInt(), query.value(1).toInt()};
        return true;
    }
    Key codeSet = 0, published = 0, link = 0;
    // All three new keys are taken before either insert; the first failing step stops the chain
    // and returns false with its reason.
    if (!NextValue("CODESETS", "CDS_ID", codeSet, error) ||
        !NextValue("CODESETS", "CDS_UEI_ID", published, error) ||
        !NextValue("CODESET_BRAND", "CSBR_ID", link, error) ||
        !Exec("INSERT INTO CODESETS (CDS_ID, CDS_UEI_ID, CDS_NAME) VALUES (?, ?, ?)",
              {codeSet, published, text}, error) ||
        !Exec("INSERT INTO CODESET_BRAND (CSBR_ID, CSBR_DEVBR_ID, CSBR_CDS_ID) VALUES (?, ?, ?)",
              {link, deviceBrand, codeSet}, error))
        return false;
    codeSetAndLink = {codeSet, link};
    return true;
}

bool CIrCodeImport::LinkFunction(Key codeSetBrand, Key function, std::string& error) {
    QVariant found;
    if (!Exec("SELECT FUNCDS_FUN_ID FROM FUNCTION_CODESET WHERE FUNCDS_CSBR_ID = ?"
              " AND FUNCDS_FUN_ID = ?",
              {codeSetBrand, function}, error, &found))
        return false;
    // An existing link is kept and only a missing one is inserted, so importing the same file
    // twice adds no duplicate links.
    return !found.isNull() ||
           Exec("INSERT INTO FUNCTION_CODESET (FUNCDS_CSBR_ID, FUNCDS_FUN_ID) VALUES (?, ?)",
                {codeSetBrand, function}, error);
}

// A function given twice in one file keeps its first code, as a remote sends the first
// definition of a name.
bool CIrCodeImport::StoreCode(Key codeSet, Key function, const std::string& text,
                              FileResult& result, std::string& error) {
    QVariant found;
    if (!Exec("SELECT FUNCOD_IR_CODE FROM FUNCTION_CODES WHERE FUNCOD_CDS_ID = ?"
              " AND FUNCOD_FUN_ID = ?",
              {codeSet, function}, error, &found))
        return false;
    const QString code = QString::fromLatin1(text.data(), qsizetype(text.size()));
    // first is true only the first time this code set and function meet within the current file.
    const bool first = m_stored.insert({codeSet, function}).second;
    if (found.isNull()) {
        ++result.added;
        return Exec("INSERT INTO FUNCTION_CODES (FUNCOD_CDS_ID, FUNCOD_FUN_ID, FUNCOD_IR_CODE)"
                    " VALUES (?, ?, ?)",
                    {codeSet, function, code}, error);
    }
    // A repeat within the file counts as unchanged whatever its text, and so does a first code
    // equal to the stored one; only a first code that differs updates the row, e.g. replacing the
    // code an earlier import stored.
    if (!first || found.toString() == code) {
        ++result.unchanged;
        return true;
    }
    ++result.changed;
    return Exec("UPDATE FUNCTION_CODES SET FUNCOD_IR_CODE = ? WHERE FUNCOD_CDS_ID = ?"
                " AND FUNCOD_FUN_ID = ?",
                {code, codeSet, function}, error);
}
