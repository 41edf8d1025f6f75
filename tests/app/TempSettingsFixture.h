#pragma once

#include "Registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

// A fixture with an installed Settings group of its own and a fresh application folder. The
// settings file lives in one temporary folder per test program (the store reads its location
// once); each test then uses a product version, and so a group, of its own.
class CTempSettingsFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file path below the temporary application folder.
    std::string PathOf(const std::string& name) const;
    // Creates an empty file below the temporary application folder and answers its path.
    std::string MakeFile(const std::string& name) const;

    QTemporaryDir home;
    std::string version;
    std::unique_ptr<CRegistry> registry;
};
