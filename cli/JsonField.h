#pragma once

#include "Color.h"
#include "Dimension.h"
#include "Point.h"

#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>

class CJsonErrors;

// One value of a JSON document with its path, read with the checks every value of a
// configuration JSON needs: the expected type, ranges for numbers, lengths for texts and
// arrays, and objects that hold exactly the keys they should. A failed check is recorded in
// the shared errors and the getter answers a harmless value (the minimum of a range, false,
// an empty text or array), so a reader can go on and look at the errors once.
class CJsonField {
public:
    CJsonField(const QJsonValue& value, QString path, CJsonErrors& errors);

    const QString& Path() const { return m_path; }
    const QJsonValue& Value() const { return m_value; }
    bool IsNull() const { return m_value.isNull(); }
    bool Failed() const;
    void Fail(const QString& message) const;

    // True when the value is an object holding exactly these keys.
    bool IsObjectWith(std::initializer_list<const char*> keys) const;
    // A member of an object (checked by IsObjectWith first); null when it is missing.
    CJsonField Member(const char* key) const;
    // The keys of an object holding at most maxCount members.
    QStringList Keys(int maxCount) const;
    CJsonField Member(const QString& key) const;
    // The length of an array of at most maxCount elements; 0 for anything else.
    int Size(int maxCount) const;
    CJsonField At(int index) const;

    std::int32_t Int(std::int64_t min, std::int64_t max) const;
    bool Bool() const;
    // A text of at most maxBytes characters, as the Latin-1 bytes the configuration keeps;
    // a character Latin-1 cannot hold is refused.
    std::string Text(int maxBytes) const;
    // One of the given words; the first when the value is none of them.
    QString Choice(std::initializer_list<const char*> choices) const;

    // Configuration values.
    CPoint Point(std::int32_t limit) const;         // {"x", "y"}, each within +-limit
    CDimension Dimension(std::int32_t limit) const; // {"width", "height"}, -1 to limit
    ColorRef Color() const;                         // "#rrggbb"

private:
    QJsonValue m_value;
    QString m_path;
    CJsonErrors* m_errors;
};
