#pragma once

#include <string>
#include <vector>

class CModelObject;

// One line of the jump or link dialog's tree: its text, its icon, its index in its parent's
// model list (folders, widgets or hard keys) and the model object it stands for.
struct CTargetTreeItem {
    std::string text;
    int icon = 0;
    int index = -1;
    CModelObject* object = nullptr; // not owned
    std::vector<CTargetTreeItem> children;
};
