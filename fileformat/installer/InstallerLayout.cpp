/*
 * Builds and parses an installer file: program bytes, then the configuration block, document type,
 * configuration name, device binary block, distributor and comments, with Magic at the very end.
 * Each block is followed by its offset and then its length, and each text by its length, all as
 * little-endian 32-bit numbers. ParseFrom finds Magic and walks back through the fields in reverse
 * order of writing, using CTailReader. It reads through a Source callback, so the same parse runs
 * over memory (Parse) or over a file read piece by piece (Read). The program's size is known only
 * as the configuration block's offset.
 */
#include "InstallerLayout.h"

#include <QFile>
#include <limits>

namespace {

// Little-endian: the low byte goes first.
void AppendU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// Reads the first four bytes as a little-endian number; callers always pass exactly four.
std::uint32_t U32At(const std::string& bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

constexpr std::uint64_t Limit = std::numeric_limits<std::uint32_t>::max();

// Walks the layout backwards from the end of the file, each step checked against the bytes
// still in front of it.
class CTailReader {
public:
    using Source = std::function<bool(std::uint64_t, std::uint32_t, std::string&)>;
    // m_end is the end of the bytes not yet read, and each Take moves it back. The reader holds
    // the Source by reference, so the Source must outlive it.
    CTailReader(std::uint64_t size, const Source& source, std::string& error)
        : m_end(size), m_source(source), m_error(error) {}

    bool Number(const char* what, std::uint32_t& value) {
        std::string bytes;
        if (!Take(what, 4, bytes))
            return false;
        value = U32At(bytes);
        return true;
    }
    // A text or a block whose length comes after it.
    bool Text(const char* what, std::string& text) {
        std::uint32_t length = 0;
        return Number(what, length) && Take(what, length, text);
    }
    // A block followed by its offset and length; the block must end where they begin.
    bool Block(const char* what, std::string& bytes, std::uint32_t& offset) {
        std::uint32_t length = 0;
        if (!Number(what, length) || !Number(what, offset))
            return false;
        // After its trailer has been taken, the block must end exactly where that trailer began.
        // Example: a 100-byte block at offset 500 needs m_end to be 600. The 64-bit sum cannot
        // overflow.
        if (static_cast<std::uint64_t>(offset) + length != m_end)
            return Fail(std::string("the ") + what + "'s offset " + std::to_string(offset) +
                        " and length " + std::to_string(length) +
                        " point outside its place in the file");
        return Take(what, length, bytes);
    }
    std::uint64_t End() const { return m_end; }
    bool Fail(const std::string& reason) {
        m_error = "damaged installer: " + reason;
        return false;
    }

private:
    bool Take(const char* what, std::uint64_t count, std::string& bytes) {
        // Refusing when count exceeds m_end keeps m_end from wrapping below zero; count comes from
        // a 32-bit field, so the cast below keeps it whole.
        if (count > m_end)
            return Fail(std::string("the ") + what + " needs " + std::to_string(count) +
                        " bytes where only " + std::to_string(m_end) + " remain");
        m_end -= count;
        if (!m_source(m_end, static_cast<std::uint32_t>(count), bytes))
            return Fail(std::string("the ") + what + " could not be read");
        return true;
    }

    std::uint64_t m_end;
    const Source& m_source;
    std::string& m_error;
};

} // namespace

bool CInstallerLayout::Compose(std::string_view program, std::string& file,
                               std::string& error) const {
    // The total must fit 32 bits, so every offset and length cast below keeps its value.
    const std::uint64_t total = program.size() + configuration.size() + configurationName.size() +
                                deviceBinary.size() + distributor.size() + comments.size() + 40;
    if (total > Limit) {
        error = "the installer would exceed 4 GB";
        return false;
    }
    std::string out(program);
    // The offset is taken before appending, so it points at the block's first byte.
    const auto block = [&out](const std::string& bytes) {
        const auto offset = static_cast<std::uint32_t>(out.size());
        out += bytes;
        AppendU32(out, offset);
        AppendU32(out, static_cast<std::uint32_t>(bytes.size()));
    };
    const auto text = [&out](const std::string& value) {
        out += value;
        AppendU32(out, static_cast<std::uint32_t>(value.size()));
    };
    block(configuration);
    AppendU32(out, static_cast<std::uint32_t>(documentType));
    text(configurationName);
    block(deviceBinary);
    text(distributor);
    text(comments);
    // Magic is last, so ParseFrom can check it before trusting any length.
    out += Magic;
    file = std::move(out);
    return true;
}

bool CInstallerLayout::ParseFrom(std::uint64_t size, const Source& source, std::string& error) {
    std::string magic;
    // The size check comes first, so size - Magic.size() cannot wrap.
    if (size < Magic.size() || !source(size - Magic.size(), Magic.size(), magic) ||
        magic != Magic) {
        error = "no installer data at the end of the file (not an installer, or its end is cut "
                "off)";
        return false;
    }
    CTailReader reader(size - Magic.size(), source, error);
    std::uint32_t type = 0;
    std::uint32_t binaryOffset = 0;
    std::uint32_t configurationOffset = 0;
    // The fields are read in exact reverse of the order Compose wrote them.
    if (!reader.Text("comments", comments) || !reader.Text("distributor", distributor) ||
        !reader.Block("device binary", deviceBinary, binaryOffset) ||
        !reader.Text("configuration name", configurationName) ||
        !reader.Number("document type", type) ||
        !reader.Block("configuration", configuration, configurationOffset))
        return false;
    // A configuration at offset 0 leaves no program bytes in front of it.
    if (configurationOffset == 0)
        return reader.Fail("no installer program in front of the configuration");
    documentType = static_cast<std::int32_t>(type);
    m_programSize = configurationOffset;
    return true;
}

bool CInstallerLayout::Parse(std::string_view file, std::string& error) {
    return ParseFrom(
        file.size(),
        [file](std::uint64_t offset, std::uint32_t count, std::string& bytes) {
            // Take has already bounded offset and count by the bytes remaining, so the substring
            // lies inside the file.
            bytes.assign(file.substr(offset, count));
            return true;
        },
        error);
}

bool CInstallerLayout::Read(const std::string& path, std::string& error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open " + path + ": " + file.errorString().toStdString();
        return false;
    }
    const auto source = [&file](std::uint64_t offset, std::uint32_t count, std::string& bytes) {
        // The buffer is sized first; a failed seek or a short read makes the Take fail.
        bytes.resize(count);
        return file.seek(static_cast<qint64>(offset)) &&
               file.read(bytes.data(), count) == static_cast<qint64>(count);
    };
    if (ParseFrom(static_cast<std::uint64_t>(file.size()), source, error))
        return true;
    // The path is put in front so the reason says which file was damaged.
    error = path + ": " + error;
    return false;
}
