#pragma once

#include <optional>
#include <string>
#include <vector>

class CAction;
class CActionSet;

// One line of an action list: its text, its icon in the strip of seven and the index of its
// action in the owner's list.
struct CActionLine {
    std::string text;
    int icon = 0;
    int index = -1;

    bool operator==(const CActionLine& other) const = default;
};

// How action lists show their actions (the action list page and the hard keys page).
class CActionLines {
public:
    // The icons of the strip, in order.
    enum Icon {
        IconBeep = 0,
        IconDelay = 1,
        IconIRDatabase = 2, // IR code type 0
        IconIRBasic = 3,    // type 2: bytes, learned or entered
        IconIRSpecific = 4, // type 3: database code bound to a device
        IconJump = 5,
        IconLink = 6,
        NrOfIcons = 7
    };

    // An unnamed code of bytes is listed under this name; the code keeps its empty name.
    static constexpr const char* LearnedName = "Learned IR Code";

    // The lines of every action the list can show; a missing action, an IR code of another
    // type or an alias whose targets are missing gives no line.
    static std::vector<CActionLine> Of(const CActionSet& actions);
    static std::optional<CActionLine> LineOf(const CAction* action, int index);
};
