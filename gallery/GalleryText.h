#pragma once

#include <QString>
#include <QVariant>
#include <string>

// Gallery texts are Latin-1 in the model and Unicode in the database.
inline QString GalleryDbText(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

inline std::string GalleryModelText(const QVariant& value) {
    return value.toString().toLatin1().toStdString();
}
