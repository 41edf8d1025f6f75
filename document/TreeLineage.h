#pragma once

class CFolder;
class CModelDocument;
class CModelObject;

// Where an object stands in the configuration tree, for the references held outside it and
// the objects undo elements hold: an object leaving the tree takes everything below it
// along.
class CTreeLineage {
public:
    // True when the object is the ancestor or stands below it (a widget on a page of it, a
    // page or hard key folder under it), by the parents the objects name. A group's members
    // stand on their page, not in the group. False when either is null.
    static bool IsWithin(const CModelObject* object, const CModelObject* ancestor);

    // True when the folder, or anything its lists hold below it (sub-folders, widgets,
    // frames, hard keys), is the object.
    static bool Holds(const CFolder* folder, const CModelObject* object);
    // True when one of the document's top-level folders holds the object.
    static bool IsInTree(const CModelDocument& document, const CModelObject* object);
};
