/*
 * Tests the virtual remote's request handling without a line, the remote command checker, the
 * emulator's command-line parser, and the emulator program run as a process of its own.
 * VirtualRemoteLogic hands frames straight to Handle with a rising sequence number and builds
 * download-start and chunk payloads, so a test can compare the stored binary with the file sent.
 * The table tests run each case against the same object and check only the last reply. The program
 * test reads the terminal path the program prints first, talks to it through a serial link, then
 * stops it and checks its exit code, link and log.
 */
#include "Crc32Mpeg2.h"
#include "DeviceLinkErrors.h"
#include "LinkProtocol.h"
#include "RemoteCommandCheck.h"
#include "VirtualRemoteFixture.h"

#include <QFileInfo>
#include <QProcess>

namespace {

using namespace linktest;

using P = CLinkProtocol;
using Bytes = std::vector<std::uint8_t>;

// The remote without a line: requests go straight to Handle.
class VirtualRemoteLogic : public testing::Test {
protected:
    // Default options and no logger.
    VirtualRemoteLogic() : remote(CVirtualRemote::Options{}, nullptr) {}

    CLinkFrame Ask(std::uint8_t type, const Bytes& payload = {}) {
        // Each request takes the next sequence number; the 8-bit counter wraps after 255.
        return remote.Handle(CLinkFrame{type, ++sequence, payload});
    }
    static int ErrorCode(const CLinkFrame& reply) {
        // Zero for any reply that is not an error, otherwise the code parsed from the error text.
        return reply.type == P::Error ? CDeviceLinkErrors::Code(P::Text(reply.payload)) : 0;
    }
    static Bytes Start(const Bytes& file) {
        // Size, then the CRC-32/MPEG-2 of the whole file, each written by PutU32.
        Bytes payload;
        P::PutU32(payload, std::uint32_t(file.size()));
        P::PutU32(payload, CCrc32Mpeg2::Compute(file.data(), file.size()));
        return payload;
    }
    static Bytes Chunk(const Bytes& file, std::size_t offset, std::size_t size) {
        // The offset, then bytes offset to offset+size of the file; the caller keeps offset+size
        // within the file.
        Bytes payload;
        P::PutU32(payload, std::uint32_t(offset));
        payload.insert(payload.end(), file.begin() + std::ptrdiff_t(offset),
                       file.begin() + std::ptrdiff_t(offset + size));
        return payload;
    }

