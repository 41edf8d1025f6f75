/*
 * Defines the root class record, which has no base and no creator. It walks base links to answer
 * derivation tests.
 */
#include "ModelObject.h"

const CClassRecord CModelObject::classCModelObject = {"CModelObject", nullptr, nullptr};

bool CClassRecord::IsDerivedFrom(const CClassRecord* base) const {
    for (const CClassRecord* record = this; record; record = record->m_base) {
        if (record == base)
            return true;
    }
    return false;
}
