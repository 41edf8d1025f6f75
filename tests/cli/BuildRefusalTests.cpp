/*
 * Checks that the build command of the command-line tool refuses broken configuration JSON. Each
 * RefusalCase either edits the JSON dump of a freshly generated configuration through a Change
 * function, or supplies the whole text. The test writes that JSON and places a target file with
 * known content. It then runs build and compares the exit code, the single error line, the
 * untouched target, and the absence of any other file in the target's folder. The Change helpers
 * build on the fixture's Set and Edit, which address nested JSON by slash-separated paths of keys
 * and array indexes.
 */
#include "CeBitmap.h"
#include "CliFixture.h"
#include "ConfigurationJson.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Change = std::function<QJsonValue(const QJsonValue&)>;

// Only one of change and text is used: text wins when it is not null, otherwise change is applied
// to the good JSON. The name becomes the name of the test instance.
struct RefusalCase {
    const char* name;
    Change change;       // applied to a good JSON
    const char* text;    // or the whole text of the JSON, when not null
    const char* message; // what follows "tessaro-cli build: <file>: "
};

// The JSON of a small generated configuration: [0] System, [1] Home, [2] "Device 0" and
// [3] the hidden template "[Device 1]". Page 0 of device 2 holds two buttons, a panel and a
// status field, and groups widgets 0 and 2. A button's actions are three IR codes (database,
// code bytes, database code of a device), a jump, a button link, a key link, a device link, a
// beep and a delay.
const QString Button = "devices/2/pages/0/widgets/0/";

// Captures path and value by copy, because the returned function runs long after the caller's
// arguments are gone. Setting QJsonValue::Undefined removes the key, which the missingKey case
// relies on.
Change SetAt(const QString& path, const QJsonValue& value) {
    return [path, value](const QJsonValue& json) { return CCliFixture::Set(json, path, value); };
}

// Replaces the array at path with that many copies of its first element. For example, Repeat on
// the widgets with 256 yields 256 widgets, one over the 255 limit in the expected message.
Change Repeat(const QString& path, int times) {
    return [path, times](const QJsonValue& json) {
        return CCliFixture::Edit(json, path, [times](const QJsonValue& list) {
            QJsonArray longer;
            for (int i = 0; i < times; ++i)
                longer.append(list.toArray().at(0));
            return longer;
        });
    };
}

// A picture no widget uses: a file cannot keep it.
Change AddUnusedPicture() {
    return [](const QJsonValue& json) {
        // A three-by-two picture; the same size appears at the end of the key in the expected
        // message.
        QImage image(3, 2, QImage::Format_RGB888);
        image.fill(Qt::red);
        CCeBitmap picture;
        picture.SetBitmap(image);
        // The key is computed by the same CConfigurationJson function the tool uses, so the key
        // matches the data and the only fault left is that no widget uses the picture.
        return CCliFixture::Set(json, "bitmaps/" + CConfigurationJson::BitmapKey(picture),
                                QJsonObject{{"bmp", CConfigurationJson::BitmapData(picture)}});
    };
}

// The data of one picture filed under another key.
Change MisfiledPicture() {
    return [](const QJsonValue& json) {
        // The data of the first picture in "bitmaps" is stored again under a key that does not
        // match it. The refusal names the key that this data would give.
        const QJsonObject bitmaps = json["bitmaps"].toObject();
        return CCliFixture::Set(json, "bitmaps/00000000-4x4", bitmaps.begin().value());
    };
}

class BuildRefusal : public CCliFixture, public testing::WithParamInterface<RefusalCase> {
protected:
    // Generates a small configuration file and returns the tool's own dump of it, so every change
    // starts from JSON that build accepts. Two devices with two pages each give the "4 in all"
    // devices and "2 in all" pages quoted in the reference messages.
    QJsonValue GoodJson() {
        CConfigurationGenerator::Options options;
        options.devices = 2;
        options.pagesPerDevice = 2;
        options.buttonsPerPage = 2;
        options.distinctBitmaps = 2;
        return DumpObject(SaveGenerated("good.zcf", options));
    }
};

} // namespace

