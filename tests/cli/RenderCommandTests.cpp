// tessaro-cli render: its refusals (in-process) and its images (the program itself, which
// paints under its own graphical application object).
#include "CliFixture.h"
#include "ConfigurationGenerator.h"
#include "DocVorn.h"
#include "FolderPage.h"
#include "ModelBuilder.h"
#include "WidgetButton.h"

#include <QDir>
#include <QImage>
#include <QProcess>

namespace {

// Fixture for the render tests: each test starts from the one configuration saved here and reaches
// it through the path kept in file.
class RenderCommand : public CCliFixture {
protected:
    void SetUp() override {
        CCliFixture::SetUp();
        // System (0) and Home (1) from the generator, then "Living room" (2) with the page
        // "Main" holding one black 50 x 30 button at (10, 20), a page whose name would climb
        // out of a folder, and two devices of the same name.
        file = Save("render.zcf", [this](CDocVorn& document) {
            CConfigurationGenerator::Options options;
            // No generated devices beyond System and Home, so the devices added below get the
            // indexes 2, 3 and 4 that the refusal messages quote.
            options.devices = 0;
            options.bitmapFolder = Path("");
            CConfigurationGenerator::Fill(document, options);
            CModelBuilder build(document);
            CFolderDevice* living = build.AddDevice("Living room");
            CWidgetButton* button = build.AddButton(build.AddPage(living, "Main"), "Play");
            button->SetPosition(10, 20);
            button->SetDimension(50, 30);
            // Black fill and white text, so inside the button any pixel that is not black belongs
            // to the label, which RendersOnePage counts.
            button->SetColor(0, MakeColor(0, 0, 0));
            button->SetColorText(0, MakeColor(255, 255, 255));
            button->SetFontSize(10);
            // With --all the page name becomes part of a file name: "../../evil page" turns into
            // "______evil_page", each of its six dots and slashes and the space becoming an
            // underscore, so no path leaves the folder.
            build.AddPage(living, "../../evil page");
            // Two devices named "Twin" (indexes 3 and 4) make a lookup by name ambiguous, and
            // neither has a page.
            build.AddDevice("Twin");
            build.AddDevice("Twin");
        });
    }

    // Result of running the program itself; exitCode stays -1 when the process did not end
    // normally.
    struct Ended {
        int exitCode = -1;
        std::string err;
    };
    // Runs the built program out of process, since painting needs its own graphical application
    // object; a crash reports -1 rather than a code.
    static Ended RunProgram(const QStringList& args) {
        QProcess process;
        process.start(TESSARO_CLI_PROGRAM, args);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardError().toStdString()};
    }
    // Unites a 1 x 1 rectangle for each pixel whose colour, alpha masked off, is not pure white;
    // an all-white image gives an empty QRect. Pixels at (10, 20) and (59, 49) give QRect(10, 20,
    // 50, 30).
    static QRect BoundsOfOtherThanWhite(const QImage& image) {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    std::string file;
};

// Every wrong option, device, page or zoom is wrong usage: exit 2 with a clear message, and no
// image.
TEST_F(RenderCommand, RefusesWrongUsage) {
    // No case may create this image, which the loop checks after each run.
    const std::string out = Path("out.png");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "usage: tessaro-cli render FILE.zcf"},
        {{file, file, "--all", "-o", out}, "usage: tessaro-cli render"},
        {{file, "--device", "2", "--page", "0"}, "-o names the image"},
        {{file, "--device", "2", "-o", out}, "--device and --page name the page"},
        {{file, "--all", "--page", "0", "-o", out}, "--all renders every page: it takes no"},
        {{file, "--device", "2", "--page", "0", "-o", out, "--frame"}, "unknown option --frame"},
        {{file, "--device", "2", "--page", "0", "-o"}, "-o needs a value"},
        {{file, "--device", "--page", "0", "-o", out}, "--device needs a value"},
        {{file, "--device", "2", "--page", "0", "-o", out, "--zoom", "5"},
         "the zoom is one of 0.5, 1, 2, 3 and 4, not \"5\""},
        {{file, "--device", "2", "--page", "0", "-o", out, "--zoom", "1.5"}, "not \"1.5\""},
        {{file, "--device", "2", "--page", "0", "-o", out, "--zoom", "big"}, "not \"big\""},
        {{file, "--device", "9", "--page", "0", "-o", out},
         "render.zcf: there is no device 9; devices: 0 \"System\" 1 \"Home\" 2 \"Living room\""},
        {{file, "--device", "Kitchen", "--page", "0", "-o", out},
         "there is no device named \"Kitchen\""},
        {{file, "--device", "Twin", "--page", "0", "-o", out},
         "the device name \"Twin\" is ambiguous: choose by index (3 or 4)"},
        {{file, "--device", "Living room", "--page", "7", "-o", out},
         "there is no page 7 on device \"Living room\"; pages: 0 \"Main\" 1 \"../../evil page\""},
        {{file, "--device", "2", "--page", "main", "-o", out},
         "there is no page named \"main\" on device \"Living room\""},
        {{file, "--device", "3", "--page", "0", "-o", out},
         "there is no page 0 on device \"Twin\"; it has no pages"},
        {{file, "--device", "99999999999999999999", "--page", "0", "-o", out},
         "there is no device 99999999999999999999"},
    };
    // Each case runs in process with "render" put in front of its arguments.
    for (const Case& c : cases) {
        std::vector<std::string> args{"render"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CCliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        // The message is found as a substring, so the program may add text around it.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out))) << c.message;
    }
}

