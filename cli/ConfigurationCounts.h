#pragma once

class CActionSet;
class CDocVorn;
class CFolder;
class CFolderPage;

// How much a configuration holds, for `tessaro-cli info`.
struct CConfigurationCounts {
    int devices = 0; // every top-level folder: the System and Home devices included
    int pages = 0;
    int buttons = 0;
    int panels = 0;
    int statusFields = 0;
    int otherWidgets = 0;
    int frames = 0;
    // Keys with at least one action or a GID.
    int programmedKeys = 0;
    int irCodes = 0;
    int aliases = 0;
    int beeps = 0;
    int delays = 0;
    int otherActions = 0;
    // Pictures in the document's pool.
    int bitmaps = 0;

    int Widgets() const { return buttons + panels + statusFields + otherWidgets; }
    int Actions() const { return irCodes + aliases + beeps + delays + otherActions; }

    static CConfigurationCounts Count(const CDocVorn& document);

private:
    void AddFolder(const CFolder& folder);
    void AddPage(const CFolderPage& page);
    void AddActions(const CActionSet& actions);
};
