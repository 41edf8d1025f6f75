/*
 * Turns the device link's error string into user text. Code reads the four digits that follow the
 * first six characters, Message looks up the range that holds that code, and Text adds the message
 * to Failed.
 */
#include "DeviceLinkErrors.h"

namespace {

struct ErrorRange {
    int first;
    int last;
    const char* message;
};

// Ranges are inclusive and searched in order. A code between ranges, such as 12, or 42 through 49,
// has no message.
constexpr ErrorRange Table[] = {
    {10, 10, "Device not properly connected. Please check your connection."},
    {11, 11, "Communication problem. Please restart the application."},
    {21, 24, "Tessaro has detected a file system problem on your PC."},
    {30, 31, "Communication with the device failed. Please retry."},
    {40, 41, "Communication with the device failed. Please retry."},
    {50, 50, "The file to download is too big to fit into the device."},
    {61, 61, "Clearing memory of the device failed. Please retry."},
    {70, 78, "Communication with the device failed. Please retry."},
    {101, 101, "A device error occured."},
    {102, 102, "IR code could not be learned. Please try again."},
    {103, 103, "An unknown error occured."},
};

constexpr std::size_t CodeOffset = 6;
constexpr std::size_t CodeDigits = 4;

} // namespace

int CDeviceLinkErrors::Code(std::string_view libraryError) {
    // A string shorter than ten characters cannot hold the code.
    if (libraryError.size() < CodeOffset + CodeDigits)
        return -1;
    int code = 0;
    for (char c : libraryError.substr(CodeOffset, CodeDigits)) {
        if (c < '0' || c > '9')
            return -1;
        // For "Error 0050" the digits 0, 0, 5 and 0 give 50, which the table explains as a file
        // too big for the device.
        code = code * 10 + (c - '0');
    }
    return code;
}

const char* CDeviceLinkErrors::Message(int code) {
    for (const ErrorRange& range : Table)
        if (code >= range.first && code <= range.last)
            return range.message;
    // The -1 that Code returns lands here, since no range covers it.
    return nullptr;
}

std::string CDeviceLinkErrors::Text(std::string_view libraryError) {
    const char* message = Message(Code(libraryError));
    if (!message)
        return Failed;
    return std::string(Failed) + " (" + message + ")";
}
