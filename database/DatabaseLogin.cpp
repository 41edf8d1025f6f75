/*
 * Builds the login for the data sources, starting from the user Admin and an empty password and
 * replacing each with its setting only where that setting exists; Defaults lists the same two
 * values for the install step.
 */
#include "DatabaseLogin.h"

std::vector<CRegistry::Default> CDatabaseLogin::Defaults() {
    return {{UserSetting, std::string(DefaultUser)}, {PasswordSetting, std::string()}};
}

CDatabaseLogin CDatabaseLogin::FromSettings(const CRegistry* settings) {
    CDatabaseLogin login{DefaultUser, {}};
    if (settings && settings->HasRegistryValue(UserSetting))
        login.user = settings->GetRegistryText(UserSetting);
    if (settings && settings->HasRegistryValue(PasswordSetting))
        login.password = settings->GetRegistryText(PasswordSetting);
    return login;
}
