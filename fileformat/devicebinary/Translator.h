#pragma once

#include <string>

class CTraceLog;

// The translation between the configuration document and the remote's device binary.
class CTranslator {
public:
    enum Direction { BinaryToDocument = 0, DocumentToBinary = 1 };

    // Translates the file at source into destination: a configuration document (its pictures
    // beside it) into a device binary, or a device binary into a configuration document with
    // its Bitmaps folder. The paths are used as given: a user's "Living-Room.cf" is never
    // the "living-room.cf" beside it. True when the destination was written; otherwise
    // GetLastError says why and the destination is as it was.
    static bool Translate(const std::string& source, const std::string& destination, int direction,
                          CTraceLog* log = nullptr);
    // Translate between files of the work folders, whose names are matched without regard to
    // case on the way to both files ("DATA/ZazadaZudi.xml" is "data/zazadazudi.xml").
    static bool TranslateInWorkFolder(const std::string& source, const std::string& destination,
                                      int direction, CTraceLog* log = nullptr);
    // Why the last translation of the calling thread failed; empty after a success.
    static const std::string& GetLastError();
};

// The translation as the editor calls it between its work folders: source path, destination
// path, direction (1: configuration document to device binary, 0: back), and a reserved 0.
// Names are matched without regard to case. True when the destination was written.
bool ZT4700_Translate(std::string source, std::string destination, int direction, int reserved);
