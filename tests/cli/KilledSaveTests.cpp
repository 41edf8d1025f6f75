#include "BmpWriter.h"
#include "CliFixture.h"
#include "DocVorn.h"
#include "Factory.h"
#include "ModelBuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <random>

// tessaro-cli is killed (SIGKILL) while it builds a large configuration over an existing
// good file. Whenever it dies, the target must still be a whole configuration file: the old
// one, or the new one once the new file has replaced it. A killed process cannot tidy up, so a
// temporary file may stay beside the target: it must be one of the save's own hidden
// temporaries, never the target itself.

namespace {

// When the process is killed, counted from a moment of the save.
struct KillMoment {
    // The start; the configuration written into the work folder (for the check before the
    // target is touched); a temporary file beside the target (packing the new file); the
    // target replaced by the new file.
    enum From { Start, WorkFolderWritten, TemporaryAppears, TargetReplaced };
    const char* name;
    From from;
    int delayMs;
};

// What one killed run left.
struct Outcome {
    bool temporarySeen = false;
    bool finishedBeforeKill = false;
    int exitCode = -1; // of a process that finished before it was killed
    QStringList leftovers;
    std::string dump; // the target's dump afterwards
};

constexpr int PictureSide = 256;
constexpr int Pictures = 24;
constexpr int RunTimeoutMs = 600000;

class KilledSave : public CCliFixture {
protected:
    void SetUp() override {
        CCliFixture::SetUp();
        CConfigurationGenerator::Options options;
        options.devices = 2;
        oldFile = SaveGenerated("old.zcf", options);
        oldDump = Run({"dump", oldFile}).out;
        const std::string big = SaveBig("big.zcf");
        newDump = Run({"dump", big}).out;
        bigJson = WriteFile("big.json", QByteArray::fromStdString(newDump));
        ASSERT_FALSE(oldDump.empty());
        ASSERT_FALSE(newDump.empty());
    }

    // Buttons with large pictures of noise, which packing cannot shrink: saving takes long
    // enough to be interrupted at different moments.
    std::string SaveBig(const QString& name) {
        QDir(dir.path()).mkpath("noise");
        std::vector<std::string> paths;
        std::mt19937 random(4700);
        for (int p = 0; p < Pictures; ++p) {
            CBmpWriter::Grid grid(PictureSide, std::vector<CBmpWriter::Rgb>(PictureSide));
            for (auto& row : grid)
                for (auto& pixel : row)
                    pixel = {std::uint8_t(random()), std::uint8_t(random()),
                             std::uint8_t(random())};
            paths.push_back(Path(QString("noise/%1.bmp").arg(p)));
            CBmpWriter::WriteFile(paths.back(), grid, 24);
        }
        return Save(name, [&paths](CDocVorn& document) {
            CModelBuilder build(document);
            int next = 0;
            for (int d = 0; d < 3; ++d) {
                CFolderDevice* device = build.AddDevice("Device " + std::to_string(d));
                for (int p = 0; p < 4; ++p) {
                    CFolderPage* page = build.AddPage(device, "Page " + std::to_string(p));
                    for (int b = 0; b < 20; ++b) {
                        CWidgetButton* button = build.AddButton(page, "Button");
                        const int picture = document.SetBitmap(paths[next++ % paths.size()]);
                        button->SetBitmap(0, picture, document.GetBitmapDimension(picture));
                        button->SetPosition(b % 4 * 60, b / 4 * 60);
                    }
                }
            }
        });
    }

