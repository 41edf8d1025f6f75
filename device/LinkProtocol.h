#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fixed numbers of the framed protocol between the editor and the remote, and the small
// helpers both ends share to build and read payloads. docs/device-link-protocol.md describes
// the protocol these numbers belong to.
class CLinkProtocol {
public:
    static constexpr std::uint8_t Version = 1;

    // Frame layout: sync (2), type, sequence, payload length (u16), header check, payload,
    // CRC-32/MPEG-2 (u32) over type to the end of the payload.
    static constexpr std::uint8_t Sync1 = 0xA5;
    static constexpr std::uint8_t Sync2 = 0x5A;
    static constexpr std::size_t HeaderSize = 7;
    static constexpr std::size_t TrailerSize = 4;
    static constexpr std::size_t Overhead = HeaderSize + TrailerSize;
    // A transfer chunk carries this many file bytes after its u32 offset.
    static constexpr std::size_t ChunkSize = 4096;
    // A chunk sent again after a loss is cut to half its size, down to this; successes grow
    // it back to ChunkSize.
    static constexpr std::size_t MinChunk = 128;
    // Within a frame the bytes follow each other without a pause; a side that holds part of
    // a frame and then hears nothing for this long knows a byte of it was lost. Three times
    // the latency a USB serial adapter may add.
    static constexpr int GapMs = 50;
    // Room for a chunk with its offset, and for every text and IR code of the protocol.
    static constexpr std::size_t MaxPayload = 4352;
    static constexpr std::size_t MaxFrame = Overhead + MaxPayload;
    // Texts answered by the remote fit the editor's 256-byte buffers with their terminator.
    static constexpr std::size_t MaxText = 255;

    // Requests, editor to remote.
    enum Request : std::uint8_t {
        Open = 0x01,
        BootInfo = 0x02,
        ProductInfo = 0x03,
        Battery = 0x04,
        DownloadStart = 0x10,
        DownloadChunk = 0x11,
        DownloadEnd = 0x12,
        Abort = 0x13,
        UploadStart = 0x18,
        UploadChunk = 0x19,
        Command = 0x20,
        IrSend = 0x30,
        IrStop = 0x31,
        IrLearn = 0x32,
    };
    // Replies, remote to editor; each carries the sequence number of its request.
    enum Reply : std::uint8_t {
        Ok = 0x80,
        Error = 0x81,
        Nak = 0x82,
    };

    // Error codes: the four digits of "Error dddd <message>". Codes up to 0079 concern the
    // line and the transfer, 0080 old firmware, from 0100 the remote's own functions.
    enum ErrorCode : int {
        NotConnected = 10,
        CannotReadFile = 21,
        CannotWriteFile = 22,
        NoAnswer = 30,
        ConnectionLost = 31,
        BadAnswer = 41,
        TooBig = 50,
        CannotStore = 61,
        TransferDamaged = 70,
        BinaryCrc = 71,
        BinaryInvalid = 72,
        OutOfOrder = 73,
        NoTransfer = 74,
        NoConfiguration = 75,
        UploadDamaged = 76,
        BadRequest = 78,
        OldFirmware = 80,
        Cancelled = 90,
        DeviceError = 101,
        LearnFailed = 102,
        UnknownRequest = 103,
        CommandRefused = 105,
        IrCodeRefused = 106,
    };

    // "Error dddd message": the code's digits stand at positions 6 to 9.
    static std::string ErrorText(int code, std::string_view message);

    static void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value);
    static void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value);
    static std::uint16_t GetU16(const std::uint8_t* in);
    static std::uint32_t GetU32(const std::uint8_t* in);
    static std::vector<std::uint8_t> Bytes(std::string_view text);
    static std::string Text(const std::vector<std::uint8_t>& bytes);
};
