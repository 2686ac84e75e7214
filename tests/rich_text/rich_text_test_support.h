#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>

class QTextDocument;

// Helpers of the rich-text tests.

// Where two documents first differ: a character, its format, a block's
// format or list; empty when they are alike character by character.
QString firstDifference(const QTextDocument& expected, const QTextDocument& actual);

// The bytes of a file in the rich-text fixture folder.
QByteArray fixtureBytes(const QString& name);

// The first block whose text begins with the text; invalid when none does.
QTextBlock blockStartingWith(const QTextDocument& document, const QString& text);

// The format of the first character of the first place that shows the text.
QTextCharFormat formatAt(const QTextDocument& document, const QString& text);
