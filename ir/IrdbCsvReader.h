#pragma once

#include <string>
#include <string_view>

class CIrFileCodes;

// Reads the comma-separated rows the public IR code collections keep one device in:
// "functionname,protocol,device,subdevice,function" (the header line may be there), each row
// a function name, a protocol and its three numbers; subdevice -1 means the protocol's own
// default. The protocols map to the encoders: NEC, NEC1, NEC2 (nec, or necx when the
// subdevice is not the device's inverse), NECx1, NECx2 (necx), RC5, RC5x, RC6, Sony12,
// Sony15, Sony20, JVC, Sharp, Samsung32, Panasonic; a row of any other protocol is refused
// naming it. The rows name no remote, so their codes take the remote name given.
class CIrdbCsvReader {
public:
    static bool Recognises(std::string_view text);
    static void Read(std::string_view text, const std::string& remote, CIrFileCodes& codes);
};