    CVirtualRemote remote;
    std::uint8_t sequence = 0;
};

TEST_F(VirtualRemoteLogic, ARetransmittedChunkIsTakenOnce) {
    const Bytes file = MakeDeviceBinary(6000);
    EXPECT_EQ(Ask(P::Open, {P::Version, 0, 0, 0, 0}).type, P::Ok);
    EXPECT_EQ(Ask(P::DownloadStart, Start(file)).type, P::Ok);
    // Built once, so both sends carry one sequence number and the remote sees the second as a
    // repeat.
    const CLinkFrame chunk{P::DownloadChunk, ++sequence, Chunk(file, 0, 4096)};
    EXPECT_EQ(remote.Handle(chunk).type, P::Ok);
    // The reply was lost; the same request again gets the same reply, and no bytes twice.
    EXPECT_EQ(remote.Handle(chunk).type, P::Ok);
    // The rest of the 6000 bytes: 1904 from offset 4096.
    EXPECT_EQ(Ask(P::DownloadChunk, Chunk(file, 4096, file.size() - 4096)).type, P::Ok);
    EXPECT_EQ(Ask(P::DownloadEnd).type, P::Ok);
    ASSERT_TRUE(remote.GetStore().Get());
    EXPECT_EQ(*remote.GetStore().Get(), file);
}

TEST_F(VirtualRemoteLogic, AChunkSentAgainShorterReplacesWhatFollowedItsOffset) {
    const Bytes file = MakeDeviceBinary(9000);
    EXPECT_EQ(Ask(P::Open, {P::Version, 0, 0, 0, 0}).type, P::Ok);
    EXPECT_EQ(Ask(P::DownloadStart, Start(file)).type, P::Ok);
    EXPECT_EQ(Ask(P::DownloadChunk, Chunk(file, 0, 1024)).type, P::Ok);
    // This chunk covers 1024 to 5120; the shorter resend covers 1024 to 3072, and the next chunk
    // starts at 3072.
    EXPECT_EQ(Ask(P::DownloadChunk, Chunk(file, 1024, 4096)).type, P::Ok);
    // Its reply was lost: the editor sends it again, cut to half, as a request of its own.
    EXPECT_EQ(Ask(P::DownloadChunk, Chunk(file, 1024, 2048)).type, P::Ok);
    // 9000 - 3072 = 5928 bytes, so the stored file matches only if the bytes 3072 to 5120 of the
    // longer chunk were dropped.
    EXPECT_EQ(Ask(P::DownloadChunk, Chunk(file, 3072, file.size() - 3072)).type, P::Ok);
    EXPECT_EQ(Ask(P::DownloadEnd).type, P::Ok);
    ASSERT_TRUE(remote.GetStore().Get());
    EXPECT_EQ(*remote.GetStore().Get(), file);
}

TEST_F(VirtualRemoteLogic, OpenStartsAFreshSession) {
    // The old session's last sequence is used again by the new one and must be carried out.
    EXPECT_EQ(ErrorCode(Ask(P::DownloadChunk, Bytes(8))), P::NoTransfer);
    // Reset so that Open uses sequence 1 again, the number the refused chunk used.
    sequence = 0;
    EXPECT_EQ(Ask(P::Open, {P::Version, 0, 0, 0, 0}).type, P::Ok);
    // Battery reuses sequence 1 as well; with default options the reply is the single byte 80, not
    // a repeat of Open's reply.
    sequence = 0;
    EXPECT_EQ(Ask(P::Battery).payload, Bytes{80});
}

TEST_F(VirtualRemoteLogic, TransferRefusals) {
    const Bytes file = MakeDeviceBinary(9000);
    struct Case {
        const char* name;
        std::vector<CLinkFrame> requests; // sequence numbers are set when sent
        int code;
    };
    // Cases run in order on one remote with a continuing sequence, so each one also runs after the
    // state the cases above it left.
    const std::vector<Case> cases = {
        {"chunk out of order",
         {{P::DownloadStart, 0, Start(file)}, {P::DownloadChunk, 0, Chunk(file, 100, 100)}},
         P::OutOfOrder},
        {"end without start", {{P::DownloadEnd, 0, {}}}, P::NoTransfer},
        {"end too early",
         {{P::DownloadStart, 0, Start(file)},
          {P::DownloadChunk, 0, Chunk(file, 0, 4096)},
          {P::DownloadEnd, 0, {}}},
         P::TransferDamaged},
        {"start malformed", {{P::DownloadStart, 0, Bytes(3)}}, P::BadRequest},
        {"aborted",
         {{P::DownloadStart, 0, Start(file)}, {P::Abort, 0, {}}, {P::DownloadEnd, 0, {}}},
         P::NoTransfer},
        {"upload chunk beyond the end",
         {{P::UploadChunk, 0, Bytes{0, 0, 1, 0, 0, 16}}},
         P::BadRequest},
        {"unknown request", {{0x7F, 0, {}}}, P::UnknownRequest},
    };
    // Only the last reply of a case is checked, both its code and that it echoes the last
    // request's sequence.
    for (const Case& c : cases) {
        CLinkFrame reply;
        for (CLinkFrame request : c.requests) {
            request.sequence = ++sequence;
            reply = remote.Handle(request);
        }
        EXPECT_EQ(ErrorCode(reply), c.code) << c.name;
        EXPECT_EQ(reply.sequence, sequence) << c.name;
    }
    // No case completes a transfer, so nothing is stored.
    EXPECT_FALSE(remote.GetStore().Get());
}

TEST(RemoteCommandCheck, TimeAndDateFormats) {
    // Cases mark the edges: hours up to 23, minutes below 60, two-digit fields, no trailing space,
    // days and months from 01, years from 2000; an empty or bare command is refused.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"STIM 00:00:00", true},
        {"STIM 23:59:59", true},
        {"STIM 24:00:00", false},
        {"STIM 12:60:00", false},
        {"STIM 1:02:03", false},
        {"STIM 12:30:00 ", false},
        {"SDAT 01 01 2000", true},
        {"SDAT 31 12 2099", true},
        {"SDAT 00 01 2024", false},
        {"SDAT 01 13 2024", false},
        {"SDAT 01 01 1999", false},
        {"SDAT 1 1 2024", false},
        {"STIM", false},
        {"XXXX 12:00:00", false},
        {"", false},
    };
    for (const auto& [command, taken] : cases)
        EXPECT_EQ(CRemoteCommandCheck::Check(command).empty(), taken) << command;
}

