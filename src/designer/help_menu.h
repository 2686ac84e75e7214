#pragma once

#include <QString>

// Where the "Help" menu leads.
// The user guide, built into the designer folder and installed with it.
inline const QString helpFileName = QStringLiteral("guide/index.html");
inline const QString supportAddress = QStringLiteral("mailto:support@quillmere.example");
inline const QString homePageAddress = QStringLiteral("https://quillmere.example/");

// Opens the user guide beside the designer in the desktop's browser; says
// so when it is missing.
void openHelpFile(const QString& designerFolder);
void openSupportMail();
void openHomePage();
