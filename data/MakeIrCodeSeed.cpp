// Writes the rows of the shipped IR code database as an SQL script: only the entry the model's
// default identifiers name (device type 2, brand 3, code set 14), so that a new device finds
// its entry. Its codes are made by the project's own IR code generator (RC5, system 0), and its
// brand says so: "Sample (generated RC5)" is no maker's remote. Real codes come in with
// "tessaro-cli ir import" and Tools > Import IR Codes... beside it. The data-source set-up runs
// the script after the schema script on a new database.
//
// Internal keys differ from the published identifiers, so that a mix-up of the two kinds
// shows.
#include "IrCode.h"
#include "IrCodeGenerator.h"
#include "IrCodeRows.h"

#include <QFile>
#include <iostream>

namespace {

constexpr const char* DeviceName = "TV";
constexpr const char* BrandName = "Sample (generated RC5)";
constexpr const char* CodeSetName = "Sample RC5 system 0";
constexpr int RcSystem = 0;

// A function with its published id and the RC5 command a TV takes for it.
struct Function {
    const char* name;
    int published;
    int command;
};

constexpr Function Functions[] = {
    {"Power", 1, 12},      {"Mute", 2, 13},         {"Volume up", 3, 16}, {"Volume down", 4, 17},
    {"Channel up", 5, 32}, {"Channel down", 6, 33}, {"Digit 0", 10, 0},   {"Digit 1", 11, 1},
    {"Digit 2", 12, 2},    {"Digit 3", 13, 3},      {"Digit 4", 14, 4},   {"Digit 5", 15, 5},
    {"Digit 6", 16, 6},    {"Digit 7", 17, 7},      {"Digit 8", 18, 8},   {"Digit 9", 19, 9},
    {"Menu", 27, 46},      {"OK", 28, 87},          {"Up", 29, 80},       {"Down", 30, 81},
    {"Left", 31, 85},      {"Right", 32, 86},       {"Input", 33, 56},    {"Info", 34, 15},
    {"Back", 35, 34},
};

// Builds the rows; false when a generated code breaks the code rules.
bool BuildRows(CIrCodeRows& rows) {
    constexpr int Device = 1, Brand = 201, CodeSet = 501, DeviceBrand = 1001, CodeSetBrand = 2001;
    rows.devices.push_back({Device, 2, DeviceName});
    rows.brands.push_back({Brand, 3, BrandName});
    rows.codeSets.push_back({CodeSet, 14, CodeSetName});
    rows.deviceBrands.push_back({DeviceBrand, Device, Brand});
    rows.codeSetBrands.push_back({CodeSetBrand, DeviceBrand, CodeSet});
    int key = 101;
    for (const Function& function : Functions) {
        rows.functions.push_back({key, function.published, function.name});
        rows.functionCodeSets.push_back({CodeSetBrand, key});
        CIrCodeGenerator::Rc56Values values;
        values.system = RcSystem;
        values.command = function.command;
        std::string fault;
        const auto code = CIrCode::FromWords(
            CIrCodeGenerator::GenerateRc56(CIrCodeGenerator::Mode::Rc5, values).words, &fault);
        if (!code) {
            std::cerr << function.name << ": " << fault << "\n";
            return false;
        }
        rows.codes.push_back({CodeSet, key++, code->ToText()});
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tessaro-make-ir-seed OUTPUT.sql\n";
        return 2;
    }
    CIrCodeRows rows;
    if (!BuildRows(rows))
        return 1;
    const std::string script =
        "-- The shipped rows of the IR code database, written by tessaro-make-ir-seed.\n" +
        rows.ToSqlScript();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(script.data(), qint64(script.size())) != qint64(script.size())) {
        std::cerr << argv[1] << ": " << file.errorString().toStdString() << "\n";
        return 1;
    }
    return 0;
}