// A refused JSON ends with exit code 1 and one clear message, and leaves the target file as
// it was, without anything beside it.
TEST_P(BuildRefusal, RefusesWithMessageAndKeepsTheTarget) {
    const RefusalCase& c = GetParam();
    // The good JSON is generated and changed only when no whole text is given.
    const QByteArray text =
        c.text ? QByteArray(c.text) : QJsonDocument(c.change(GoodJson()).toObject()).toJson();
    const std::string json = WriteFile("bad.json", text);
    // The target sits alone in its own folder, so any extra file written beside it shows up in the
    // listing below.
    QDir(dir.path()).mkpath("out");
    const std::string target = WriteFile("out/target.zcf", "previous content");

    const CCliResult result = Run({"build", json, target});
    EXPECT_EQ(result.exitCode, 1);
    // The message carries the program name and the JSON file's path and ends with a single
    // newline, so any second message fails the comparison.
    EXPECT_EQ(result.err, "tessaro-cli build: " + json + ": " + c.message + "\n");
    EXPECT_EQ(ReadFile(target), "previous content");
    // QDir::Hidden adds dot-files to the listing, so hidden files left behind are counted as well.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"target.zcf"});
}

// The cases are grouped from the document as a whole down to references and round-trip values. The
// last argument names each instance after its case's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildRefusal,
    testing::Values(
        // The document.
        RefusalCase{"malformed", nullptr, "{\"formatVersion\": 1,",
                    "not valid JSON: unterminated object at byte 20"},
        RefusalCase{"notAnObject", nullptr, "[1, 2]", "the JSON document is not an object"},
        RefusalCase{"otherFormatVersion", SetAt("formatVersion", 2), nullptr,
                    "formatVersion: this program reads configuration JSON of format version 1"},
        RefusalCase{"missingKey", SetAt("settings", QJsonValue::Undefined), nullptr,
                    "the key \"settings\" is missing"},
        RefusalCase{"unknownKey", SetAt("devices/2/colour", 1), nullptr,
                    "devices[2]: unknown key \"colour\""},
        // Types and ranges.
        RefusalCase{"wrongType", SetAt("devices/2/name", 5), nullptr,
                    "devices[2].name: expected a text, found a number"},
        RefusalCase{"notWhole", SetAt("devices/2/position/x", 1.5), nullptr,
                    "devices[2].position.x: expected a whole number, found a number"},
        RefusalCase{"unknownWidgetKind", SetAt(Button + "kind", "slider"), nullptr,
                    "devices[2].pages[0].widgets[0].kind: expected one of \"button\", "
                    "\"panel\", \"statusField\""},
        RefusalCase{"badPageType", SetAt("devices/2/pages/0/type", 2), nullptr,
                    "devices[2].pages[0].type: expected a page type: 5, 6, 7, 11, 12 or 13"},
        RefusalCase{"upperCaseColour", SetAt(Button + "textColor", "#ABCDEF"), nullptr,
                    "devices[2].pages[0].widgets[0].textColor: expected a colour \"#rrggbb\" "
                    "in lower-case hexadecimal"},
        RefusalCase{"oddCodeBytes", SetAt(Button + "actions/1/code", "0a0"), nullptr,
                    "devices[2].pages[0].widgets[0].actions[1].code: expected pairs of "
                    "lower-case hexadecimal digits"},
        RefusalCase{"unwrittenIRCodeType", SetAt(Button + "actions/0/codeType", 1), nullptr,
                    "devices[2].pages[0].widgets[0].actions[0].codeType: expected 0 (from the "
                    "database), 2 (code bytes) or 3 (database code of a device)"},
        RefusalCase{"longDelay", SetAt(Button + "actions/8/milliseconds", 40000), nullptr,
                    "devices[2].pages[0].widgets[0].actions[8].milliseconds: 40000 is out of "
                    "range (0 to 32000)"},
        // Absurd sizes.
        RefusalCase{"hugeCoordinate", SetAt(Button + "position/y", 1e9), nullptr,
                    "devices[2].pages[0].widgets[0].position.y: 1000000000 is out of range "
                    "(-32767 to 32767)"},
        RefusalCase{"tooManyWidgets", Repeat("devices/2/pages/0/widgets", 256), nullptr,
                    "devices[2].pages[0].widgets: more than 255 elements"},
        RefusalCase{"tooManyActions", Repeat(Button + "actions", 251), nullptr,
                    "devices[2].pages[0].widgets[0].actions: more than 250 elements"},
        RefusalCase{"longLabel", SetAt(Button + "label", QString(5000, 'x')), nullptr,
                    "devices[2].pages[0].widgets[0].label: the text is longer than 4096 "
                    "characters"},
        // Texts are kept in the remote's character set, Latin-1, one byte a character (the
        // euro sign is its 0x80).
        RefusalCase{"labelBeyondLatin1",
                    SetAt(Button + "label", QString::fromUtf8("5 \xE2\x86\x92")), nullptr,
                    "devices[2].pages[0].widgets[0].label: '\xE2\x86\x92' (U+2192) is not in "
                    "the remote's character set (Latin-1)"},
        RefusalCase{"versionStringBeyondLatin1",
                    SetAt("settings/versionString", QString::fromUtf8("v1 \xF0\x9F\x98\x80")),
                    nullptr,
                    "settings.versionString: '\xF0\x9F\x98\x80' (U+1F600) is not in the "
                    "remote's character set (Latin-1)"},
        // References.
        RefusalCase{"noSuchDevice", SetAt(Button + "actions/3/target/device", 99), nullptr,
                    "devices[2].pages[0].widgets[0].actions[3].target.device: there is no "
                    "device 99 (4 in all)"},
        RefusalCase{"noSuchPage", SetAt(Button + "actions/3/target/page", 7), nullptr,
                    "devices[2].pages[0].widgets[0].actions[3].target.page: there is no page 7 "
                    "(2 in all)"},
        RefusalCase{"linkToAPanel", SetAt(Button + "actions/4/target/widget", 2), nullptr,
                    "devices[2].pages[0].widgets[0].actions[4].target.widget: a button link "
                    "must name a button"},
        RefusalCase{"noSuchKey", SetAt(Button + "actions/5/target/key", 999), nullptr,
                    "devices[2].pages[0].widgets[0].actions[5].target.key: the device has no "
                    "key with id 999"},
        RefusalCase{"aliasWithoutTarget", SetAt(Button + "actions/3/target", QJsonValue()), nullptr,
                    "devices[2].pages[0].widgets[0].actions[3].target: an alias needs its "
                    "target: a file cannot hold one without"},
        RefusalCase{"frameMemberMissing", SetAt("devices/2/pages/0/frames/0/1", 9), nullptr,
                    "devices[2].pages[0].frames[0][1]: there is no widget 9 on the page (4 in "
                    "all)"},
        RefusalCase{"widgetInTwoGroups",
                    SetAt("devices/2/pages/0/frames", QJsonArray{QJsonArray{0, 2}, QJsonArray{2}}),
                    nullptr, "devices[2].pages[0].frames[1][0]: widget 2 is already in a group"},
        RefusalCase{"unknownPicture", SetAt(Button + "bitmapNormal", "00000000-1x1"), nullptr,
                    "devices[2].pages[0].widgets[0].bitmapNormal: expected null or the key of a "
                    "picture in \"bitmaps\""},
        RefusalCase{"misfiledPicture", MisfiledPicture(), nullptr,
                    "bitmaps.00000000-4x4: the picture's checksum and size give the key "
                    "\"55e17556-4x4\""},
        RefusalCase{"notABitmap", SetAt("bitmaps/00000000-1x1/bmp", "aGVsbG8="), nullptr,
                    "bitmaps.00000000-1x1.bmp: not a Windows bitmap the editor reads (1 to 32 "
                    "bits per pixel, 1 to 4096 pixels a side)"},
        RefusalCase{"missingKeyOfTheRemote",
                    [](const QJsonValue& json) {
                        // Drops the last key of the device, leaving 17 of the 18 standard keys.
                        return CCliFixture::Edit(json, "devices/2/keys", [](const QJsonValue& v) {
                            QJsonArray keys = v.toArray();
                            keys.removeLast();
                            return keys;
                        });
                    },
                    nullptr,
                    "devices[2].keys: a device has the 18 standard keys of the remote, not 17"},
        // Values a file cannot keep as given: found by reading the configuration back.
        RefusalCase{"wrongLinkCount", SetAt("devices/3/pages/0/widgets/0/linkCount", 9), nullptr,
                    "devices[3].pages[0].widgets[0].linkCount: a configuration file keeps 4 here, "
                    "not 9"},
        RefusalCase{"hiddenNameWithoutMarker", SetAt("devices/3/name", "Device 1"), nullptr,
                    "devices[3].name: a configuration file keeps \"[evice ]\" here, not "
                    "\"Device 1\""},
        RefusalCase{"unusedPicture", AddUnusedPicture(), nullptr,
                    "bitmaps.69b7830c-3x2: a configuration file does not keep this"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });
