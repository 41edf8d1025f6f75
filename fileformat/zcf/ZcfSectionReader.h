#pragma once

#include "ZcfContext.h"

#include <pugixml.hpp>

class CFolderDevice;
class CHardkey;

// Reads one child of the document's root element by its name: the Bitmaps, ModuleExtDatas,
// Actions, ActionLists, Strings, Items, Keys, Pages, Modules and Roots sections and the
// user comments. Unknown elements are skipped, and so are elements of a section that
// carry no valid id. A second definition of an id already read is ignored.
class CZcfSectionReader {
public:
    explicit CZcfSectionReader(CZcfContext& context) : m_context(context) {}

    void Read(const pugi::xml_node& section);

private:
    void ReadBitmap(const pugi::xml_node& bitmap);
    // The pool index of a bitmap file's picture, one reference more; -1 when it fails.
    int PoolBitmap(std::string_view bytes, const std::string& fileName);
    int UnpackBitmap(std::string_view bytes, const std::string& fileName);
    void ReadModuleExtData(const pugi::xml_node& data);
    void ReadActionList(const pugi::xml_node& list);
    void ReadString(const pugi::xml_node& string);
    void ReadKey(const pugi::xml_node& key);
    void ReadKeyBody(const pugi::xml_node& body, CHardkey& key);
    void ReadPage(const pugi::xml_node& page);
    void WalkModule(const pugi::xml_node& module);
    void ReadModuleChild(const pugi::xml_node& child, CZcfLoadState::Module& module);
    void ReadRoots(const pugi::xml_node& roots);
    void ReadRootEntry(const pugi::xml_node& entry);
    void ReadUserComments(const pugi::xml_node& comments);

    CZcfContext& m_context;
};
