#pragma once

#include "Dimension.h"
#include "ZcfLoadState.h"
#include "ZcfSource.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

class CDocVorn;

// What the readers of the sections share during one read: the document being filled, the
// collected state, the source of the bitmap files, and the look-ups by which an element reads the
// content other elements defined before it.
class CZcfContext {
public:
    CZcfContext(CDocVorn& document, CZcfLoadState& state, CZcfSource& source)
        : m_document(document), m_state(state), m_source(source) {}

    CDocVorn& Document() const { return m_document; }
    CZcfLoadState& State() const { return m_state; }
    // Where the bitmap files are read.
    CZcfSource& Source() const { return m_source; }

    // The child nodes of a node in order, the same as the library's children(), at two
    // library calls a step: that range costs five calls to set up and three a step, and most
    // elements of a document have one to a few children.
    class Children {
    public:
        struct End {};
        class Iterator {
        public:
            explicit Iterator(const pugi::xml_node& node) : m_node(node) {}
            pugi::xml_node operator*() const { return m_node; }
            Iterator& operator++() {
                m_node = m_node.next_sibling();
                return *this;
            }
            bool operator!=(End) const { return !m_node.empty(); }

        private:
            pugi::xml_node m_node;
        };

        explicit Children(const pugi::xml_node& parent) : m_first(parent.first_child()) {}
        Iterator begin() const { return Iterator(m_first); }
        End end() const { return {}; }

    private:
        pugi::xml_node m_first;
    };

    // The id of an element or reference: its first attribute as a decimal, whatever the
    // attribute is called.
    static std::optional<std::int32_t> Id(const pugi::xml_node& node);
    // The text of an element without surrounding blanks; when it has none of its own, the
    // text of its first child element (colours may come wrapped in an "RGB" element).
    static std::string_view Text(const pugi::xml_node& node);
    // Element names are compared very often, and most differ within their first letters: a
    // loop in place costs less than a call to the library's comparison. A reader that tries
    // many names on one element asks the element for its name once.
    static bool Is(const char* own, const char* name) {
        for (; *own == *name; ++own, ++name) {
            if (*own == '\0')
                return true;
        }
        return false;
    }
    static bool Is(const pugi::xml_node& node, const char* name) { return Is(node.name(), name); }

    // The text of the STRING a reference names; empty when it was not read (yet).
    std::string String(const pugi::xml_node& reference) const;

    // Moves the actions of the ACTIONLIST a reference names into an owner's list. An action
    // belongs to the first owner that takes it: another reference to the list, or another list
    // naming the action, gets nothing.
    template <typename Owner>
    void TakeActions(const pugi::xml_node& reference, Owner& owner) const {
        const auto id = Id(reference);
        CZcfLoadState::ActionList* list = id ? m_state.actionLists.Find(*id) : nullptr;
        if (!list)
            return;
        for (std::size_t a = list->first; a < list->first + list->count; ++a) {
            CZcfLoadState::Action* action = m_state.actions.Find(m_state.actionIds[a]);
            if (action && action->owned)
                owner.AddAction(action->Place());
        }
        // Every action of the list has an owner now, so the list has nothing more to give;
        // emptied, it costs nothing however often it is named.
        list->count = 0;
    }

    // A bitmap a widget is given: the pool index with one more reference taken for the
    // widget, its dimension, and the transparent colour index of its BITMAP.
    struct UsedBitmap {
        int index = -1;
        CDimension dimension;
        std::int32_t transparentIndex = -1;
    };
    std::optional<UsedBitmap> UseBitmap(const pugi::xml_node& reference) const;
    // Gives a widget's previous bitmap back, before a second element of the same state
    // replaces it.
    void ReleaseBitmap(int index) const;

    // Stops the read: the file goes over one of its limits. The first reason is kept.
    void Refuse(const std::string& reason) const;
    bool Refused() const { return !m_state.refusal.empty(); }
    // Takes the pixels of a picture about to be unpacked from the file's budget; refuses the
    // file and answers false when they are more than is left.
    bool TakePixels(std::int64_t pixels) const;

private:
    CDocVorn& m_document;
    CZcfLoadState& m_state;
    CZcfSource& m_source;
};