TEST(EmulatorCommandLine, SwitchesAndRefusals) {
    CEmulatorCommandLine line;
    ASSERT_TRUE(line.Parse({"--serve",
                            "--model",
                            "QM410",
                            "--oem",
                            "35243",
                            "--battery",
                            "0",
                            "--old-firmware",
                            "--drop-every",
                            "7",
                            "--corrupt-every",
                            "9",
                            "--disconnect-after",
                            "100",
                            "--baud",
                            "9600",
                            "--state",
                            "/s",
                            "--link",
                            "/l"}))
        << line.GetError();
    EXPECT_TRUE(line.serve);
    EXPECT_EQ(line.remote.model, "QM410");
    EXPECT_EQ(line.remote.oem, "35243");
    EXPECT_EQ(line.remote.battery, 0);
    EXPECT_TRUE(line.remote.oldFirmware);
    // These fields are unsigned, hence the u suffix.
    EXPECT_EQ(line.server.line.dropEvery, 7u);
    EXPECT_EQ(line.server.line.corruptEvery, 9u);
    EXPECT_EQ(line.server.line.disconnectAfter, 100u);
    EXPECT_EQ(line.server.line.baud, 9600);
    EXPECT_EQ(line.remote.stateFolder, "/s");
    EXPECT_EQ(line.link, "/l");

    // Each list goes to a new parser, so one refusal cannot carry into the next.
    const std::vector<std::vector<std::string>> refused = {
        {"--battery", "-1"},       {"--battery", "x"}, {"--drop-every", "0"}, {"--baud"},
        {"--learn-code", "12 34"}, {"--frobnicate"},   {"--memory", "10k"},
    };
    for (const auto& arguments : refused) {
        CEmulatorCommandLine bad;
        // The first argument names the case in a failure message.
        EXPECT_FALSE(bad.Parse(arguments)) << arguments[0];
        EXPECT_FALSE(bad.GetError().empty());
    }
}

// The program itself: it prints the terminal's path, links it, and answers over it.
TEST(EmulatorProgram, ServesOnAPseudoTerminal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString link = dir.filePath("remote-tty");
    QProcess program;
    // The program path comes from TESSARO_EMULATOR_PROGRAM; the link and log are placed in the
    // test's temporary folder.
    program.start(TESSARO_EMULATOR_PROGRAM,
                  {"--serve", "--link", link, "--oem", "45323", "--log", dir.filePath("log")});
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(program.waitForReadyRead(5000));
    // The first line the program writes is its terminal's path.
    const QString slave = QString::fromLocal8Bit(program.readLine()).trimmed();
    EXPECT_TRUE(slave.startsWith("/dev/pts/")) << slave.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), slave);

    CSerialDeviceLink::Options options;
    options.line.replyTimeoutMs = 300;
    options.line.lineBaud = 0;
    // The resolver gives the symbolic link for every port, so the link opens the terminal through
    // it.
    CSerialDeviceLink remote([&](int) { return link.toStdString(); }, options);
    // The boot information carries the OEM passed on the command line.
    EXPECT_NE(remote.Vorn_GetBootInformation(1).find("OEM 45323"), std::string::npos);
    std::string answer;
    EXPECT_TRUE(remote.Vorn_SendCommand("STIM 08:15:00", answer, 1));

    // After the request to terminate, the program must exit with code 0, have removed its link and
    // have written to the log.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(link));
    EXPECT_NE(ReadFile(dir.filePath("log").toStdString()).size(), 0u);
}

} // namespace