    Outcome KillAt(const KillMoment& moment, int run) {
        const QString runDir = dir.filePath(QString("run%1").arg(run));
        QDir().mkpath(runDir + "/out");
        const QString target = runDir + "/out/target.zcf";
        QFile::copy(QString::fromStdString(oldFile), target);
        const qint64 oldSize = QFileInfo(target).size();

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The process's work and temporary folders stay inside the test's folder.
        QDir().mkpath(runDir + "/home");
        QDir().mkpath(runDir + "/tmp");
        environment.insert("TESSARO_HOME", runDir + "/home");
        environment.insert("TMPDIR", runDir + "/tmp");
        process.setProcessEnvironment(environment);
        process.start(TESSARO_CLI_PROGRAM, {"build", QString::fromStdString(bigJson), target});
        EXPECT_TRUE(process.waitForStarted());

        Outcome outcome;
        QElapsedTimer clock;
        clock.start();
        bool reached = moment.from == KillMoment::Start;
        while (!reached && process.state() == QProcess::Running && clock.elapsed() < RunTimeoutMs) {
            outcome.temporarySeen = outcome.temporarySeen || !Temporaries(runDir).isEmpty();
            switch (moment.from) {
            case KillMoment::WorkFolderWritten:
                reached = QFileInfo::exists(runDir + "/home/DATA/ZazadaZudi.xml");
                break;
            case KillMoment::TemporaryAppears:
                reached = outcome.temporarySeen;
                break;
            default:
                reached = QFileInfo(target).size() != oldSize;
                break;
            }
            // Waiting on the process (not sleeping) lets it notice that the program ended:
            // the tests run under an application object whose event loop is not running.
            if (!reached)
                process.waitForFinished(1);
        }
        if (process.state() == QProcess::Running)
            process.waitForFinished(moment.delayMs);
        outcome.temporarySeen = outcome.temporarySeen || !Temporaries(runDir).isEmpty();
        outcome.finishedBeforeKill = process.state() != QProcess::Running;
        process.kill();
        process.waitForFinished(RunTimeoutMs);
        if (outcome.finishedBeforeKill)
            outcome.exitCode = process.exitCode();

        outcome.leftovers = Temporaries(runDir);
        EXPECT_EQ(CFactory::GetDocumentType(target.toStdString()), 9) << moment.name;
        const CCliResult dump = Run({"dump", target.toStdString()});
        EXPECT_EQ(dump.exitCode, 0) << moment.name << ": " << dump.err;
        outcome.dump = dump.out;
        return outcome;
    }

    // The files beside the target other than itself.
    static QStringList Temporaries(const QString& runDir) {
        QStringList names = QDir(runDir + "/out").entryList(QDir::Files | QDir::Hidden);
        names.removeAll("target.zcf");
        return names;
    }

    std::string oldFile;
    std::string oldDump;
    std::string newDump;
    std::string bigJson;
};

} // namespace

TEST_F(KilledSave, TargetIsAlwaysTheOldOrTheNewFileWhole) {
    const KillMoment moments[] = {
        {"at once", KillMoment::Start, 0},
        {"after 300 ms", KillMoment::Start, 300},
        {"while the configuration is written for the check", KillMoment::WorkFolderWritten, 0},
        {"as the temporary file beside the target appears", KillMoment::TemporaryAppears, 0},
        {"20 ms into packing the new file", KillMoment::TemporaryAppears, 20},
        {"150 ms into packing the new file", KillMoment::TemporaryAppears, 150},
        {"right after the new file replaced the target", KillMoment::TargetReplaced, 0},
    };
    int run = 0;
    int keptOld = 0;
    int gotNew = 0;
    for (const KillMoment& moment : moments) {
        const Outcome outcome = KillAt(moment, run++);
        const bool isOld = outcome.dump == oldDump;
        const bool isNew = outcome.dump == newDump;
        EXPECT_TRUE(isOld || isNew) << moment.name << ": the target is neither file";
        keptOld += isOld;
        gotNew += isNew;
        if (outcome.finishedBeforeKill) {
            EXPECT_EQ(outcome.exitCode, 0) << moment.name;
        }
        if (moment.from == KillMoment::TemporaryAppears) {
            EXPECT_TRUE(outcome.temporarySeen) << moment.name;
        }
        // A killed save may leave its hidden temporary ("." + target name + random part).
        for (const QString& name : outcome.leftovers) {
            EXPECT_TRUE(name.startsWith(".target.zcf.")) << name.toStdString();
        }
        std::cout << "[ killed   ] " << moment.name << ": target holds the "
                  << (isOld   ? "old"
                      : isNew ? "new"
                              : "WRONG")
                  << " file" << (outcome.finishedBeforeKill ? " (the process had finished)" : "")
                  << (outcome.leftovers.isEmpty()
                          ? std::string(", nothing left beside it")
                          : ", left beside it: " + outcome.leftovers.join(" ").toStdString())
                  << "\n";
    }
    // The runs did interrupt saves, and did let one replace the target.
    EXPECT_GT(keptOld, 0);
    EXPECT_GT(gotNew, 0);
}
