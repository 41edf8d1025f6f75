#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// Where a JSON document differs from another: used to tell a user which value of a
// configuration JSON a configuration file cannot keep as given.
class CJsonDifference {
public:
    // The first difference between the JSON given and the JSON a file gives back, in the
    // order of the keys, as "path: message"; nothing when they are equal. Numbers compare by
    // value (1 and 1.0 are equal). Values that follow from others (link counts, group states)
    // are compared last: when they differ, the cause is usually a difference elsewhere.
    static std::optional<QString> Find(const QJsonValue& given, const QJsonValue& stored);

private:
    static std::optional<QString> Find(const QJsonValue& given, const QJsonValue& stored,
                                       const QString& path, bool derived);
    static std::optional<QString> FindInObject(const QJsonValue& given, const QJsonValue& stored,
                                               const QString& path, bool derived);
    static std::optional<QString> FindInArray(const QJsonValue& given, const QJsonValue& stored,
                                              const QString& path, bool derived);
    static bool IsDerived(const QString& key);
    static bool SameScalar(const QJsonValue& a, const QJsonValue& b);
    // The value as compact JSON, cut short when long.
    static QString Show(const QJsonValue& value);
    static QString At(const QString& path, const QString& message);
};
