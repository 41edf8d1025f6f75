#pragma once

#include "ModelObject.h"

#include <cstdint>

class CModelDocument;

// One step the remote performs when a button, hard key or device is activated. Code that
// dispatches on the kind of an action reads the action type, not the class.
class CAction : public CModelObject {
    DECLARE_MODEL_CLASS(CAction)
public:
    enum Type : std::int32_t { TypeIRCode = 0, TypeAlias = 1, TypeBeep = 2, TypeDelay = 3 };

    CAction() = default;
    ~CAction() override = default;
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;

    std::int32_t GetActionType() const { return m_nActionType; }
    // Accepts 0 to 3; any other value is refused and the type stays.
    bool SetActionType(std::int32_t type);

    CModelDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CModelDocument* document) { m_pDocument = document; }

protected:
    // For the one action that can be copied: the copy starts without type and document.
    struct CopyTag {};
    explicit CAction(CopyTag) {}

private:
    std::int32_t m_nActionType = -1;
    CModelDocument* m_pDocument = nullptr; // not owned
};
