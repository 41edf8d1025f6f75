#include "AppContext.h"
#include "BmpWriter.h"
#include "CliFixture.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "SystemPageLoader.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

class DumpBuild : public CCliFixture {
protected:
    // dump, build from that JSON, dump again: the two texts must be the same.
    void ExpectIdentity(const std::string& file) {
        const CCliResult first = Run({"dump", file});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::string json = WriteFile("first.json", QByteArray::fromStdString(first.out));
        const CCliResult build = Run({"build", json, Path("built.zcf")});
        ASSERT_EQ(build.exitCode, 0) << build.err;
        const CCliResult second = Run({"dump", Path("built.zcf")});
        ASSERT_EQ(second.exitCode, 0) << second.err;
        EXPECT_TRUE(first.out == second.out) << "the second dump differs";
    }

    CConfigurationGenerator::Options small = [] {
        CConfigurationGenerator::Options options;
        options.devices = 2;
        options.pagesPerDevice = 2;
        options.buttonsPerPage = 2;
        options.distinctBitmaps = 2;
        return options;
    }();
};

} // namespace

TEST_F(DumpBuild, DumpOfBuiltFileGivesBackTheJson) {
    CConfigurationGenerator::Options options;
    options.devices = 4;
    options.buttonsPerPage = 5; // every fifth button has a GID instead of actions
    ExpectIdentity(SaveGenerated("generated.zcf", options));
}

TEST_F(DumpBuild, AdvancedModeIsKept) {
    const std::string file = SaveGenerated("advanced.zcf", small, true);
    EXPECT_EQ(DumpObject(file)["mode"].toString(), "ADVANCED");
    ExpectIdentity(file);
}

// The JSON says what the file carries, and names objects by their positions.
TEST_F(DumpBuild, JsonHoldsTheConfiguration) {
    const QJsonObject json = DumpObject(SaveGenerated("small.zcf", small));
    EXPECT_EQ(json["formatVersion"].toInt(), 1);
    EXPECT_EQ(json["mode"].toString(), "STANDARD");
    const QJsonArray devices = json["devices"].toArray();
    ASSERT_EQ(devices.size(), 4); // System, Home, two devices
    EXPECT_EQ(devices[0]["type"].toInt(), 0);
    EXPECT_EQ(devices[1]["type"].toInt(), 10);
    // Device 1 of the generator is hidden: its name shows the marker, as in the tree.
    EXPECT_EQ(devices[3]["name"].toString(), "[Device 1]");
    EXPECT_TRUE(devices[3]["hidden"].toBool());

    const QJsonObject page = devices[2]["pages"][0].toObject();
    const QJsonObject button = page["widgets"][0].toObject();
    EXPECT_EQ(button["kind"].toString(), "button");
    EXPECT_EQ(button["label"].toString(), "Button 0 & <x>");
    EXPECT_EQ(button["backgroundColor"].toString(), "#aaaaaa");
    EXPECT_EQ(button["groupState"].toInt(), 2);
    EXPECT_EQ(page["frames"].toArray(), (QJsonArray{QJsonArray{0, 2}}));
    // The jump and the button link of the first button point at the next device's first page.
    const QJsonArray actions = button["actions"].toArray();
    ASSERT_GE(actions.size(), 5);
    EXPECT_EQ(actions[0]["kind"].toString(), "irCode");
    EXPECT_EQ(actions[1]["code"].toString().size(), 12);
    EXPECT_EQ(actions[3]["target"].toObject(), (QJsonObject{{"device", 3}, {"page", 0}}));
    EXPECT_EQ(actions[4]["target"].toObject(),
              (QJsonObject{{"device", 3}, {"page", 0}, {"widget", 0}}));
    // The button those links point at counts the links of all four buttons of device 2.
    EXPECT_EQ(devices[3]["pages"][0]["widgets"][0]["linkCount"].toInt(), 4);

    // Every picture a widget names is in the table, as a bitmap of the size its key gives.
    const QJsonObject bitmaps = json["bitmaps"].toObject();
    const QString key = button["bitmapNormal"].toString();
    ASSERT_TRUE(bitmaps.contains(key)) << key.toStdString();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(
        QByteArray::fromBase64(bitmaps[key]["bmp"].toString().toLatin1()), "BMP"));
    EXPECT_EQ(key.section('-', 1), QString("%1x%2").arg(picture.width()).arg(picture.height()));
}

