/*
 * Holds the process-wide program name in a function-local static that starts as Default and is
 * replaced by Set.
 */
#include "ProgramName.h"

namespace {

std::string& Name() {
    static std::string name = CProgramName::Default;
    return name;
}

} // namespace

const std::string& CProgramName::Get() {
    return Name();
}

void CProgramName::Set(std::string name) {
    Name() = std::move(name);
}
