#pragma once

#include <QByteArray>
#include <QString>

// The shipped templates and example projects exist in two forms: plain text
// that can be edited by hand, and packed, which is what the designer reads.
// These functions tell the two apart and turn one file into the other form.
//
// Files are handled as bytes: the project file's marker lines are not valid
// text in any encoding we could decode, and a round trip must keep every
// byte. A file's lines are its bytes cut at CR LF, CR or LF, one character
// per byte.

// Which first line marks a file as plain text.
enum class TPlainTextMark {
    // Page templates and project files: the first line holds the page block
    // start marker or the project header's start marker.
    PageBlock,
    // Object templates and page object files: the first line has at least
    // seven characters and begins with "object" in any letter case.
    ObjectBlock,
};

// The mark for a file of a project's AutoRunSrc folder: the project file
// (by name, any letter case) or a page object file.
TPlainTextMark projectFileMark(const QString& fileName);

// Plain text when the first line carries the mark. A packed container whose
// first bytes happen to look like the page mark is not taken for plain text:
// the first "line" of packed data is random bytes, and a pack run over
// packed files must leave them alone.
bool isPlainTemplateText(const QByteArray& bytes, TPlainTextMark mark);

enum class TFileOutcome {
    Converted,     // written over in the other form
    AlreadyInForm, // left alone: it is in the wanted form already
    Empty,         // left alone: it has no lines
    Failed,        // left alone: it could not be read, unpacked or written
};

// "Text To Temp" for one file: plain text is packed as lines ended by CR LF.
TFileOutcome packTemplateFile(const QString& path, TPlainTextMark mark);

// "To Text" for one file: packed content is unpacked and written as plain
// text without its event bindings (lines whose text, leading blanks
// removed, begins with "On").
TFileOutcome expandTemplateFile(const QString& path, TPlainTextMark mark);
