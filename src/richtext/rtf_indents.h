#pragma once

class QTextBlock;

// A paragraph's indents as a rich-text stream stores them, in twips: the
// left indent of its lines, the first line's offset from that (negative for
// a hanging first line) and the right indent.
struct TRtfIndents {
    int left = 0;
    int first = 0;
    int right = 0;
};

TRtfIndents paragraphIndents(const QTextBlock& block);

// A length of the document (its units, 96 to the inch) in twips, rounded.
int twipsOf(double documentUnits);
