/*
 * Tests that CEmulatorLink sends IR codes through a virtual remote process that serves a tty path
 * in a temporary folder. Send returns an empty string on success and a reason otherwise; Code
 * builds the actions sent.
 */
#include "ActionIRCode.h"
#include "CliSession.h"
#include "EmulatorLink.h"
#include "RisLibrary.h"
#include "TemporaryConfigHome.h"
#include "VirtualRemoteProcess.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// An empty text gives a database-type code with no bytes. Any other text is converted to SIF bytes
// by RIS_IR2SIF and stored as a basic code.
CActionIRCode Code(const std::string& text) {
    CActionIRCode code;
    code.SetActionType(CAction::TypeIRCode);
    code.SetIRCodeType(text.empty() ? CActionIRCode::IRDatabase : CActionIRCode::IRBasic);
    std::vector<std::uint8_t> sif;
    if (!text.empty()) {
        EXPECT_TRUE(RIS_IR2SIF(text, sif));
    }
    CCode bytes;
    for (std::uint8_t byte : sif)
        bytes.AddCodeElement(byte);
    code.SetCode(bytes);
    return code;
}

// The emulator sends IR codes through a connected remote; what it cannot send it says why.
TEST(EmulatorLinkTest, SendsThroughTheRemoteOnThePortAndSaysWhyNot) {
    CTemporaryConfigHome::Use();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CVirtualRemoteProcess remote(TESSARO_EMULATOR_PROGRAM);
    const QString tty = folder.filePath("remote-tty");
    ASSERT_TRUE(remote.Start(tty, folder.filePath("state"))) << remote.Output().toStdString();
    std::ostringstream err;
    CCliSession session(err);
    const CActionIRCode raw = Code("5000 0000 0000 0001 0005 000c");

    CEmulatorLink link(session, tty.toStdString());
    EXPECT_EQ(link.Send(raw), "");
    // A database code carries no bytes here, and the link refuses it with this reason.
    EXPECT_EQ(link.Send(Code("")), "a code of the IR code database");
    // A link to a path where no remote listens still constructs; only Send reports the failure.
    CEmulatorLink nowhere(session, folder.filePath("no-such-tty").toStdString());
    EXPECT_NE(nowhere.Send(raw).find("Operation Failed."), std::string::npos);
}

} // namespace
