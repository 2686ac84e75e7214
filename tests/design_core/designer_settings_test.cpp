/*
 * Checks how the designer's settings are read from and written to an ini text, and where the
 * settings file and the default project are kept. Reading is lenient, with defaults for what is
 * absent or malformed, while writing gives every key in a fixed order, so that text written and
 * read again yields equal settings. The folder tests cover a designer folder that can be written
 * and one that cannot, where the user's own folders are used instead.
 */
#include "design_support/designer_fixture.h"

#include "design_core/designer_folders.h"
#include "design_core/designer_settings.h"
#include "design_core/ini_text.h"
#include "project/project_error.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(DesignerSettings, AnEmptyFileGivesTheDefaults)
{
    const TDesignerSettings settings = designerSettingsFromText("", "/designer/CDROM");
    EXPECT_EQ(settings.GridX, 8);
    EXPECT_EQ(settings.GridY, 8);
    EXPECT_TRUE(settings.DisplayGrid);
    EXPECT_TRUE(settings.SnaptoGrid);
    EXPECT_TRUE(settings.KeepInForm);
    EXPECT_TRUE(settings.DesignSound);
    EXPECT_TRUE(settings.DesignHint);
    EXPECT_EQ(settings.BackColor, -16777192); // the tool-tip background
    EXPECT_EQ(settings.GridColor, 255);
    EXPECT_EQ(settings.NColor, 255);
    EXPECT_EQ(settings.MColor, 255);
    EXPECT_EQ(settings.LColor, 255);
    EXPECT_TRUE(settings.Show);
    EXPECT_EQ(settings.DefaultPath, "/designer/CDROM");
    // A file that does not exist is no error: it reads as an empty one does.
    EXPECT_EQ(readDesignerSettings("/no/such/Quillmere.ini", "/designer/CDROM"), settings);
}

TEST(DesignerSettings, AreWrittenInFullInTheirOrder)
{
    TDesignerSettings settings;
    settings.GridX = 12;
    settings.KeepInForm = false;
    // Colours are written as decimal numbers: 0x00FF00 is 255 * 256, the 65280 expected below.
    settings.MColor = 0x00FF00;
    settings.Show = false;
    settings.DefaultPath = "/discs/My CD";
    // Keys that still have their default value are written too. Truth values become 1 and 0, and
    // lines end in CR LF.
    EXPECT_EQ(designerSettingsText(settings), "[Option]\r\n"
                                              "GridX=12\r\n"
                                              "GridY=8\r\n"
                                              "BackColor=-16777192\r\n"
                                              "GridColor=255\r\n"
                                              "NColor=255\r\n"
                                              "MColor=65280\r\n"
                                              "LColor=255\r\n"
                                              "DisplayGrid=1\r\n"
                                              "SnaptoGrid=1\r\n"
                                              "KeepInForm=0\r\n"
                                              "DesignSound=1\r\n"
                                              "DesignHint=1\r\n"
                                              "Show=0\r\n"
                                              "[Start]\r\n"
                                              "DefaultPath=/discs/My CD\r\n");
    // The fallback path differs from the one in the text, so equality also shows that a
    // DefaultPath in the text is preferred to it.
    EXPECT_EQ(designerSettingsFromText(designerSettingsText(settings), "/elsewhere"), settings);
}

TEST(DesignerSettings, AreReadTolerantly)
{
    // Section and key names match in any letter case, and spaces around keys and values are
    // dropped: "  gridx = 16  " below "[OPTION]" sets GridX to 16.
    const TDesignerSettings settings =
        designerSettingsFromText("; written by hand\n"
                                 "[OPTION]\n"
                                 "  gridx = 16  \n"
                                 "GridY=wide\n" // no number: the default stays
                                 "GridX=24\n"   // the first of two keys wins
                                 "DisplayGrid=0\n"
                                 "SnaptoGrid=7\n"        // any number but 0 is true
                                 "DesignHint=True\n"     // no number: the default stays
                                 "GridColor=$00FF0000\n" // hexadecimal
                                 "NColor=-16777201\n"
                                 "[Other]\n"
                                 "KeepInForm=0\n" // another section's key
                                 "[start]\n"
                                 "DefaultPath = /a=b/c \n",
                                 "/default");
    EXPECT_EQ(settings.GridX, 16);
    EXPECT_EQ(settings.GridY, 8);
    EXPECT_FALSE(settings.DisplayGrid);
    EXPECT_TRUE(settings.SnaptoGrid);
    EXPECT_TRUE(settings.DesignHint);
    EXPECT_EQ(settings.GridColor, clBlue);
    // -16777201 is the signed reading of $FF00000F: $FF000000 is -16777216, and 15 more gives this
    // value.
    EXPECT_EQ(settings.NColor, clBtnFace);
    EXPECT_TRUE(settings.KeepInForm);
    // Only the first equals sign divides key from value, so the one inside the path stays; the
    // space at the end is dropped.
    EXPECT_EQ(settings.DefaultPath, "/a=b/c");
}

