#pragma once

#include "Registry.h"

#include <string>
#include <vector>

// The user and password the data sources are opened with when a connect string names none.
// They come from the settings "Database User" and "Database Password"; the install step sets
// the user "Admin" and an empty password, which is what the embedded database files take. A
// shared server's password is set there by the user; it is never written in code, in the
// data-source file or in the trace log.
struct CDatabaseLogin {
    static constexpr const char* UserSetting = "Database User";
    static constexpr const char* PasswordSetting = "Database Password";
    static constexpr const char* DefaultUser = "Admin";

    std::string user;
    std::string password;

    // The defaults of the install step.
    static std::vector<CRegistry::Default> Defaults();
    // The stored user and password; the defaults where a value is missing or settings is null.
    static CDatabaseLogin FromSettings(const CRegistry* settings);
};
