/*
 * Builds the property tables for fonts, pictures and string lists, the values that other objects
 * hold as nested properties. Each table is made on first use and then shared for the life of the
 * program.
 */
#include "nested_tables.h"

#include "platform/font.h"
#include "platform/picture.h"
#include "property_catalogue.h"

const TPropTable& fontTable()
{
    // Copying recognises a font property by comparing its nested table's address with this one, so
    // every call must return the same object; pictureTable() is used in the same way.
    static const TPropTable table = [] {
        TPropCatalogue<TFont> c;
        c.field("Charset", &TFont::Charset, charsetCodec());
        c.field("Color", &TFont::Color, colourCodec());
        c.field("Height", &TFont::Height, integerCodec());
        c.field("Name", &TFont::Name, stringCodec(), storedWhenNotEmpty());
        // The enum codec works on int, so the accessor casts both ways; the default pitch is the
        // value that storedUnless names.
        c.accessor<int>(
            "Pitch", [](const TFont& f) { return int(f.Pitch); },
            [](TFont& f, const int& v) { f.Pitch = TFontPitch(v); },
            enumCodec({"fpDefault", "fpVariable", "fpFixed"}), storedUnless(int(fpDefault)));
        // Size goes through the font's methods because it mirrors Height instead of being a value
        // of its own.
        c.takenOnly<int>(
            "Size", [](const TFont& f) { return f.Size(); },
            [](TFont& f, const int& v) { f.setSize(v); }, integerCodec());
        c.field("Style", &TFont::Style,
                setCodec({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
        return c.build("Charset, Color, Height, Name, Pitch, Size, Style");
    }();
    return table;
}

const TPropTable& pictureTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<TPicture> c;
        c.accessor<QByteArray>(
            "Data", [](const TPicture& p) { return p.toStreamData(); },
            [](TPicture& p, const QByteArray& data) {
                QString error;
                // The data is decoded into a separate value first, so p keeps its old picture when
                // decoding fails and the error is thrown.
                const std::optional<TPicture> read = TPicture::fromStreamData(data, &error);
                if (!read)
                    throw TDfmError(0, error);
                p = *read;
            },
            binaryCodec());
        return c.build("Data");
    }();
    return table;
}

const TPropTable& stringsTable()
{
    static const TPropTable table = [] {
        TPropCatalogue<QStringList> c;
        // The object is itself the list, so the accessor hands over and replaces it whole instead
        // of going through a member.
        c.accessor<QStringList>(
            "Strings", [](const QStringList& l) { return l; },
            [](QStringList& l, const QStringList& v) { l = v; }, stringListCodec());
        return c.build("Strings");
    }();
    return table;
}
