#include "DeviceLinkErrors.h"
#include "IrCode.h"
#include "SharedLinePort.h"
#include "SifCodec.h"
#include "VirtualRemoteFixture.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>

namespace {

using namespace linktest;

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::string Code(const std::string& error) {
    return error.size() >= 10 ? error.substr(6, 4) : "";
}

using SerialLink = RemoteOnPty;

TEST_F(SerialLink, IdentifiesTheRemote) {
    StartRemote({"--oem", "45323", "--battery", "7"});
    auto link = MakeLink();
    const std::string boot = link->Vorn_GetBootInformation(Port);
    EXPECT_NE(boot.find("OEM 45323"), std::string::npos) << boot;
    std::string product;
    ASSERT_TRUE(link->Vorn_GetProductInformation(Port, product));
    // The editor takes the model name from the sixth byte and drops the last two.
    ASSERT_GE(product.size(), 7u);
    EXPECT_EQ(product.substr(5, product.size() - 7), "ZT4700");
    EXPECT_EQ(link->Dvlink_GetBatteryLevel(Port), 7);
}

TEST_F(SerialLink, AnotherModelAndALowBattery) {
    StartRemote({"--model", "QM250", "--battery", "0"});
    auto link = MakeLink();
    std::string product;
    ASSERT_TRUE(link->Vorn_GetProductInformation(Port, product));
    EXPECT_EQ(product.substr(5, product.size() - 7), "QM250");
    EXPECT_EQ(link->Dvlink_GetBatteryLevel(Port), 0);
}

// A flat battery answers 0 without an error, a remote that does not answer 0 with one; an
// error is the last operation's of its group, never one an earlier operation left.
TEST_F(SerialLink, AFlatBatteryIsNoErrorAndNoErrorOutlivesItsOperation) {
    StartRemote({"--battery", "0"});
    auto link = MakeLink();
    EXPECT_EQ(link->Dvlink_GetBatteryLevel(2), 0);
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Dvlink_GetLastError()), 10);
    EXPECT_EQ(link->Vorn_GetBootInformation(2), "");
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Vorn_GetLastError()), 10);

    EXPECT_EQ(link->Dvlink_GetBatteryLevel(Port), 0);
    EXPECT_EQ(link->Dvlink_GetLastError(), "");
    EXPECT_NE(link->Vorn_GetBootInformation(Port), "");
    EXPECT_EQ(link->Vorn_GetLastError(), "");
}

TEST_F(SerialLink, OldFirmwareFailsProductInformationWithError0080) {
    StartRemote({"--old-firmware"});
    auto link = MakeLink();
    EXPECT_FALSE(link->Vorn_GetBootInformation(Port).empty());
    std::string product;
    EXPECT_FALSE(link->Vorn_GetProductInformation(Port, product));
    const std::string error = link->Dvlink_GetLastError();
    EXPECT_NE(error.find("Error 0080"), std::string::npos) << error;
    EXPECT_EQ(CDeviceLinkErrors::Code(error), 80);
}

TEST_F(SerialLink, NoRemoteMeansEmptyAnswersAndAnError) {
    // Port 2 has no device; the other path exists nowhere.
    m_device = Path("no-such-tty");
    auto link = MakeLink();
    EXPECT_EQ(link->Vorn_GetBootInformation(2), "");
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Vorn_GetLastError()), 10);
    EXPECT_EQ(link->Dvlink_GetBatteryLevel(Port), 0);
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Dvlink_GetLastError()), 10);
}

TEST_F(SerialLink, DownloadThenUploadGivesTheSameBytes) {
    StartRemote();
    auto link = MakeLink();
    // Not a whole number of chunks, so the last one is short.
    const auto binary = MakeDeviceBinary(50000);
    ASSERT_NE(binary.size() % 4096, 0u);
    ASSERT_TRUE(WriteFile(Path("out.bin"), binary));
    ASSERT_TRUE(link->Dvlink_DownloadCF(Path("out.bin"), Port)) << link->Dvlink_GetLastError();
    EXPECT_EQ(link->Dvlink_GetProgress(), 100);
    // Payload over bytes on the line, both ways.
    EXPECT_GT(double(binary.size()) / double(link->GetLastLineBytes()), 0.95);
    EXPECT_EQ(ReadFile(Path("state/configuration.bin")), binary);

    ASSERT_TRUE(link->Dvlink_UploadCF(Path("back.bin"), Port)) << link->Dvlink_GetLastError();
    EXPECT_EQ(ReadFile(Path("back.bin")), binary);
    EXPECT_EQ(link->Dvlink_GetProgress(), 100);
}

