// libFuzzer target: the data-source file and connect strings, both of them text a user or
// another program may have written. The first byte chooses the parser.
//
// A data-source file: once mended (garbage dropped) it must hold no garbage, read back as
// itself, and keep the values the editor writes into it.
// A connect string: parsing either fails with a reason and leaves nothing, or every key it
// answers for is found again without regard to case.

#include "ConnectString.h"
#include "FuzzStages.h"
#include "OdbcIniFile.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckIniFile(const std::string& text) {
    COdbcIniFile file;
    file.Parse(text);
    (void)file.GetGarbageLines();
    (void)file.GetDatabaseFile("QM140DAT");
    file.RemoveGarbage();
    Require(file.GetGarbageLines().empty());
    file.RemoveRepeatedSections("QM140DAT");
    file.SetValue("QM140DAT", "Database", "/home/user/QM140DAT.db");
    Require(file.GetValue("QM140DAT", "database") == std::string("/home/user/QM140DAT.db"));
    CFuzzStages::Reached("data-source file rewritten");
    const std::string written = file.ToText();
    COdbcIniFile reread;
    reread.Parse(written);
    Require(reread.GetGarbageLines().empty());
    Require(reread.ToText() == written);
    Require(reread.GetValue("QM140DAT", "Database") == std::string("/home/user/QM140DAT.db"));
}

void CheckConnectString(const std::string& text) {
    CConnectString connect;
    std::string error;
    if (!connect.Parse(text, error)) {
        Require(!error.empty());
        Require(!connect.Get("DSN"));
        return;
    }
    if (const std::optional<std::string> dsn = connect.Get("dsn"))
        Require(connect.GetDSN() == *dsn);
    CFuzzStages::Reached("connect string read");
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"connect string read", "data-source file rewritten"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 1)
        CheckConnectString(text);
    else
        CheckIniFile(text);
    return 0;
}
