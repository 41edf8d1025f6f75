#pragma once

#include <string_view>

class CModelObject;

// Run-time class record of a model class: its name, its base class, and how to create a
// default object of it. Lists destroy elements of any kind through the virtual destructor;
// readers and copy code create objects from a class record.
struct CClassRecord {
    const char* m_name;
    const CClassRecord* m_base;
    CModelObject* (*m_create)(); // null for abstract classes

    // A new default object of this class, or null for an abstract class.
    CModelObject* CreateObject() const { return m_create ? m_create() : nullptr; }
    bool IsDerivedFrom(const CClassRecord* base) const;

    // The record of a model class by its name ("CWidgetButton"), or null.
    static const CClassRecord* FromName(std::string_view name);
};

// Base of every polymorphic model class.
class CModelObject {
public:
    static const CClassRecord classCModelObject;

    virtual ~CModelObject() = default;
    virtual const CClassRecord* GetClassRecord() const { return &classCModelObject; }

    const char* GetClassName() const { return GetClassRecord()->m_name; }
    bool IsKindOf(const CClassRecord* record) const {
        return GetClassRecord()->IsDerivedFrom(record);
    }

protected:
    CModelObject() = default;
    CModelObject(const CModelObject&) = default;
    CModelObject& operator=(const CModelObject&) = default;
};

// In a class body: declares the class record.
#define DECLARE_MODEL_CLASS(name)                                                                  \
public:                                                                                            \
    static const CClassRecord class##name;                                                         \
    const CClassRecord* GetClassRecord() const override {                                          \
        return &class##name;                                                                       \
    }                                                                                              \
                                                                                                   \
private:

// In the class's source file: defines the record of a class that can be created.
#define IMPLEMENT_MODEL_CLASS(name, base)                                                          \
    const CClassRecord name::class##name = {#name, &base::class##base,                             \
                                            []() -> CModelObject* { return new name; }};

// In the class's source file: defines the record of an abstract class.
#define IMPLEMENT_ABSTRACT_MODEL_CLASS(name, base)                                                 \
    const CClassRecord name::class##name = {#name, &base::class##base, nullptr};