TEST_F(SerialLink, UploadWithNothingStoredFails) {
    StartRemote();
    auto link = MakeLink();
    EXPECT_FALSE(link->Dvlink_UploadCF(Path("back.bin"), Port));
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Dvlink_GetLastError()), 75);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("back.bin"))));
}

// Faults on the line that retransmission must get through: every Nth byte, both ways.
struct LineFault {
    const char* name;
    const char* option;
    const char* every;
};

class SerialLinkFaults : public RemoteOnPty, public testing::WithParamInterface<LineFault> {};

TEST_P(SerialLinkFaults, TransferSucceedsByRetransmission) {
    // About one frame in four is hit, each at most once.
    StartRemote({GetParam().option, GetParam().every});
    auto link = MakeLink(100, 6);
    const auto binary = MakeDeviceBinary(40000, 3);
    ASSERT_TRUE(WriteFile(Path("out.bin"), binary));
    ASSERT_TRUE(link->Dvlink_DownloadCF(Path("out.bin"), Port)) << link->Dvlink_GetLastError();
    const std::uint64_t downloaded = link->GetLastLineBytes();
    ASSERT_TRUE(link->Dvlink_UploadCF(Path("back.bin"), Port)) << link->Dvlink_GetLastError();
    const std::uint64_t uploaded = link->GetLastLineBytes();
    EXPECT_EQ(ReadFile(Path("back.bin")), binary);
    EXPECT_EQ(ReadFile(Path("state/configuration.bin")), binary);
    // Frames were sent again: more bytes went over the line than a clean transfer needs.
    const double clean = double(binary.size()) * 4122 / 4096;
    EXPECT_GT(double(downloaded), clean + 4000);
    EXPECT_GT(double(uploaded), clean + 4000);
}

INSTANTIATE_TEST_SUITE_P(LineFaults, SerialLinkFaults,
                         testing::Values(LineFault{"drop", "--drop-every", "15013"},
                                         LineFault{"corrupt", "--corrupt-every", "14983"}),
                         [](const testing::TestParamInfo<LineFault>& info) {
                             return std::string(info.param.name);
                         });

// Lossy lines on which the transfers must still complete, with the link's real reply timeout
// (a lost byte must cost a short wait, not a timeout each): a line losing one byte in 5,000
// carries a large configuration both ways; one losing one in 500 still takes the factory
// configuration, which is larger than the distance between two losses.
struct LossyLine {
    const char* name;
    const char* dropEvery;
    std::size_t size; // 0: the factory configuration
    bool upload;
};

class SerialLinkLossy : public RemoteOnPty, public testing::WithParamInterface<LossyLine> {};

TEST_P(SerialLinkLossy, TransferCompletes) {
    const LossyLine& lossy = GetParam();
    StartRemote({"--drop-every", lossy.dropEvery});
    auto link = MakeLink(1000, 4);
    const std::vector<std::uint8_t> binary =
        lossy.size ? MakeDeviceBinary(lossy.size, 9)
                   : ReadFile(QCoreApplication::applicationDirPath().toStdString() +
                              "/ZT4700/default.bin");
    ASSERT_GT(binary.size(), std::size_t(std::atoi(lossy.dropEvery)));
    ASSERT_TRUE(WriteFile(Path("out.bin"), binary));
    ASSERT_TRUE(link->Dvlink_DownloadCF(Path("out.bin"), Port)) << link->Dvlink_GetLastError();
    EXPECT_EQ(ReadFile(Path("state/configuration.bin")), binary);
    if (!lossy.upload)
        return;
    ASSERT_TRUE(link->Dvlink_UploadCF(Path("back.bin"), Port)) << link->Dvlink_GetLastError();
    EXPECT_EQ(ReadFile(Path("back.bin")), binary);
}

