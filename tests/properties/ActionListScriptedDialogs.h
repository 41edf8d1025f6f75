/*
 * Answers the action list page's dialogs from scripted queues, one queue per dialog kind. Each Run
 * method first records what its dialog was opened with and then takes the front of its queue. An
 * empty queue or a queued nullopt counts as Cancel and leaves the passed value as it was, while a
 * present answer is written into it and counts as OK. Opened sums the recorded openings of all
 * kinds.
 */
#pragma once

#include "ActionDialogs.h"
#include "ActionIRCode.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// The action list page's dialogs answered from a script: each dialog takes the next answer
// of its kind (nothing: Cancel) and notes what it was opened with.
class CActionListScriptedDialogs : public CActionDialogs {
public:
    struct IRAnswer {
        std::string name;
        // The bytes that become the code's elements on OK; a scripted answer that sets none uses
        // these two.
        std::vector<std::uint8_t> bytes{0x01, 0x02};
    };

    std::deque<std::optional<Beep>> beeps;
    std::deque<std::optional<double>> delays;
    std::deque<std::optional<JumpChoice>> jumps;
    std::deque<std::optional<LinkChoice>> links;
    std::deque<std::optional<IRAnswer>> irCodes;

    std::vector<Beep> shownBeeps;
    std::vector<double> shownDelays;
    std::vector<JumpRequest> jumpRequests;
    std::vector<LinkRequest> linkRequests;
    // The name and the IR code type each IR code dialog was preloaded with.
    std::vector<std::pair<std::string, int>> shownCodes;

    int Opened() const {
        return static_cast<int>(shownBeeps.size() + shownDelays.size() + jumpRequests.size() +
                                linkRequests.size() + shownCodes.size());
    }

    bool RunBeep(Beep& beep) override {
        shownBeeps.push_back(beep);
        return Answer(beeps, beep);
    }
    bool RunDelay(double& seconds) override {
        shownDelays.push_back(seconds);
        return Answer(delays, seconds);
    }
    bool RunJump(const JumpRequest& request, JumpChoice& choice) override {
        jumpRequests.push_back(request);
        return Answer(jumps, choice);
    }
    bool RunLink(const LinkRequest& request, LinkChoice& choice) override {
        linkRequests.push_back(request);
        return Answer(links, choice);
    }
    bool RunIRCode(CActionIRCode& action, std::string& name) override {
        // The name and type are recorded before answering, so a cancelled dialog still counts
        // toward Opened.
        shownCodes.emplace_back(name, action.GetIRCodeType());
        IRAnswer answer;
        if (!Answer(irCodes, answer))
            return false;
        // On OK the action becomes a basic IR code built from the answer's bytes, and the caller's
        // name is replaced.
        action.SetActionType(CAction::TypeIRCode);
        action.SetIRCodeType(CActionIRCode::IRBasic);
        CCode code;
        for (std::uint8_t byte : answer.bytes)
            code.AddCodeElement(byte);
        action.SetCode(code);
        name = answer.name;
        return true;
    }

private:
    // Consumes one entry per call, so answers line up with the dialogs in the order they open;
    // value is written only when the entry holds a value.
    template <typename T> static bool Answer(std::deque<std::optional<T>>& script, T& value) {
        if (script.empty())
            return false;
        std::optional<T> next = script.front();
        script.pop_front();
        if (!next)
            return false;
        value = *next;
        return true;
    }
};
