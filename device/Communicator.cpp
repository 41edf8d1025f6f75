/*
 * Reads the remote's identity over the link: the boot text is searched for one of two OEM ids, and
 * the product text is cut down to a model name checked against a fixed list. Both queries clear
 * the last reason first and store the link's error only when the link gives no answer, so an
 * unknown id or model comes back empty with no reason.
 */
#include "Communicator.h"

#include "DeviceLink.h"
#include "TraceLog.h"

#include <array>

namespace {

// Every model name a remote of the family reports, in the order they are tried.
constexpr std::array<const char*, 9> ModelNames = {"QM140", "QM140.0", "QM210", "QM210.0", "QM820",
                                                   "QM410", "ZT4700",  "QM250", "QM480"};

// The model name starts at the sixth byte of the product text.
constexpr std::size_t ModelOffset = 5;
// The product text ends with two characters that are not part of the name.
constexpr std::size_t TrailerLength = 2;

} // namespace

CCommunicator::CCommunicator(CDeviceLink& link, CPrompt& prompt, CTraceLog* log, PortReader port)
    : m_link(link), m_prompt(prompt), m_log(log), m_port(std::move(port)) {}

void CCommunicator::Trace(const char* operation) const {
    if (m_log)
        m_log->Write(CTraceLog::Routine, operation);
}

std::string CCommunicator::WithReason(const std::string& text, const std::string& reason) {
    return reason.empty() ? text : text + " (" + reason + ")";
}

bool CCommunicator::IsOldFirmware(const std::string& reason) {
    return reason.find("Error 0080") != std::string::npos;
}

std::string CCommunicator::MissingPortText(const std::string& devicePath) {
    return "The serial port " + devicePath +
           " is missing.\nConnect the remote control there, or choose another port under "
           "Tools > Connection.";
}

bool CCommunicator::IsValidOEMID(const std::string& bootText, const std::string& id) {
    // Only the first "OEM " marker is looked at, and only id.size() bytes after it are compared,
    // so "OEM 45323x" still matches the id 45323.
    const std::size_t marker = bootText.find("OEM ");
    if (marker == std::string::npos)
        return false;
    // A boot text that ends early compares unequal.
    return bootText.compare(marker + 4, id.size(), id) == 0;
}

std::string CCommunicator::GetConnectedOEM() {
    Trace("CCommunicator::GetConnectedOEM");
    m_reason.clear();
    const int port = GetPort();
    if (port < 1)
        return {};
    // Boot and product queries report errors through different calls of the link:
    // Vorn_GetLastError here, Dvlink_GetLastError below.
    const std::string boot = m_link.Vorn_GetBootInformation(port);
    if (boot.empty()) {
        m_reason = m_link.Vorn_GetLastError();
        return {};
    }
    if (IsValidOEMID(boot, OemOther))
        return OemOther;
    if (IsValidOEMID(boot, OemVorn))
        return OemVorn;
    return {};
}

std::string CCommunicator::ModelFromProductText(const std::string& productText) {
    // A text of five leading bytes, "ZT4700" and two trailer characters has 13 bytes; substr(5, 6)
    // yields "ZT4700". Texts under 7 bytes return empty.
    if (productText.size() < ModelOffset + TrailerLength)
        return {};
    const std::string name =
        productText.substr(ModelOffset, productText.size() - ModelOffset - TrailerLength);
    for (const char* model : ModelNames) {
        if (name == model)
            return model;
    }
    return {};
}

std::string CCommunicator::GetConnectedPID() {
    Trace("CCommunicator::GetConnectedPID");
    m_reason.clear();
    const int port = GetPort();
    if (port < 1)
        return {};
    std::string product;
    if (m_link.Vorn_GetProductInformation(port, product))
        return ModelFromProductText(product);
    m_reason = m_link.Dvlink_GetLastError();
    return {};
}