INSTANTIATE_TEST_SUITE_P(LossyLines, SerialLinkLossy,
                         testing::Values(LossyLine{"one_in_5000", "5000", 150000, true},
                                         LossyLine{"one_in_500_factory", "500", 0, false}),
                         [](const testing::TestParamInfo<LossyLine>& info) {
                             return std::string(info.param.name);
                         });

// Another program reading the same line takes some replies before the link reads them. The
// link's read then finds nothing, which is no broken line: the transfer goes on by
// retransmission and both ways carry the whole configuration.
TEST_F(SerialLink, ASecondReaderOnTheLineIsNoBrokenLine) {
    StartRemote();
    CSharedLinePort::Line line;
    line.every = 4;
    line.thefts = 3;
    auto link = MakeLink(150, 4, [&line] { return std::make_unique<CSharedLinePort>(line); });
    const auto binary = MakeDeviceBinary(40000, 5);
    ASSERT_TRUE(WriteFile(Path("out.bin"), binary));
    ASSERT_TRUE(link->Dvlink_DownloadCF(Path("out.bin"), Port)) << link->Dvlink_GetLastError();
    // The fault really happened: the port's read found the line empty and said so.
    ASSERT_EQ(int(line.errors.size()), line.thefts);
    for (QSerialPort::SerialPortError error : line.errors)
        EXPECT_NE(error, QSerialPort::NoError);
    EXPECT_EQ(ReadFile(Path("state/configuration.bin")), binary);

    line.errors.clear();
    ASSERT_TRUE(link->Dvlink_UploadCF(Path("back.bin"), Port)) << link->Dvlink_GetLastError();
    EXPECT_EQ(int(line.errors.size()), line.thefts);
    EXPECT_EQ(ReadFile(Path("back.bin")), binary);
}

// A remote that hangs up mid-transfer (a pulled cable, a killed virtual remote) is a broken
// line, reported as such at once: not a silence waited out through the reply timeouts, which
// here would take seconds.
TEST_F(SerialLink, AHangUpMidTransferIsReportedAtOnceAndKeepsTheOldConfiguration) {
    const auto old = MakeDeviceBinary(5000, 1);
    QDir().mkpath(QString::fromStdString(Path("state")));
    ASSERT_TRUE(WriteFile(Path("state/configuration.bin"), old));
    StartRemote({"--disconnect-after", "20000"});
    auto link = MakeLink(1000, 4);
    ASSERT_TRUE(WriteFile(Path("out.bin"), MakeDeviceBinary(60000, 2)));
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(link->Dvlink_DownloadCF(Path("out.bin"), Port));
    EXPECT_LT(MillisecondsSince(start), 1000);
    const std::string error = link->Dvlink_GetLastError();
    EXPECT_EQ(Code(error), "0031") << error;
    EXPECT_LT(link->Dvlink_GetProgress(), 100);
    StopRemote();
    EXPECT_EQ(ReadFile(Path("state/configuration.bin")), old);
}

// Downloads the remote refuses, with the code of its error text, and keeps what it had.
struct Refusal {
    const char* name;
    std::vector<std::string> switches;
    void (*spoil)(std::vector<std::uint8_t>& binary);
    int code;
};

class SerialLinkRefusals : public RemoteOnPty, public testing::WithParamInterface<Refusal> {};

