#pragma once

#include <QByteArray>

// One piece of a rich-text stream.
struct TRtfToken {
    enum Kind {
        End,           // no more input
        GroupStart,    // {
        GroupEnd,      // }
        ControlWord,   // \word or \wordN
        ControlSymbol, // \ and one non-letter character, such as \~ or \*
        HexByte,       // \'hh: one byte of the document's code page
        Text           // a run of plain bytes
    };
    Kind kind = End;
    QByteArray word;   // the control word's letters, or the text bytes
    int parameter = 0; // clamped to the int range
    bool hasParameter = false;
    char symbol = 0;        // the control symbol's character
    unsigned char byte = 0; // the HexByte's value
};

// Cuts a rich-text stream into tokens. It never fails: whatever the bytes
// are, every call consumes at least one of them until End, so a reader that
// stops at End always terminates.
class TRtfTokenizer {
public:
    explicit TRtfTokenizer(const QByteArray& stream);

    TRtfToken next();
    // Passes over the raw bytes of a \bin control word.
    void skipBytes(qint64 count);

private:
    TRtfToken controlToken();
    TRtfToken controlWord();
    TRtfToken hexByte();
    TRtfToken text();

    const QByteArray m_stream;
    qsizetype m_at = 0;
};
