#pragma once

#include <QString>

// Where the "Help" menu leads.
inline const QString helpFileName = QStringLiteral("help.html");
inline const QString supportAddress = QStringLiteral("mailto:support@quillmere.example");
inline const QString homePageAddress = QStringLiteral("https://quillmere.example/");

// Opens the help file beside the designer; says so when it is missing.
void openHelpFile(const QString& designerFolder);
void openSupportMail();
void openHomePage();
