/*
 * Implements CDeviceLink for tests. Each override first appends "Operation(port)" to a call log
 * and then answers from the public Script, with all reads and writes going through one mutex.
 * Downloads, uploads and learning go through Block: when Script::blockIn names the operation,
 * Block marks the link blocked, wakes WaitUntilBlocked and sleeps until Cancel sets the cancelled
 * flag, then reports failure. Answer folds that flag into the scripted result, so a transfer that
 * starts after a cancel also fails. The accessors return copies taken under the same mutex, so a
 * test thread can read them while a worker is calling in.
 */
#pragma once

#include "DeviceLink.h"

#include <QFile>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// A remote that answers from a script, records every call and can hold a transfer until it
// is cancelled. Safe to use from a worker and the test's thread at once.
class CFakeDeviceLink : public CDeviceLink {
public:
    // What the remote answers; change before the calls that should see it.
    struct Script {
        std::string bootText = "BOOT V1.2 OEM 45323 READY";
        bool productOk = true;
        std::string productText = "PROD ZT4700\r\n";
        std::string dvlinkError;
        int battery = 80;
        bool downloadOk = true;
        bool uploadOk = true;
        // The file an upload writes (empty: none).
        std::string uploadBytes;
        bool timeOk = true;
        bool dateOk = true;
        bool learnOk = true;
        std::vector<std::uint8_t> learnedCode = {0x01, 0x02, 0x03};
        // Returned by Vorn_GetLastError whether or not a call failed; the learn test expects it as
        // the error text of a failed learning.
        std::string vornError = "Error 0102 learn";
        std::string jobName;
        // Read by Dvlink_GetProgress; a test that changes it while a worker runs should use
        // SetProgress, which takes the lock.
        int progress = 0;
        // A call of this operation ("DownloadCF", "UploadCF", "LearnIRCode") waits until
        // Cancel and then fails.
        std::string blockIn;
    };

    // Every override reads this under m_mutex. SetProgress and SetJobName are the writers meant
    // for use while a worker may be polling.
    Script script;

    std::vector<std::string> Calls() const {
        const std::lock_guard lock(m_mutex);
        return m_calls;
    }
    // The commands sent with Vorn_SendCommand, in order.
    std::vector<std::string> Commands() const {
        const std::lock_guard lock(m_mutex);
        return m_commands;
    }
    std::string DownloadedPath() const {
        const std::lock_guard lock(m_mutex);
        return m_downloadedPath;
    }
    bool WasCancelled() const {
        const std::lock_guard lock(m_mutex);
        return m_cancelled;
    }
    // Waits until a call blocks in the scripted operation.
    void WaitUntilBlocked() {
        std::unique_lock lock(m_mutex);
        // Returns at once if any call has ever blocked, because m_blocked is never reset.
        m_condition.wait(lock, [this] { return m_blocked; });
    }
    void SetProgress(int progress) {
        const std::lock_guard lock(m_mutex);
        script.progress = progress;
    }
    void SetJobName(const std::string& name) {
        const std::lock_guard lock(m_mutex);
        script.jobName = name;
    }

