#pragma once

#include "ModelObject.h"

// Base of the remote-wide properties of a remote model.
class CSystemProperties : public CModelObject {
    DECLARE_MODEL_CLASS(CSystemProperties)
public:
    CSystemProperties() = default;
    ~CSystemProperties() override = default;

protected:
    CSystemProperties(const CSystemProperties&) = default;
    CSystemProperties& operator=(const CSystemProperties&) = default;
};