TEST_F(RenderCommand, AFileThatCannotBeReadIsAFailure) {
    const CCliResult result =
        Run({"render", Path("missing.zcf"), "--device", "0", "--page", "0", "-o", Path("x.png")});
    // An unreadable file exits with 1, apart from the usage errors' 2.
    EXPECT_EQ(result.exitCode, 1) << result.err;
}

// The page with one black 50 x 30 button at (10, 20): a 240 x 320 image whose only pixels
// other than white are the button's and its label's.
TEST_F(RenderCommand, RendersOnePage) {
    const QString out = QString::fromStdString(Path("main.png"));
    const Ended ended = RunProgram({"render", QString::fromStdString(file), "--device",
                                    "Living room", "--page", "Main", "-o", out});
    ASSERT_EQ(ended.exitCode, 0) << ended.err;
    // At zoom 1 the page is 240 x 320, and only the button's own rectangle is not white.
    const QImage image(out);
    ASSERT_EQ(image.size(), QSize(240, 320));
    EXPECT_EQ(BoundsOfOtherThanWhite(image), QRect(10, 20, 50, 30));
    int label = 0;
    // Scans only the button's 50 x 30 area; more than 20 pixels that are not black show that a
    // label was drawn.
    for (int y = 20; y < 50; ++y) {
        for (int x = 10; x < 60; ++x)
            label += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    }
    EXPECT_GT(label, 20) << "the label";

    // Zoom 2 doubles the image to 480 x 640 and adds the grid and the border.
    const Ended zoomed =
        RunProgram({"render", QString::fromStdString(file), "--device", "2", "--page", "0",
                    "--zoom", "2", "--grid", "--border", "-o", out});
    ASSERT_EQ(zoomed.exitCode, 0) << zoomed.err;
    const QImage large(out);
    ASSERT_EQ(large.size(), QSize(480, 640));
    // The border lies 5 pixels in at zoom 1, so at zoom 2 column 10 is pure blue.
    EXPECT_EQ(large.pixel(10, 100), qRgb(0, 0, 255)) << "the border, 5 pixels in at zoom 1";
    // Everything other than white spans x 9 to 469 and y 9 to 629, so a 10-pixel white margin
    // stays on the right and at the bottom.
    EXPECT_EQ(BoundsOfOtherThanWhite(large), QRect(9, 9, 461, 621));
}

// Every page into a folder, named from the device and page indexes and names; no name leaves
// the folder.
TEST_F(RenderCommand, RendersEveryPage) {
    const QString folder = QString::fromStdString(Path("pages"));
    const Ended ended = RunProgram(
        {"render", QString::fromStdString(file), "--all", "-o", folder, "--zoom", "0.5"});
    ASSERT_EQ(ended.exitCode, 0) << ended.err;
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Names follow device index, device name, page index and page name, with spaces and path
    // characters turned into underscores; the entries come sorted by name.
    EXPECT_EQ(names,
              (QStringList{"0-System-0-System_11.png", "0-System-1-System_12.png",
                           "0-System-2-System_6.png", "1-Home-0-Home_0.png", "1-Home-1-Home_1.png",
                           "2-Living_room-0-Main.png", "2-Living_room-1-______evil_page.png"}));
    for (const QString& name : names)
        EXPECT_EQ(QImage(QDir(folder).filePath(name)).size(), QSize(120, 160))
            << name.toStdString();
    // No file named after the raw page name appears in the fixture's folder.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("evil page.png"))));
}

} // namespace