TEST(DesignerSettings, IniNumbers)
{
    EXPECT_EQ(iniInteger("42"), 42);
    EXPECT_EQ(iniInteger("-42"), -42);
    EXPECT_EQ(iniInteger("+7"), 7);
    // Hexadecimal digits are taken as a 32-bit pattern: $FF000018 is 4278190104, and less
    // 4294967296 that is -16777192. System colours, which have the top bit set, can therefore be
    // written this way.
    EXPECT_EQ(iniInteger("$FF000018"), -16777192);
    EXPECT_EQ(iniInteger("0x10"), 16);
    EXPECT_EQ(iniInteger("-2147483648"), std::numeric_limits<int>::min());
    // Decimal numbers do not wrap: one above the largest int gives no value, whereas the smallest
    // int, just above, is still accepted.
    EXPECT_FALSE(iniInteger("2147483648"));
    // Nine digits need 33 bits, so the pattern does not fit and is refused, not cut short.
    EXPECT_FALSE(iniInteger("$1FFFFFFFF"));
    EXPECT_FALSE(iniInteger(""));
    EXPECT_FALSE(iniInteger("$"));
    EXPECT_FALSE(iniInteger("--1"));
    EXPECT_FALSE(iniInteger("1.5"));
}

TEST(DesignerSettings, WritingReplacesTheFileAsAWhole)
{
    QTemporaryDir folder;
    // The folder "config" does not exist yet; writing the settings has to create it.
    const QString path = folder.filePath("config/Quillmere.ini");
    TDesignerSettings settings;
    settings.GridY = 3;
    ASSERT_NO_THROW(writeDesignerSettings(path, settings));
    EXPECT_EQ(fileBytes(path), designerSettingsText(settings));
    // A folder where the file should be: the write fails and says why.
    try {
        writeDesignerSettings(folder.path(), settings);
        // Reached only if the call above did not throw.
        ADD_FAILURE() << "a folder was written as the settings file";
    } catch (const TProjectError& error) {
        // Only the start is compared, since the reason after the colon may differ between systems.
        EXPECT_TRUE(error.message().startsWith(folder.path() + " could not be written: "))
            << error.message().toStdString();
    }
}

TEST(DesignerFolders, BesideTheExecutableWhenThatFolderCanBeWritten)
{
    // The second argument states whether the folder can be written, so the choice is tested
    // without such a folder on the disk.
    const TDesignerFolders folders = designerFolders("/opt/quillmere", true);
    EXPECT_EQ(folders.settingsFile, "/opt/quillmere/Quillmere.ini");
    EXPECT_EQ(folders.defaultProjectFolder, "/opt/quillmere/CDROM");
    EXPECT_FALSE(folders.userFolders);

    const TDesignerFolder writable;
    // Called without that argument, the function finds out for itself, which takes a real folder.
    EXPECT_EQ(designerFolders(writable.path()).settingsFile, writable.settingsFile());
}

TEST(DesignerFolders, InTheUsersFoldersOtherwise)
{
    // Test mode points QStandardPaths at separate locations, away from the real settings of
    // whoever runs the tests. It holds for the whole process, so it is switched off again at the
    // end.
    QStandardPaths::setTestModeEnabled(true);
    const TDesignerFolders folders = designerFolders("/opt/quillmere", false);
    EXPECT_TRUE(folders.userFolders);
    EXPECT_EQ(folders.settingsFile,
              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                  "/Quillmere.ini");
    EXPECT_EQ(folders.defaultProjectFolder,
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/CDROM");
    // The folder of the program itself does not change; only the files that get written move to
    // the user's folders.
    EXPECT_EQ(folders.designerFolder, "/opt/quillmere");
    QStandardPaths::setTestModeEnabled(false);
}

TEST(DesignerFolders, AFolderInstalledForAllUsersIsNeverTheirsToWrite)
{
    QStandardPaths::setTestModeEnabled(true);
    const TDesignerFolder installed; // root may write it, as here
    // The marker counts by being there: it is empty, and it outweighs the fact that the folder can
    // be written.
    writeFile(installed.filePath(systemWideMarkerName), "");
    const TDesignerFolders folders = designerFolders(installed.path());
    EXPECT_TRUE(folders.userFolders);
    EXPECT_EQ(folders.settingsFile,
              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                  "/Quillmere.ini");
    QStandardPaths::setTestModeEnabled(false);
}

TEST(DesignerFolders, TheUsersDefaultProjectStartsAsTheShippedOne)
{
    const TDesignerFolder installed;
    installed.addShippedProject();
    QTemporaryDir user;
    TDesignerFolders folders;
    folders.designerFolder = installed.path();
    folders.settingsFile = user.filePath("config/Quillmere.ini");
    folders.defaultProjectFolder = user.filePath("data/CDROM");
    folders.userFolders = true;
    // Neither the user's "data" folder nor the project in it exists yet, so this call must create
    // both from the shipped project.
    provideDefaultProject(folders);
    EXPECT_EQ(fileBytes(folders.defaultProjectFolder + "/AutoRunSrc/AutoRunSrc.bin"),
              fileBytes(installed.filePath("CDROM/AutoRunSrc/AutoRunSrc.bin")));
    // An existing one is the author's own and stays.
    writeFile(folders.defaultProjectFolder + "/AutoRunSrc/MainPage", "edited");
    // The second call finds a project in place. A fresh copy would replace the text "edited".
    provideDefaultProject(folders);
    EXPECT_EQ(fileBytes(folders.defaultProjectFolder + "/AutoRunSrc/MainPage"), "edited");
}

} // namespace
