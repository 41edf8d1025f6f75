// The device link's efficiency against the virtual remote over a real pseudo-terminal:
//  1. a large download on an unpaced line: payload bytes over bytes on the line (both ways),
//     which the protocol's framing and acknowledgements must keep at 0.95 or more;
//  2. a download with the remote pacing its line to 115200 baud (ten bits a byte): the time
//     against the line's own limit, bytes x 10 / 115200 s, which it must stay within 10% of;
//  3. the same download and an upload on a paced line that loses one byte in 5,000: both must
//     complete, and the download may take at most twice the clean line's time. A 4,096-byte
//     chunk is hit there about every second time, so chunks of a fixed size would need more
//     than two sends each; chunks cut shorter after a loss and a loss noticed within 50 ms
//     keep the cost near a quarter, and 2x leaves room for an unlucky run;
//  4. a smaller download on a paced line that loses one byte in 500, which must complete;
//     its time against the clean line is shown, without a limit (only chunks of a few hundred
//     bytes get through there, and each loss costs several times such a chunk's line time).
// Usage: link_bench [large bytes (default 4 MiB)] [paced bytes (default 256 KiB)]
// Exits non-zero when a figure is outside its limit.
#include "DeviceBinaryEncoder.h"
#include "SerialDeviceLink.h"
#include "VirtualRemote.h"
#include "VirtualRemoteServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Baud = 115200;
constexpr double MinEfficiency = 0.95;
constexpr double MaxTimeRatio = 1.10;
constexpr double MaxLossyRatio = 2.0;

// A device binary of about size bytes: strings of random letters.
std::vector<std::uint8_t> MakeBinary(std::size_t size) {
    CDeviceBinaryContent content;
    std::mt19937 random(7);
    while (content.strings.size() * 250 < size && content.strings.size() < 0xFFFF) {
        std::string text(250, ' ');
        for (char& c : text)
            c = static_cast<char>('A' + random() % 26);
        content.strings.push_back(text);
    }
    return CDeviceBinaryEncoder::Encode(content);
}

struct Run {
    bool ok = false;
    double seconds = 0;
    std::uint64_t lineBytes = 0;
    std::size_t fileBytes = 0;
    bool uploaded = false;
};

// Downloads a binary of the size into a virtual remote whose line runs at baud (0: unpaced)
// and drops every dropEvery-th byte (0: none); with upload, takes it back afterwards.
Run Transfer(const QTemporaryDir& dir, std::size_t size, int baud, std::size_t dropEvery = 0,
             bool upload = false) {
    const std::vector<std::uint8_t> binary = MakeBinary(size);
    const QString path = dir.filePath("download.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(binary.data()), qint64(binary.size())) !=
            qint64(binary.size()))
        std::abort();
    file.close();

    CVirtualRemote::Options remoteOptions;
    remoteOptions.stateFolder = dir.filePath("state").toStdString();
    CVirtualRemote remote(remoteOptions, nullptr);
    CVirtualRemoteServer::Options serverOptions;
    serverOptions.line.baud = baud;
    serverOptions.line.dropEvery = dropEvery;
    CVirtualRemoteServer server(remote, serverOptions);
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "link_bench: %s\n", error.c_str());
        std::exit(2);
    }
    std::thread serving([&server] { server.Run(); });
    const std::string device = server.GetSlavePath();
    CSerialDeviceLink link([device](int) { return device; });

    Run run;
    run.fileBytes = binary.size();
    const auto start = std::chrono::steady_clock::now();
    run.ok = link.Dvlink_DownloadCF(path.toStdString(), 1);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.lineBytes = link.GetLastLineBytes();
    if (!run.ok)
        std::fprintf(stderr, "link_bench: download failed: %s\n",
                     link.Dvlink_GetLastError().c_str());
    if (upload && run.ok) {
        const QString back = dir.filePath("upload.bin");
        run.uploaded = link.Dvlink_UploadCF(back.toStdString(), 1);
        QFile in(back);
        run.uploaded = run.uploaded && in.open(QIODevice::ReadOnly) &&
                       in.readAll() == QByteArray(reinterpret_cast<const char*>(binary.data()),
                                                  qsizetype(binary.size()));
        if (!run.uploaded)
            std::fprintf(stderr, "link_bench: upload failed: %s\n",
                         link.Dvlink_GetLastError().c_str());
    }
    server.Stop();
    serving.join();
    return run;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t large = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 4u << 20;
    const std::size_t paced = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 256u << 10;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;

    const Run fast = Transfer(dir, large, 0);
    const double efficiency = double(fast.fileBytes) / double(fast.lineBytes);
    std::printf("large download: %zu file bytes, %llu bytes on the line, %.3f s unpaced\n",
                fast.fileBytes, static_cast<unsigned long long>(fast.lineBytes), fast.seconds);
    std::printf("  efficiency (payload / line bytes): %.4f (limit %.2f)\n", efficiency,
                MinEfficiency);

    const Run slow = Transfer(dir, paced, Baud);
    const double limit = double(slow.fileBytes) * 10 / Baud;
    const double ratio = slow.seconds / limit;
    std::printf("paced download at %d baud: %zu file bytes, %llu bytes on the line\n", Baud,
                slow.fileBytes, static_cast<unsigned long long>(slow.lineBytes));
    std::printf("  time %.3f s, line limit %.3f s, ratio %.4f (limit %.2f)\n", slow.seconds, limit,
                ratio, MaxTimeRatio);

    const Run lossy = Transfer(dir, paced, Baud, 5000, true);
    const double lossyRatio = lossy.seconds / slow.seconds;
    std::printf("paced download losing 1 byte in 5000: %llu bytes on the line, upload %s\n",
                static_cast<unsigned long long>(lossy.lineBytes),
                lossy.uploaded ? "complete" : "FAILED");
    std::printf("  time %.3f s, against the clean line %.4f (limit %.2f)\n", lossy.seconds,
                lossyRatio, MaxLossyRatio);

    const Run clean = Transfer(dir, paced / 4, Baud);
    const Run poor = Transfer(dir, paced / 4, Baud, 500);
    std::printf("paced download of %zu bytes losing 1 byte in 500: %s, %.3f s, against the "
                "clean line (%.3f s) %.4f\n",
                poor.fileBytes, poor.ok ? "complete" : "FAILED", poor.seconds, clean.seconds,
                poor.seconds / clean.seconds);

    const bool kept = fast.ok && slow.ok && efficiency >= MinEfficiency && ratio <= MaxTimeRatio &&
                      lossy.ok && lossy.uploaded && lossyRatio <= MaxLossyRatio && clean.ok &&
                      poor.ok;
    std::printf("%s\n", kept ? "within limits" : "OUTSIDE LIMITS");
    return kept ? 0 : 1;
}
