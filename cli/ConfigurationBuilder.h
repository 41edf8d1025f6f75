#pragma once

#include "ActionBuilder.h"
#include "BitmapTable.h"
#include "JsonField.h"
#include "WidgetBuilder.h"

#include <QJsonValue>
#include <string>
#include <utility>
#include <vector>

class CDocVorn;
class CFolderDevice;
class CHardkey;
class CJsonErrors;

// Builds a document from a configuration JSON (docs/json-format.md), through the model as
// the editor builds one: devices get their standard keys, widgets their pictures from the
// document's pool, aliases raise their targets' link counts.
//
// Every value is checked for its type and range, every reference for its target, and every
// list for a sane length; the first fault refuses the JSON. Fields that follow from others
// (link counts, group states) are only checked for their type: whether the JSON holds what
// a configuration file would give back is for the caller to compare.
class CConfigurationBuilder {
public:
    // Pictures are decoded through files in scratchFolder.
    CConfigurationBuilder(CDocVorn& document, const std::string& scratchFolder);

    // Fills an empty document; false, with the first fault in errors, when the JSON is
    // refused (the document then holds part of the configuration).
    bool Build(const QJsonValue& json, CJsonErrors& errors);

private:
    void ReadRoot(const CJsonField& root);
    void ReadSettings(const CJsonField& settings);
    void AddDevice(const CJsonField& json);
    void SetDevice(CFolderDevice& device, const CJsonField& json) const;
    void SetKeys(CFolderDevice& device, const CJsonField& keys);
    void SetKey(CHardkey& key, const CJsonField& json);
    void AddPage(CFolderDevice& device, const CJsonField& json);
    void AddAllActions();

    CDocVorn& m_document;
    CBitmapTable m_bitmaps;
    CWidgetBuilder m_widgets;
    CActionBuilder m_actions;
    std::vector<std::pair<CFolderDevice*, CJsonField>> m_deviceActions;
    std::vector<std::pair<CHardkey*, CJsonField>> m_keyActions;
};