// A JSON edited by hand builds as long as a file can keep what it says.
TEST_F(DumpBuild, EditedJsonBuildsAndComesBack) {
    QJsonValue json = DumpObject(SaveGenerated("small.zcf", small));
    json = Set(json, "devices/2/pages/0/widgets/1/label", "Play\n\"now\"");
    json = Set(json, "devices/2/pages/0/widgets/1/backgroundColor", "#123456");
    json = Set(json, "settings/versionString", "v2 <beta> & more");
    json = Edit(json, "devices/2/actions", [](const QJsonValue& actions) {
        QJsonArray list = actions.toArray();
        list.append(QJsonObject{{"kind", "delay"}, {"milliseconds", 32000}});
        return list;
    });
    const QByteArray text = QJsonDocument(json.toObject()).toJson();
    const std::string file = WriteFile("edited.json", text);
    const CCliResult build = Run({"build", file, Path("edited.zcf")});
    ASSERT_EQ(build.exitCode, 0) << build.err;
    EXPECT_EQ(QJsonDocument(DumpObject(Path("edited.zcf"))).toJson(), text);
}

TEST_F(DumpBuild, BuildIntoAMissingFolderFails) {
    const CCliResult dump = Run({"dump", SaveGenerated("small.zcf", small)});
    const std::string json = WriteFile("small.json", QByteArray::fromStdString(dump.out));
    const std::string target = Path("missing/out.zcf");
    const CCliResult build = Run({"build", json, target});
    EXPECT_EQ(build.exitCode, 1);
    EXPECT_EQ(build.err,
              "tessaro-cli build: cannot write " + target + ": No such file or directory\n");
}

// A new configuration as the editor makes and saves it: the file keeps no panel type but the
// navigation panel's, and opening it makes the system page's 39 x 29 panel the activity panel
// again; the JSON builds back into the same configuration.
TEST_F(DumpBuild, NewConfigurationShowsItsActivityPanel) {
    const std::string file = Save("new.zcf", [](CDocVorn& document) {
        CAppContext& app = document.GetApp();
        CClipboard clipboard;
        app.SetClipboard(&clipboard);
        CDocVorn systemTemplate(app);
        ASSERT_TRUE(CSystemPageLoader::Load(systemTemplate));
        app.SetTemplateDocument(&systemTemplate);
        app.RequestNewConfiguration(true);
        EXPECT_TRUE(document.OnNewDocument());
        app.SetTemplateDocument(nullptr);
        app.SetClipboard(nullptr);
    });
    const QJsonObject json = DumpObject(file);
    const QJsonObject systemPage = json["devices"][0]["pages"][2].toObject();
    ASSERT_EQ(systemPage["type"].toInt(), 6);
    int activityPanels = 0;
    for (const QJsonValue& widget : systemPage["widgets"].toArray()) {
        if (widget["dimension"].toObject() == QJsonObject{{"height", 39}, {"width", 29}}) {
            EXPECT_EQ(widget["panelType"].toInt(), 8);
            ++activityPanels;
        }
    }
    EXPECT_EQ(activityPanels, 1);
    ExpectIdentity(file);
}

// A picture given at any depth the format allows builds into the same configuration as the
// 24-bit picture dump gives: the key is that of its pixels.
TEST_F(DumpBuild, PicturesOfEveryDepthBuild) {
    const QJsonObject original = DumpObject(SaveGenerated("small.zcf", small));
    const QString key = original.value("bitmaps").toObject().keys().first();
    const QString path = "bitmaps/" + key + "/bmp";
    const QImage image = QImage::fromData(QByteArray::fromBase64(original.value("bitmaps")
                                                                     .toObject()
                                                                     .value(key)
                                                                     .toObject()
                                                                     .value("bmp")
                                                                     .toString()
                                                                     .toLatin1()));
    ASSERT_FALSE(image.isNull());
    CBmpWriter::Grid grid(image.height(), std::vector<CBmpWriter::Rgb>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            grid[y][x] = {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)),
                          std::uint8_t(qBlue(pixel))};
        }
    }
    int built = 0;
    for (const int depth : {1, 4, 8, 24, 32}) {
        const std::vector<std::uint8_t> bmp = CBmpWriter::Encode(grid, depth);
        if (bmp.empty())
            continue; // more colours than the depth holds
        const QByteArray bytes(reinterpret_cast<const char*>(bmp.data()), qsizetype(bmp.size()));
        const QJsonValue json = Set(original, path, QString::fromLatin1(bytes.toBase64()));
        const std::string file = WriteFile("depth.json", QJsonDocument(json.toObject()).toJson());
        const CCliResult build = Run({"build", file, Path("depth.zcf")});
        ASSERT_EQ(build.exitCode, 0) << depth << " bits: " << build.err;
        EXPECT_TRUE(DumpObject(Path("depth.zcf")) == original) << depth << " bits";
        ++built;
    }
    EXPECT_GE(built, 3);
}
