/*
 * Compares a given JSON value with the one a configuration file gives back by walking both trees
 * together. Find dispatches on type to FindInObject and FindInArray, which recurse with a growing
 * path such as "devices[2].pages[0].name", and the first difference found ends the walk. The
 * public Find makes two passes, the first skipping derived keys and the second including them, so
 * a derived value is reported only when nothing else differs.
 */
#include "JsonDifference.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qsizetype MaxShown = 60;

QString Member(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + "." + key;
}

} // namespace

std::optional<QString> CJsonDifference::Find(const QJsonValue& given, const QJsonValue& stored) {
    if (auto difference = Find(given, stored, QString(), false))
        return difference;
    return Find(given, stored, QString(), true);
}

bool CJsonDifference::IsDerived(const QString& key) {
    return key == "linkCount" || key == "groupState";
}

std::optional<QString> CJsonDifference::Find(const QJsonValue& given, const QJsonValue& stored,
                                             const QString& path, bool derived) {
    if (given.isObject() && stored.isObject())
        return FindInObject(given, stored, path, derived);
    if (given.isArray() && stored.isArray())
        return FindInArray(given, stored, path, derived);
    if (SameScalar(given, stored))
        return std::nullopt;
    // Values of different kinds, e.g. an object against a number, also end up here and are
    // reported with both values shown.
    return At(path, "a configuration file keeps " + Show(stored) + " here, not " + Show(given));
}

std::optional<QString> CJsonDifference::FindInObject(const QJsonValue& given,
                                                     const QJsonValue& stored, const QString& path,
                                                     bool derived) {
    const QJsonObject a = given.toObject();
    const QJsonObject b = stored.toObject();
    for (auto it = a.begin(); it != a.end(); ++it) {
        // A missing key is reported in the first pass too, derived or not. Keys present only in
        // the stored object are looked for after every given key has matched.
        if (!b.contains(it.key()))
            return At(Member(path, it.key()), "a configuration file does not keep this");
        if (!derived && IsDerived(it.key()))
            continue;
        if (auto difference = Find(it.value(), b.value(it.key()), Member(path, it.key()), derived))
            return difference;
    }
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (!a.contains(it.key()))
            return At(Member(path, it.key()),
                      "missing; a configuration file has " + Show(it.value()));
    }
    return std::nullopt;
}

std::optional<QString> CJsonDifference::FindInArray(const QJsonValue& given,
                                                    const QJsonValue& stored, const QString& path,
                                                    bool derived) {
    const QJsonArray a = given.toArray();
    const QJsonArray b = stored.toArray();
    // Elements are compared by position up to the shorter length, so a differing element is
    // reported before a differing count.
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (auto difference = Find(a.at(i), b.at(i), path + QString("[%1]").arg(i), derived))
            return difference;
    }
    if (a.size() == b.size())
        return std::nullopt;
    return At(
        path,
        QString("a configuration file keeps %1 entries here, not %2").arg(b.size()).arg(a.size()));
}

bool CJsonDifference::SameScalar(const QJsonValue& a, const QJsonValue& b) {
    // isDouble holds for every JSON number, so any two numbers compare as doubles.
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    return a == b;
}

QString CJsonDifference::Show(const QJsonValue& value) {
    QString text;
    if (value.isObject())
        text = QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    else if (value.isArray())
        text = QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    else
        // A scalar is shown through a one-element array, without its brackets.
        text = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))
                   .mid(1)
                   .chopped(1);
    // Only text beyond 60 characters is cut, with "..." added, so that one message stays readable.
    return text.size() > MaxShown ? text.left(MaxShown) + "..." : text;
}

QString CJsonDifference::At(const QString& path, const QString& message) {
    return path.isEmpty() ? message : path + ": " + message;
}
