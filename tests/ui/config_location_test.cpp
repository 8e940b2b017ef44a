/*
 * Checks the path helpers on tables of literal paths, then the name of the settings file. That
 * name is asked for inside this test process and in a separate probe process, which waits for a
 * line of input so that its executable can be swapped before it answers. A name given to
 * SetConfigFileName outlasts the call, so the test that sets one clears it again.
 */
#include "ui/config_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ChangeFileExt, ReplacesTheExtensionOfTheNamePartOnly)
{
    // Only what follows the last dot of the name part is replaced: "dotrune.tar.gz" keeps its
    // ".tar", and the dot in "dotrune-1.2/" does not count. A name such as ".dotrune" is all
    // extension and leaves just ".ini".
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/opt/dotrune/dotrune.exe", "/opt/dotrune/dotrune.ini"},
        {"/opt/dotrune/dotrune", "/opt/dotrune/dotrune.ini"},
        {"/opt/dotrune-1.2/dotrune", "/opt/dotrune-1.2/dotrune.ini"},
        {"/home/a.b/.c.d/dotrune", "/home/a.b/.c.d/dotrune.ini"},
        {"/home/a.b/dotrune.tar.gz", "/home/a.b/dotrune.tar.ini"},
        {"/home/a/dotrune.", "/home/a/dotrune.ini"},
        {"/home/a/.dotrune", "/home/a/.ini"},
        {"dotrune", "dotrune.ini"},
        {"dotrune.bin", "dotrune.ini"},
        {"./dotrune", "./dotrune.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ChangeFileExt(c.path, ".ini"), c.expected);
    }
}

TEST(ExtractFileName, SplitsAtTheLastSlash)
{
    // The folder keeps its slash, so folder plus name gives the whole path again. Either part may
    // be empty.
    const struct {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {
        {"/opt/v1.2/dotrune", "dotrune", "/opt/v1.2/"},
        {"/opt/v1.2/", "", "/opt/v1.2/"},
        {"dotrune.ini", "dotrune.ini", ""},
        {"/dotrune", "dotrune", "/"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFilePath(c.path), c.folder);
    }
}

TEST(ConfigFileName, IsTheExecutablesPathWithIniUnlessSetElsewhere)
{
    SetConfigFileName("/tmp/elsewhere/settings.ini");
    EXPECT_EQ(ConfigFileName(), "/tmp/elsewhere/settings.ini");
    // An empty name ends the override, and the name comes from the executable again.
    SetConfigFileName("");
    // This test program's name has no extension.
    EXPECT_EQ(ConfigFileName(), QCoreApplication::applicationFilePath().toStdString() + ".ini");
}

// A copy of the probe program in a dotted folder, run; while it runs its file may be replaced, as a
// rebuild or an update does (the running image's file is unlinked and a new one takes its name).
TEST(ConfigFileName, FollowsTheExecutableAlsoWhenItWasReplacedWhileRunning)
{
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "as started");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath("build.1.2");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString program = folder + "/probe";
        ASSERT_TRUE(QFile::copy(QStringLiteral(DOTRUNE_CONFIG_PROBE), program));

        QProcess probe;
        probe.start(program, {});
        ASSERT_TRUE(probe.waitForStarted(5000));
        if (replaced) {
            // QFile::copy does not overwrite, so the old file has to go first. The running process
            // keeps its unlinked image.
            ASSERT_TRUE(QFile::remove(program));
            ASSERT_TRUE(QFile::copy(QStringLiteral(DOTRUNE_CONFIG_PROBE), program));
        }
        // The probe is held in getline until this newline, so it works out its name after the
        // swap.
        probe.write("\n");
        probe.closeWriteChannel();
        ASSERT_TRUE(probe.waitForFinished(5000));
        EXPECT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), (folder + "/probe.ini").toStdString());
    }
}

} // namespace
