#pragma once

#include <string>

// The kinds of long operation the progress dialog runs, with the dialog's title, its first
// progress text and how often it polls the worker.
class CProgressType {
public:
    enum Type {
        PROG_DOWNLOAD = 0,
        PROG_UPLOAD = 1,
        PROG_LOAD = 2,
        PROG_SAVE = 3,
        PROG_REVERT = 4,
        PROG_IMPORT = 5,
        PROG_SIMULATE = 6,
        // A gallery export file brought into the gallery; the job sets its own progress.
        PROG_GALLERY_IMPORT = 7,
        // IR code files brought into the IR code database; the job sets its own progress.
        PROG_IR_IMPORT = 8
    };

    struct Info {
        Type type;
        const char* name;
        const char* title;
        int timerPeriodMs;
    };

    // The entry of a type value; null for a value not in the table.
    static const Info* Find(int value);
    // A save that packs a ZCF file is "Saving configuration", one that only writes the
    // configuration document "Generating configuration".
    static std::string Title(Type type, bool savePacksFile = true);
    // The text shown first: the title, "Saving <file name>..." for a save, "Preparing for
    // simulation" for the emulator.
    static std::string FirstText(Type type, const std::string& fileName = {});
};