TEST_P(SerialLinkRefusals, RemoteRefusesAndKeepsItsConfiguration) {
    const Refusal& refusal = GetParam();
    const auto old = MakeDeviceBinary(3000, 1);
    QDir().mkpath(QString::fromStdString(Path("state")));
    ASSERT_TRUE(WriteFile(Path("state/configuration.bin"), old));
    StartRemote(refusal.switches);
    auto link = MakeLink();
    auto binary = MakeDeviceBinary(20000, 2);
    refusal.spoil(binary);
    ASSERT_TRUE(WriteFile(Path("out.bin"), binary));
    EXPECT_FALSE(link->Dvlink_DownloadCF(Path("out.bin"), Port));
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Dvlink_GetLastError()), refusal.code)
        << link->Dvlink_GetLastError();
    EXPECT_EQ(ReadFile(Path("state/configuration.bin")), old);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SerialLinkRefusals,
    testing::Values(
        Refusal{"bad_crc", {}, [](std::vector<std::uint8_t>& b) { b[b.size() / 2] ^= 0x01; }, 71},
        Refusal{"not_a_binary", {}, [](std::vector<std::uint8_t>& b) { b[0] = 'X'; }, 72},
        Refusal{
            "cut_short", {}, [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 100); }, 72},
        Refusal{"too_big", {"--memory", "10000"}, [](std::vector<std::uint8_t>&) {}, 50}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(SerialLink, CancelEndsADownloadAtOnce) {
    // A slow line: the download would take seconds.
    StartRemote({"--baud", "115200"});
    auto link = MakeLink(1000, 4);
    ASSERT_TRUE(WriteFile(Path("out.bin"), MakeDeviceBinary(200000, 4)));
    std::atomic<bool> result{true};
    // A Qt thread, as the jobs have: the serial port needs its event dispatcher.
    const std::unique_ptr<QThread> worker(
        QThread::create([&] { result = link->Dvlink_DownloadCF(Path("out.bin"), Port); }));
    worker->start();
    while (link->Dvlink_GetProgress() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(link->Vorn_GetJobName(), "Downloading configuration");
    const Clock::time_point start = Clock::now();
    link->Cancel();
    worker->wait();
    EXPECT_LT(MillisecondsSince(start), 500);
    EXPECT_FALSE(result.load());
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Dvlink_GetLastError()), 90);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("state/configuration.bin"))));
    // The line is usable at once for the next operation.
    EXPECT_FALSE(link->Vorn_GetBootInformation(Port).empty());
}

TEST_F(SerialLink, CommandsLearningAndSending) {
    StartRemote({"--learn-code", "5000 0073 0000 0001 0003 0011"});
    auto link = MakeLink();
    std::string answer;
    EXPECT_TRUE(link->Vorn_SendCommand("STIM 12:30:05", answer, Port));
    EXPECT_TRUE(link->Vorn_SendCommand("SDAT 31 12 2024", answer, Port));
    EXPECT_FALSE(link->Vorn_SendCommand("STIM 25:00:00", answer, Port));
    EXPECT_EQ(CDeviceLinkErrors::Code(link->Vorn_GetLastError()), 105);

    std::vector<std::uint8_t> code;
    ASSERT_TRUE(link->Vorn_LearnIRCode(code, Port));
    const auto learned = CSifCodec::Decode(code);
    ASSERT_TRUE(learned);
    EXPECT_EQ(learned->ToText(), "5000 0073 0000 0001 0003 0011");

    EXPECT_TRUE(link->ZT4700_SendIRCode(5, code, Port));
    EXPECT_TRUE(link->ZT4700_SendIRCode(0, code, Port));
    EXPECT_TRUE(link->Vorn_StopIRCode(Port));
    code.back() ^= 1;
    EXPECT_FALSE(link->ZT4700_SendIRCode(5, code, Port));
    EXPECT_EQ(CDeviceLinkErrors::Code(link->ZT4700_GetLastError()), 106);

    const std::vector<std::string> log = Log();
    const std::vector<std::string> expected = {"COMMAND STIM 12:30:05", "COMMAND SDAT 31 12 2024",
                                               "IR SEND ONCE 5000 0073 0000 0001 0003 0011",
                                               "IR SEND REPEAT 5000 0073 0000 0001 0003 0011",
                                               "IR STOP"};
    std::vector<std::string> seen;
    for (const std::string& line : log)
        if (line.rfind("COMMAND", 0) == 0 || line.rfind("IR S", 0) == 0)
            seen.push_back(line);
    EXPECT_EQ(seen, expected);
}

} // namespace
