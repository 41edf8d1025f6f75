#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// An ODBC connect string taken apart: "ODBC;UID=Admin;PWD=...;DSN=ZT4700_EDIT_GALLERY" gives
// the data source name, the user and the password. Attributes are "key=value" separated by
// ";"; keys are compared without regard to case; a value in braces ("PWD={a;b}") may hold ";"
// and "}}" stands for one "}". A leading "ODBC" names the kind of connection and is skipped.
// The first of repeated keys counts, as the driver manager does.
class CConnectString {
public:
    // False with the reason when text is not a connect string; this is then empty.
    bool Parse(const std::string& text, std::string& error);

    // The value of a key, or nothing when the string does not name it.
    std::optional<std::string> Get(const std::string& key) const;
    // The data source name ("DSN"), empty when there is none.
    std::string GetDSN() const { return Get("DSN").value_or(std::string()); }

private:
    std::vector<std::pair<std::string, std::string>> m_attributes;
};
