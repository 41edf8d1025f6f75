// The virtual remote's --link PATH: it must never destroy what a user keeps at PATH, nor take
// the link of another virtual remote that is still serving.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts the virtual remote linked at link; answers the terminal it printed, or empty when it
// ended instead (its exit code and error text are then in the process).
QString StartRemote(QProcess& program, const QString& link) {
    program.start(TESSARO_EMULATOR_PROGRAM, {"--serve", "--link", link});
    if (!program.waitForStarted(5000))
        return {};
    if (!program.waitForReadyRead(5000))
        return {};
    return QString::fromLocal8Bit(program.readLine()).trimmed();
}

// Runs a virtual remote that must refuse link; answers its error text.
std::string Refusal(const QString& link) {
    QProcess program;
    program.start(TESSARO_EMULATOR_PROGRAM, {"--serve", "--link", link});
    EXPECT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 1);
    return program.readAllStandardError().toStdString();
}

void Stop(QProcess& program) {
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(EmulatorLink, WhatAUserKeepsAtThePathIsRefusedAndKept) {
    QTemporaryDir dir;
    const QString file = dir.filePath("notes.txt");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("keep me");
    }
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString otherLink = dir.filePath("other");
    ASSERT_TRUE(QFile::link(file, otherLink));

    EXPECT_NE(Refusal(file).find("not replaced"), std::string::npos);
    EXPECT_NE(Refusal(folder).find("not replaced"), std::string::npos);
    EXPECT_NE(Refusal(otherLink).find("not replaced"), std::string::npos);

    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), "keep me");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(otherLink).symLinkTarget(), file);
}

TEST(EmulatorLink, ASecondRemoteDoesNotTakeALiveLink) {
    QTemporaryDir dir;
    const QString link = dir.filePath("remote-tty");
    QProcess first;
    const QString terminal = StartRemote(first, link);
    ASSERT_TRUE(terminal.startsWith("/dev/pts/")) << terminal.toStdString();

    EXPECT_NE(Refusal(link).find("in use"), std::string::npos);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), terminal);

    Stop(first);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

TEST(EmulatorLink, TheStaleLinkOfAKilledRemoteIsReplaced) {
    QTemporaryDir dir;
    const QString link = dir.filePath("remote-tty");
    ASSERT_TRUE(QFile::link("/dev/pts/987654", link));

    QProcess program;
    const QString terminal = StartRemote(program, link);
    ASSERT_TRUE(terminal.startsWith("/dev/pts/")) << terminal.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), terminal);
    Stop(program);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

} // namespace
