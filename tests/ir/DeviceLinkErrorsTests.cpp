/*
 * Checks how CDeviceLinkErrors::Text turns a device-link error string into user text. A string
 * that starts with "Error " and carries a known four-digit code must give "Operation Failed." with
 * that code's explanation in parentheses. Every other string must give "Operation Failed." alone.
 */
#include "DeviceLinkErrors.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

// Lists each code that must get an explanation. Several codes share one message, so the lookup
// maps codes to messages and not one message per code.
TEST(DeviceLinkErrors, KnownCodesAddTheirExplanation) {
    const std::string connection = "Device not properly connected. Please check your connection.";
    const std::string communication = "Communication with the device failed. Please retry.";
    const std::string fileSystem = "Tessaro has detected a file system problem on your PC.";
    const std::pair<int, std::string> known[] = {
        {10, connection},
        {11, "Communication problem. Please restart the application."},
        {21, fileSystem},
        {24, fileSystem},
        {30, communication},
        {31, communication},
        {40, communication},
        {41, communication},
        {70, communication},
        {78, communication},
        {50, "The file to download is too big to fit into the device."},
        {61, "Clearing memory of the device failed. Please retry."},
        {101, "A device error occured."},
        {102, "IR code could not be learned. Please try again."},
        {103, "An unknown error occured."},
    };
    for (const auto& [code, message] : known) {
        // The code is padded to four digits: 10 becomes "Error 0010: something" and 101 becomes
        // "Error 0101: something". The text after the code must not stop the match.
        const std::string error =
            "Error " + std::string(code < 100 ? "00" : "0") + std::to_string(code) + ": something";
        EXPECT_EQ(CDeviceLinkErrors::Text(error), "Operation Failed. (" + message + ")") << error;
    }
    // A code with nothing after it must match as well.
    EXPECT_EQ(CDeviceLinkErrors::Text("Error 0050"),
              "Operation Failed. (The file to download is too big to fit into the device.)");
}

TEST(DeviceLinkErrors, OtherStringsGiveThePlainText) {
    // Covers empty input, a three-digit code, codes outside the table (0080, 0104, 0000), a
    // non-digit, a sign, and blanks in place of the zeros. Each of these must fall back to the
    // plain text.
    for (const char* error :
         {"", "Error", "Error 005", "Error 0080", "Error 0020", "Error 0025", "Error 0069",
          "Error 0079", "Error 0104", "Error 0000", "Error 00x0", "Error -050", "Error  50 "}) {
        EXPECT_EQ(CDeviceLinkErrors::Text(error), "Operation Failed.") << error;
    }
}

} // namespace
