/*
 * Wraps one JSON value with its dotted path and a pointer to a shared CJsonErrors. Member and At
 * make child fields whose paths extend the parent's, e.g. "devices[2].name", and whose faults go
 * to the same errors. Each getter checks type and bounds, records a fault through Fail and returns
 * a fallback, so reading can go on. Since CJsonErrors keeps only the first fault, the message
 * names the first bad value met. The errors object must outlive every field made from it.
 */
#include "JsonField.h"

#include "JsonErrors.h"
#include "Latin1Text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cmath>

namespace {

// Names the JSON type for messages such as "expected a text, found a number"; an undefined value,
// as a missing member gives, reads "nothing".
QString TypeName(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "a boolean";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a text";
    case QJsonValue::Array:
        return "an array";
    case QJsonValue::Object:
        return "an object";
    default:
        return "nothing";
    }
}

} // namespace

CJsonField::CJsonField(const QJsonValue& value, QString path, CJsonErrors& errors)
    : m_value(value), m_path(std::move(path)), m_errors(&errors) {}

bool CJsonField::Failed() const {
    return m_errors->Failed();
}

void CJsonField::Fail(const QString& message) const {
    m_errors->Add(m_path, message);
}

bool CJsonField::IsObjectWith(std::initializer_list<const char*> keys) const {
    if (!m_value.isObject()) {
        Fail("expected an object, found " + TypeName(m_value));
        return false;
    }
    const QJsonObject object = m_value.toObject();
    // Missing keys are checked before unknown ones, and only the first of either is reported.
    for (const char* key : keys) {
        if (!object.contains(QLatin1String(key))) {
            Fail(QString("the key \"%1\" is missing").arg(key));
            return false;
        }
    }
    for (const QString& key : object.keys()) {
        bool known = false;
        for (const char* expected : keys)
            known = known || key == QLatin1String(expected);
        if (!known) {
            Fail(QString("unknown key \"%1\"").arg(key));
            return false;
        }
    }
    return true;
}

CJsonField CJsonField::Member(const char* key) const {
    return Member(QString::fromLatin1(key));
}

CJsonField CJsonField::Member(const QString& key) const {
    const QString path = m_path.isEmpty() ? key : m_path + "." + key;
    // On a value that is no object, toObject gives an empty object, so the member is undefined and
    // its getters report "found nothing".
    return CJsonField(m_value.toObject().value(key), path, *m_errors);
}

QStringList CJsonField::Keys(int maxCount) const {
    if (!m_value.isObject()) {
        Fail("expected an object, found " + TypeName(m_value));
        return {};
    }
    const QJsonObject object = m_value.toObject();
    if (object.size() > maxCount) {
        Fail(QString("more than %1 entries").arg(maxCount));
        return {};
    }
    return object.keys();
}

int CJsonField::Size(int maxCount) const {
    if (!m_value.isArray()) {
        Fail("expected an array, found " + TypeName(m_value));
        return 0;
    }
    const qsizetype size = m_value.toArray().size();
    if (size > maxCount) {
        Fail(QString("more than %1 elements").arg(maxCount));
        return 0;
    }
    return static_cast<int>(size);
}

CJsonField CJsonField::At(int index) const {
    // An index outside the array gives an undefined value; Size gives the bound to stay within.
    return CJsonField(m_value.toArray().at(index), m_path + QString("[%1]").arg(index), *m_errors);
}

std::int32_t CJsonField::Int(std::int64_t min, std::int64_t max) const {
    const double number = m_value.toDouble();
    if (!m_value.isDouble() || std::floor(number) != number) {
        Fail("expected a whole number, found " + TypeName(m_value));
        return static_cast<std::int32_t>(min);
    }
    if (number < static_cast<double>(min) || number > static_cast<double>(max)) {
        Fail(QString("%1 is out of range (%2 to %3)").arg(number, 0, 'g', 17).arg(min).arg(max));
        return static_cast<std::int32_t>(min);
    }
    // The range test comes first, so the cast sees a value between min and max; those bounds must
    // fit an int32 for the value to be kept.
    return static_cast<std::int32_t>(number);
}

bool CJsonField::Bool() const {
    if (!m_value.isBool()) {
        Fail("expected true or false, found " + TypeName(m_value));
        return false;
    }
    return m_value.toBool();
}

std::string CJsonField::Text(int maxBytes) const {
    if (!m_value.isString()) {
        Fail("expected a text, found " + TypeName(m_value));
        return {};
    }
    // The configuration keeps a text as the remote's Latin-1 bytes, one per character.
    const QString text = m_value.toString();
    qsizetype refused = -1;
    std::optional<std::string> latin1 = CLatin1Text::FromString(text, &refused);
    if (!latin1) {
        Fail(CLatin1Text::Describe(text, refused) +
             " is not in the remote's character set (Latin-1)");
        return {};
    }
    // Latin-1 is one byte per character, so the byte count is also the character count.
    if (latin1->size() > static_cast<std::size_t>(maxBytes)) {
        Fail(QString("the text is longer than %1 characters").arg(maxBytes));
        return {};
    }
    return std::move(*latin1);
}

QString CJsonField::Choice(std::initializer_list<const char*> choices) const {
    const QString value = m_value.toString();
    QStringList allowed;
    for (const char* choice : choices) {
        if (m_value.isString() && value == QLatin1String(choice))
            return value;
        allowed << QString("\"%1\"").arg(choice);
    }
    Fail("expected one of " + allowed.join(", "));
    // On a fault the first choice is returned, so the list should start with the default.
    return QString::fromLatin1(*choices.begin());
}

CPoint CJsonField::Point(std::int32_t limit) const {
    if (!IsObjectWith({"x", "y"}))
        return {};
    return {Member("x").Int(-limit, limit), Member("y").Int(-limit, limit)};
}

CDimension CJsonField::Dimension(std::int32_t limit) const {
    if (!IsObjectWith({"height", "width"}))
        return {};
    // Both members may be -1, the lowest value Int allows here; a failed object check gives a
    // default CDimension.
    return {Member("height").Int(-1, limit), Member("width").Int(-1, limit)};
}

ColorRef CJsonField::Color() const {
    const QString text = m_value.toString();
    bool valid = m_value.isString() && text.size() == 7 && text.startsWith('#');
    for (qsizetype i = 1; valid && i < text.size(); ++i)
        valid = QStringLiteral("0123456789abcdef").contains(text[i]);
    if (!valid) {
        Fail("expected a colour \"#rrggbb\" in lower-case hexadecimal");
        return 0;
    }
    const uint rgb = text.mid(1).toUInt(nullptr, 16);
    // The three bytes are taken from the parsed number: "#1a2b3c" gives 0x1a2b3c, so red is 0x1a,
    // green 0x2b and blue 0x3c.
    return MakeColor(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb));
}
