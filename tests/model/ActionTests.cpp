/*
 * Tests the action classes and the ownership rules of CActionSet. The type setters accept only
 * their own ranges and leave the old value on refusal. Copies of IR code actions take the code
 * fields but not the action type or document. A set owns what it adds: removing an action and
 * destroying the set delete it. Overwriting an entry, nulling it, assigning one set to another and
 * removing in Detach mode leave the actions alive. CTrackedDelay counts destructor calls so each
 * of these cases can be seen.
 */
#include "ActionAlias.h"
#include "ActionBeep.h"
#include "ActionDelay.h"
#include "ActionIRCode.h"
#include "ActionSet.h"
#include "FolderDevice.h"

#include <gtest/gtest.h>

namespace {

// An action that reports its destruction, so tests can tell destroying from detaching.
class CTrackedDelay : public CActionDelay {
public:
    // The counter must outlive the action, which is why each test declares it before the set that
    // holds the actions.
    explicit CTrackedDelay(int* destroyed) : m_destroyed(destroyed) {}
    ~CTrackedDelay() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

} // namespace

TEST(Action, TypeSettersRefuseValuesOutsideTheirRange) {
    CActionIRCode code;
    // A new action has type -1 until its creator sets one.
    EXPECT_EQ(code.GetActionType(), -1); // whoever creates an action sets its type
    // 4 is refused, and the refused -1 below leaves the stored 0 in place.
    EXPECT_FALSE(code.SetActionType(4));
    EXPECT_TRUE(code.SetActionType(CAction::TypeIRCode));
    EXPECT_FALSE(code.SetActionType(-1));
    EXPECT_EQ(code.GetActionType(), 0);

    // IR code type 2 is accepted and 4 refused; duration type 1 is accepted and 2 refused, and
    // each refusal keeps the last accepted value.
    EXPECT_TRUE(code.SetIRCodeType(2));
    EXPECT_FALSE(code.SetIRCodeType(4));
    EXPECT_EQ(code.GetIRCodeType(), 2);
    EXPECT_FALSE(code.SetDurationType(2));
    EXPECT_TRUE(code.SetDurationType(1));
    EXPECT_EQ(code.GetDurationType(), 1);

    CActionAlias alias;
    EXPECT_TRUE(alias.SetAliasType(3));
    EXPECT_FALSE(alias.SetAliasType(-1));
    EXPECT_EQ(alias.GetAliasType(), 3);
}

TEST(Action, NegativeIRDurationIsStoredAsZero) {
    CActionIRCode code;
    code.SetDuraration(12);
    EXPECT_EQ(code.GetDuration(), 12);
    // A negative duration is clamped to zero instead of being refused.
    code.SetDuraration(-5);
    EXPECT_EQ(code.GetDuration(), 0);
}

TEST(Action, IRCodeCopyTakesTheCodeFieldsButNotTypeOrDocument) {
    CActionIRCode code;
    code.SetActionType(CAction::TypeIRCode);
    code.SetIRCodeType(CActionIRCode::IRSpecificDatabase);
    code.SetDuraration(3);
    code.SetDurationType(1);
    CCode bytes;
    bytes.AddCodeElement(0x42);
    code.SetCode(bytes);
    CExtendedData data;
    data.SetBrandId(CBrandID(77));
    code.SetExtendedData(data);
    code.SetFunctionID(CFunctionID(9));
    code.SetLabel("Power");

    // The copy reports type -1 and no document, like a fresh action, even though the source has
    // type TypeIRCode.
    CActionIRCode copy(code);
    EXPECT_EQ(copy.GetIRCodeType(), 3);
    EXPECT_EQ(copy.GetDuration(), 3);
    EXPECT_EQ(copy.GetDurationType(), 1);
    EXPECT_EQ(copy.GetCode(), bytes);
    EXPECT_EQ(copy.GetExtendedData().GetBrandId().GetBrandId(), 77);
    EXPECT_EQ(copy.GetFunctionID().GetFunctionId(), 9);
    EXPECT_EQ(copy.GetLabel(), "Power");
    EXPECT_EQ(copy.GetActionType(), -1);
    EXPECT_EQ(copy.GetDocument(), nullptr);
}

TEST(Action, BeepAssignmentCopiesItsThreeFields) {
    CActionBeep beep;
    beep.SetFrequency(440);
    // The integer duration reads back as the float 2.0.
    beep.SetDuration(2); // the integer form
    beep.SetVolume(0.5f);
    CActionBeep other;
    other.SetActionType(CAction::TypeBeep);
    // Assignment copies frequency, duration and volume but keeps the target's own action type.
    other = beep;
    EXPECT_EQ(other.GetFrequency(), 440);
    EXPECT_FLOAT_EQ(other.GetDuration(), 2.0f);
    EXPECT_FLOAT_EQ(other.GetVolume(), 0.5f);
    EXPECT_EQ(other.GetActionType(), CAction::TypeBeep);
    other.SetDuration(0.25f);
    EXPECT_FLOAT_EQ(other.GetDuration(), 0.25f);
}

TEST(Action, AliasTargetSettersIgnoreNull) {
    CFolderDevice device;
    CActionAlias alias;
    alias.SetFolderDevice(&device);
    // A null device is ignored, so the earlier device stays; the page and load key keep their
    // defaults of null and -1.
    alias.SetFolderDevice(nullptr);
    EXPECT_EQ(alias.GetFolderDevice(), &device);
    EXPECT_EQ(alias.GetFolderPage(), nullptr);
    EXPECT_EQ(alias.GetLoadKeyId(), -1);
}

TEST(ActionSet, AddingNullChangesNothing) {
    CActionSet set;
    // AddAction returns the new index, or -1 for null without adding anything.
    EXPECT_EQ(set.AddAction(nullptr), -1);
    EXPECT_EQ(set.GetNrOfActions(), 0);
    EXPECT_EQ(set.AddAction(new CActionDelay), 0);
    EXPECT_EQ(set.AddAction(new CActionDelay), 1);
    EXPECT_EQ(set.GetAction(2), nullptr);
    EXPECT_EQ(set.GetAction(-1), nullptr);
}

TEST(ActionSet, RemovingDestroysAndOutOfRangeRefuses) {
    int destroyed = 0;
    CActionSet set;
    set.AddAction(new CTrackedDelay(&destroyed));
    CAction* second = new CTrackedDelay(&destroyed);
    set.AddAction(second);

    // Out-of-range removals are refused and destroy nothing.
    EXPECT_FALSE(set.RemoveAction(2));
    EXPECT_FALSE(set.RemoveAction(-1));
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(set.RemoveAction(0));
    EXPECT_EQ(destroyed, 1);
    // Later entries shift down, so the second action is now at index 0.
    EXPECT_EQ(set.GetAction(0), second); // the gap closed
    set.RemoveAllActions();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(set.GetNrOfActions(), 0);
}

TEST(ActionSet, ReplacingAndClearingLeaveTheOldActionAlive) {
    int destroyed = 0;
    auto* first = new CTrackedDelay(&destroyed);
    auto* replacement = new CTrackedDelay(&destroyed);
    {
        CActionSet set;
        set.AddAction(first);
        // SetAction refuses null and indexes past the end, and a successful replacement does not
        // destroy the action it replaces; the test deletes both actions itself at the end.
        EXPECT_FALSE(set.SetAction(0, nullptr));
        EXPECT_FALSE(set.SetAction(1, replacement));
        EXPECT_TRUE(set.SetAction(0, replacement));
        EXPECT_EQ(destroyed, 0);

        EXPECT_FALSE(set.SetActionToNULL(1)); // refused, not written past the end
        EXPECT_FALSE(set.SetActionToNULL(-1));
        EXPECT_TRUE(set.SetActionToNULL(0));
        EXPECT_EQ(set.GetAction(0), nullptr);
        EXPECT_EQ(set.GetNrOfActions(), 1);
        // The entry had already been nulled, so removing it destroys nothing and the replaced
        // action is still alive.
        EXPECT_TRUE(set.RemoveAction(0)); // a null entry is removed without destroying
    }
    EXPECT_EQ(destroyed, 0);
    delete first;
    delete replacement;
    EXPECT_EQ(destroyed, 2);
}

TEST(ActionSet, AssignmentSharesTheActionsAndDetachingKeepsThem) {
    int destroyed = 0;
    CActionSet source;
    source.AddAction(new CTrackedDelay(&destroyed));
    source.AddAction(new CTrackedDelay(&destroyed));
    {
        CActionSet copy;
        // Assignment copies the pointers, so both sets refer to the same two actions; detaching
        // them from the copy keeps its destructor from destroying them while the source still
        // holds them.
        copy = source;
        ASSERT_EQ(copy.GetNrOfActions(), 2);
        EXPECT_EQ(copy.GetAction(0), source.GetAction(0));
        EXPECT_EQ(copy.GetAction(1), source.GetAction(1));
        copy.RemoveAllActions(RemoveMode::Detach);
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(source.GetNrOfActions(), 2);
}

TEST(ActionSet, DestructorDestroysEveryAction) {
    int destroyed = 0;
    {
        CActionSet set;
        // Destroying the set must delete all three actions it owns.
        for (int i = 0; i < 3; ++i)
            set.AddAction(new CTrackedDelay(&destroyed));
    }
    EXPECT_EQ(destroyed, 3);
}