    std::string Vorn_GetBootInformation(int port) override {
        Record("GetBootInformation", port);
        const std::lock_guard lock(m_mutex);
        return script.bootText;
    }
    bool Vorn_GetProductInformation(int port, std::string& text) override {
        Record("GetProductInformation", port);
        const std::lock_guard lock(m_mutex);
        // A failing product query hands back an empty text, not the scripted one.
        text = script.productOk ? script.productText : std::string();
        return script.productOk;
    }
    std::string Dvlink_GetLastError() const override {
        const std::lock_guard lock(m_mutex);
        return script.dvlinkError;
    }
    int Dvlink_GetBatteryLevel(int port) override {
        Record("GetBatteryLevel", port);
        const std::lock_guard lock(m_mutex);
        return script.battery;
    }
    bool Dvlink_DownloadCF(const std::string& path, int port) override {
        Record("DownloadCF", port);
        {
            const std::lock_guard lock(m_mutex);
            // The path is stored before any hold, so a test can poll DownloadedPath to see that
            // the download has reached the link.
            m_downloadedPath = path;
        }
        // Block runs first: a held and cancelled download returns false without reading
        // downloadOk.
        return Block("DownloadCF") && Answer(script.downloadOk);
    }
    bool Dvlink_UploadCF(const std::string& path, int port) override {
        Record("UploadCF", port);
        if (!Block("UploadCF") || !Answer(script.uploadOk))
            return false;
        // The file is created only after the transfer succeeds. An empty uploadBytes still leaves
        // an empty file at the path.
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The lock is held while the bytes are written, so uploadBytes cannot change partway
        // through.
        const std::lock_guard lock(m_mutex);
        file.write(script.uploadBytes.data(), static_cast<qint64>(script.uploadBytes.size()));
        return true;
    }
    int Dvlink_GetProgress() const override {
        const std::lock_guard lock(m_mutex);
        return script.progress;
    }
    bool Vorn_SendCommand(const std::string& command, std::string& answer, int port) override {
        Record("SendCommand", port);
        const std::lock_guard lock(m_mutex);
        m_commands.push_back(command);
        answer = "OK";
        // The answer text is always "OK". The result depends on the prefix: "STIM 08:30:00"
        // returns timeOk, and any other command, such as "SDAT ...", returns dateOk.
        return command.rfind("STIM", 0) == 0 ? script.timeOk : script.dateOk;
    }
    bool Vorn_LearnIRCode(std::vector<std::uint8_t>& code, int port) override {
        Record("LearnIRCode", port);
        if (!Block("LearnIRCode") || !Answer(script.learnOk))
            return false;
        const std::lock_guard lock(m_mutex);
        // The code is filled in only on success; on failure the caller's vector is left untouched.
        code = script.learnedCode;
        return true;
    }
    std::string Vorn_GetLastError() const override {
        const std::lock_guard lock(m_mutex);
        return script.vornError;
    }
    std::string Vorn_GetJobName() const override {
        const std::lock_guard lock(m_mutex);
        return script.jobName;
    }
    bool ZT4700_SendIRCode(int, const std::vector<std::uint8_t>&, int port) override {
        // The first argument and the code are ignored; the call is only recorded and always
        // succeeds.
        Record("SendIRCode", port);
        return true;
    }
    bool Vorn_StopIRCode(int port) override {
        Record("StopIRCode", port);
        return true;
    }
    std::string ZT4700_GetLastError() const override { return {}; }

    // The flag is set under the lock and notify_all is called after the lock is released, which
    // wakes both a held Block and any WaitUntilBlocked. The flag is never cleared, so every later
    // transfer on this link fails through Answer.
    void Cancel() override {
        {
            const std::lock_guard lock(m_mutex);
            m_cancelled = true;
        }
        m_condition.notify_all();
    }

private:
    void Record(const std::string& operation, int port) {
        const std::lock_guard lock(m_mutex);
        // Produces entries such as "LearnIRCode(2)", which tests compare with Calls().
        m_calls.push_back(operation + "(" + std::to_string(port) + ")");
    }
    bool Answer(bool scripted) const {
        const std::lock_guard lock(m_mutex);
        // A scripted success becomes a failure once Cancel has been called, even for an operation
        // that was never held.
        return scripted && !m_cancelled;
    }
    // False when the operation was held and then cancelled.
    bool Block(const std::string& operation) {
        std::unique_lock lock(m_mutex);
        // Only the operation named in blockIn waits; every other operation passes straight
        // through.
        if (script.blockIn != operation)
            return true;
        // Set before waiting so that WaitUntilBlocked returns. If Cancel came first, the predicate
        // is already true, and the call fails without sleeping.
        m_blocked = true;
        m_condition.notify_all();
        m_condition.wait(lock, [this] { return m_cancelled; });
        return false;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    std::vector<std::string> m_calls;
    std::vector<std::string> m_commands;
    std::string m_downloadedPath;
    bool m_blocked = false;
    bool m_cancelled = false;
};
