/*
 * Lists this machine's serial ports through Qt's port enumeration and checks whether a device path
 * exists on the file system.
 */
#include "SystemPortSource.h"

#include <QFileInfo>
#include <QSerialPortInfo>

std::vector<std::string> CSystemPortSource::GetSerialPorts() const {
    std::vector<std::string> paths;
    // Keeps each port's full system path rather than its short name, so that Exists can check it.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths.push_back(info.systemLocation().toStdString());
    return paths;
}

bool CSystemPortSource::Exists(const std::string& devicePath) const {
    return QFileInfo::exists(QString::fromStdString(devicePath));
}
