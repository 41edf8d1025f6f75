#include "ConnectString.h"
#include "OdbcIniFile.h"
#include "SqlScript.h"

#include <gtest/gtest.h>

// The data source name, user and password of connect strings, and the strings refused.
TEST(ConnectString, TakesTheStringApart) {
    const struct {
        const char* text;
        bool valid;
        const char* dsn;
        const char* user;
        const char* password;
    } cases[] = {
        {"ODBC;DSN=QM140DAT", true, "QM140DAT", "", ""},
        {"ODBC;UID=Admin;PWD=pw;DSN=ZT4700_EDIT_GALLERY", true, "ZT4700_EDIT_GALLERY", "Admin",
         "pw"},
        {"DSN=X", true, "X", "", ""},
        {"odbc; dsn = X ;uid=u;", true, "X", "u", ""},
        {"DSN=X;DSN=Y", true, "X", "", ""},
        {"ODBC;FILEDSN=a.dsn", true, "", "", ""},
        {"ODBC;PWD={a;b}}c};DSN=X", true, "X", "", "a;b}c"},
        {"DSN=;UID=u", true, "", "u", ""},
        {"", true, "", "", ""},
        {"ODBC;QM140DAT", false, "", "", ""},
        {"DSN=X;ODBC", false, "", "", ""},
        {"=X", false, "", "", ""},
        {"DSN={X", false, "", "", ""},
        {"DSN={X}Y", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CConnectString parts;
        std::string error;
        EXPECT_EQ(parts.Parse(c.text, error), c.valid);
        EXPECT_EQ(error.empty(), c.valid);
        EXPECT_EQ(parts.GetDSN(), c.dsn);
        EXPECT_EQ(parts.Get("UID").value_or(""), c.user);
        EXPECT_EQ(parts.Get("pwd").value_or(""), c.password);
    }
}

// Names and keys are found without regard to case, the first section of a name counts, and
// a value set in a section goes after its last entry, before the blank lines that part it
// from the next.
TEST(OdbcIniFile, EditsInPlace) {
    COdbcIniFile file;
    file.Parse("# note\r\n[A]\r\nkey = one\r\n\r\n[B]\nx=1\n[a]\nkey=two\n");
    EXPECT_EQ(file.GetValue("a", "KEY"), "one");
    EXPECT_EQ(file.GetValue("C", "key"), std::nullopt);
    file.SetValue("A", "New", "v");
    file.SetValue("A", "Key", "three");
    file.SetValue("C", "y", "2");
    file.RemoveValue("B", "X");
    file.RemoveRepeatedSections("A");
    EXPECT_EQ(file.ToText(), "# note\n[A]\nKey=three\nNew=v\n\n[B]\n\n[C]\ny=2\n");
}

// Garbage: what is neither blank, a comment, a section header nor a key=value line inside a
// section.
TEST(OdbcIniFile, FindsGarbageLines) {
    COdbcIniFile file;
    file.Parse(std::string("x=1\n[]\n[A\n\tok=1\n;c\n[A]\nk=v\nword\n=v\nbad\x01=2\n", 39));
    EXPECT_EQ(file.GetGarbageLines(), (std::vector<int>{1, 2, 3, 4, 8, 9, 10}));
    file.RemoveGarbage();
    EXPECT_EQ(file.ToText(), ";c\n[A]\nk=v\n");
}

// Shipped scripts: statements end with ";" at a line's end, "--" lines are comments;
// anything else is refused with its reason.
TEST(SqlScript, SplitsStatementsAndRefusesBadScripts) {
    CSqlScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("-- a table\nCREATE TABLE T (\n  A INTEGER\n);\n\n"
                             "INSERT INTO T (A) VALUES (1);",
                             error));
    EXPECT_EQ(script.GetStatements(), (std::vector<std::string>{"CREATE TABLE T (\nA INTEGER\n)",
                                                                "INSERT INTO T (A) VALUES (1)"}));
    const struct {
        std::string text;
        const char* reason;
    } bad[] = {
        {"CREATE TABLE T (A INTEGER);\nDROP TABLE T", "has no closing"},
        {"-- only a comment\n", "no statement"},
        {std::string("SELECT 1;\0", 10), "NUL"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.reason);
        EXPECT_FALSE(script.Parse(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(script.GetStatements().empty());
    }
}
