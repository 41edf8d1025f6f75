#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Everything the editor asks of the remote over the serial line. Port numbers are those of
// the "Connection" setting (1 to 15, plus the extra ports after them); the link maps a number
// to its device path. Calls block until the remote answered, the retries are spent, or the
// transfer was cancelled, so they run on worker threads; the progress, job name and last
// errors may be read from any thread while a call runs. A last error belongs to the last call
// of its group: empty when that call succeeded.
class CDeviceLink {
public:
    virtual ~CDeviceLink() = default;

    // The remote's boot text; empty when no remote answers on the port.
    virtual std::string Vorn_GetBootInformation(int port) = 0;
    // The product text (the model name begins at its sixth byte); false on failure.
    virtual bool Vorn_GetProductInformation(int port, std::string& text) = 0;
    // The last transfer error ("Error 0080 ..." for old firmware), digits at positions 6 to 9.
    virtual std::string Dvlink_GetLastError() const = 0;
    // The battery level; below 1 is too low for a transfer (and 0 when nothing answers).
    virtual int Dvlink_GetBatteryLevel(int port) = 0;
    // Sends the device binary; true when the remote accepted and kept it.
    virtual bool Dvlink_DownloadCF(const std::string& path, int port) = 0;
    // Receives the remote's device binary into the file; true when it came whole.
    virtual bool Dvlink_UploadCF(const std::string& path, int port) = 0;
    // Progress of the running transfer, 0 to 100.
    virtual int Dvlink_GetProgress() const = 0;
    // A command such as "STIM 12:30:00"; true when the remote took it.
    virtual bool Vorn_SendCommand(const std::string& command, std::string& answer, int port) = 0;
    // Waits for the remote to learn a code; true with the code's bytes (at most 10000).
    virtual bool Vorn_LearnIRCode(std::vector<std::uint8_t>& code, int port) = 0;
    virtual std::string Vorn_GetLastError() const = 0;
    // The running job's name, shown as progress text.
    virtual std::string Vorn_GetJobName() const = 0;
    // Sends a code in its SIF form: mode 5 sends once, mode 0 until Vorn_StopIRCode.
    virtual bool ZT4700_SendIRCode(int mode, const std::vector<std::uint8_t>& sif, int port) = 0;
    virtual bool Vorn_StopIRCode(int port) = 0;
    virtual std::string ZT4700_GetLastError() const = 0;

    // Asks the running call to give up as soon as it can; it then fails. Any thread.
    virtual void Cancel() = 0;
};
