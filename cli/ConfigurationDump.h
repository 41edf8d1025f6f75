#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <map>
#include <unordered_map>

class CAction;
class CActionAlias;
class CActionIRCode;
class CActionSet;
class CDocVorn;
class CFolder;
class CFolderPage;
class CHardkey;
class CWidget;
class CWidgetButton;
class CWidgetPanel;
class CWidgetStatusField;

// The configuration JSON of a document: everything a configuration file carries, in a form
// that `build` turns back into the same file. docs/json-format.md describes every key.
//
// Objects are referred to by their positions in the JSON: devices by their index in
// "devices", pages by their index in their device's "pages", widgets by their index in their
// page's "widgets", hard keys by their key id, pictures by their key in "bitmaps".
class CConfigurationDump {
public:
    // mode is the mode the file was saved in: "STANDARD" or "ADVANCED".
    static QJsonObject Dump(const CDocVorn& document, const QString& mode);

private:
    explicit CConfigurationDump(const CDocVorn& document) : m_document(document) {}

    void NumberObjects();
    QJsonObject Settings() const;
    QJsonObject Device(const CFolder& folder);
    QJsonObject Page(const CFolderPage& page);
    QJsonArray Frames(const CFolderPage& page) const;
    QJsonObject Widget(const CWidget& widget);
    void AddButton(const CWidgetButton& button, QJsonObject& json);
    void AddPanel(const CWidgetPanel& panel, QJsonObject& json);
    void AddStatusField(const CWidgetStatusField& field, QJsonObject& json);
    QJsonObject Key(const CHardkey& key) const;
    QJsonArray Actions(const CActionSet& actions) const;
    QJsonObject Action(const CAction& action) const;
    static QJsonObject IRCode(const CActionIRCode& code);
    QJsonValue AliasTarget(const CActionAlias& alias) const;
    // The key of a pooled picture, remembered for the "bitmaps" table; null for -1.
    QJsonValue BitmapRef(int index);
    QJsonObject Bitmaps() const;
    int IndexOf(const void* object) const;

    const CDocVorn& m_document;
    // The position of every device, page and widget in its list in the JSON.
    std::unordered_map<const void*, int> m_indices;
    // Pool index -> key of the pictures the widgets use.
    std::map<int, QString> m_bitmaps;
};
