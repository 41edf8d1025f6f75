#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// An application folder and a runtime folder of the test's own; XDG_RUNTIME_DIR as it was is
// put back afterwards.
class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TESSARO_HOME", home.path().toLocal8Bit());
        hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        if (hadRuntime)
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TESSARO_HOME");
    }

    // What an editor killed while it listened leaves: a socket file no one accepts on.
    static void LeaveStaleSocket(const QString& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = QFile::encodeName(path);
        ASSERT_LT(bytes.size(), qsizetype(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, bytes.constData(), bytes.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    bool hadRuntime = false;
    QByteArray savedRuntime;
};

// In a desktop session the socket lives in the user's runtime folder; a later start finds it
// there (it connects; no answer comes, as this test's editor runs no event loop).
TEST_F(SingleInstanceTest, TheSocketLivesInTheRuntimeFolderOfTheSession) {
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString name = CSingleInstance::ServerName();
    EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
    EXPECT_EQ(CSingleInstance::HandOver(QString(), 200, 200),
              CSingleInstance::HandOverResult::NoEditor);

    CSingleInstance editor;
    ASSERT_TRUE(editor.Listen());
    EXPECT_TRUE(QFileInfo(name).exists());
    EXPECT_EQ(CSingleInstance::HandOver(QString(), 200, 200),
              CSingleInstance::HandOverResult::NoAnswer);
    CSingleInstance second;
    EXPECT_FALSE(second.Listen());
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledEditorIsTakenOver) {
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    LeaveStaleSocket(CSingleInstance::ServerName());
    EXPECT_EQ(CSingleInstance::HandOver(QString(), 200, 200),
              CSingleInstance::HandOverResult::NoEditor);
    CSingleInstance editor;
    EXPECT_TRUE(editor.Listen());
}

// Without a session, or with a runtime folder whose path leaves no room in a socket address,
// the socket is named, not placed: it goes to the shared temporary folder, kept from others.
TEST_F(SingleInstanceTest, WithoutAUsableRuntimeFolderTheSocketIsOnlyNamed) {
    const QString deep = runtime.path() + "/" + QString(60, 'd') + "/" + QString(60, 'e');
    ASSERT_TRUE(QDir().mkpath(deep));
    QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QByteArray& value : {QByteArray(), deep.toLocal8Bit()}) {
        SCOPED_TRACE(value.toStdString());
        if (value.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
        const QString name = CSingleInstance::ServerName();
        EXPECT_FALSE(name.contains('/')) << name.toStdString();
        CSingleInstance editor;
        ASSERT_TRUE(editor.Listen());
        EXPECT_EQ(CSingleInstance::HandOver(QString(), 200, 200),
                  CSingleInstance::HandOverResult::NoAnswer);
    }
}

} // namespace
