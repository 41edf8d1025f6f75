#pragma once

class CFolderDevice;
class CFolderPage;
class CModelDocument;

// A page that moves to another device takes the links to it along. Jumps to the page and
// links to its buttons name the page's device as well: wherever they stand in the document
// they name the new device from then on and count there, so that removing either device
// later finds exactly the links that point into it.
class CPageRelocation {
public:
    static void Retarget(CModelDocument& document, const CFolderPage& page, CFolderDevice* from,
                         CFolderDevice* to);
};
