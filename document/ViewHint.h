#pragma once

class CFolder;
class CFolderDevice;
class CFolderPage;
class CModelObject;
class CWidget;

// What a document tells its views after an edit: what kind of change happened and to which
// object. A view rebuilds from the model only what the hint concerns; it never owns the
// object and must not keep the pointer of a removed one, which may be destroyed as soon as
// the views were told.
//
// The main window's refresh codes (102 to 106) and the application-wide broadcasts of the
// border and grid settings (201, 202) are translated into hints with FromCode.
class CViewHint {
public:
    enum class Change {
        Everything, // rebuild every record from the model (a load, a merge)
        Added,      // the object entered the tree
        Removed,    // the object left the tree
        Changed,    // the object's own values changed (for a page: the page and its widgets)
        Moved,      // a page or device went to another place in the tree
        Restacked,  // the page's widgets changed as a whole: stacking order, groups formed or
                    // dissolved, several widgets added, removed or moved at once
        Zoomed,     // the display geometry of every page changed
        Settings,   // remote-wide settings (version string, time-outs, protection)
        Display,    // something only the display depends on
        Border,     // the page border setting
        Grid,       // the grid settings
        Actions     // the object's action list or GID (a button, a device or a hard key)
    };

    // The kind of the object the hint names, so that a view can tell it without a cast.
    enum class Subject { None, Button, Panel, StatusField, Group, Widget, Page, Device, Hardkey };

    // The main window's refresh codes and the border and grid broadcasts.
    enum Code {
        DisplayCode = 102,
        SelectedObjectCode = 103,
        PageCode = 104,
        DeviceCode = 105,
        SettingsCode = 106,
        BorderCode = 201,
        GridCode = 202
    };

    explicit CViewHint(Change change = Change::Everything, CModelObject* object = nullptr);

    // The hint of a refresh code or broadcast for the object it concerns (the selected
    // object, its page, its device, or none); Everything for an unknown code.
    static CViewHint FromCode(int code, CModelObject* object = nullptr);

    Change GetChange() const { return m_change; }
    Subject GetSubject() const { return m_subject; }
    CModelObject* GetObject() const { return m_object; }
    // Where the object stands (or stood, for a removed one): a widget's page, a page's
    // device; null for a top-level device or without an object.
    CFolder* GetContainer() const { return m_container; }

    // The object as a widget, a page or a device; null when it is none of them.
    CWidget* GetWidget() const;
    CFolderPage* GetPage() const;
    CFolderDevice* GetDevice() const;

    bool operator==(const CViewHint& other) const = default;

private:
    Change m_change;
    Subject m_subject = Subject::None;
    CModelObject* m_object;
    CFolder* m_container = nullptr;
};
