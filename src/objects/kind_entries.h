#pragma once

#include "group_catalogues.h"
#include "nested_tables.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "property_catalogue.h"

// Table entries that several object kinds share. Each takes the members by
// their common names; the template arguments are spelled out so that a
// member a kind inherits from its base class serves as well.

// ShowHint, CursorFile and CommentName; the hint itself comes with the
// control base.
template <class T> void addIdentity(TPropCatalogue<T>& c)
{
    c.template field<bool>("ShowHint", &T::ShowHint, booleanCodec(), storedUnless(false));
    c.template field<QString>("CursorFile", &T::CursorFile, stringCodec(), storedWhenNotEmpty())
        .namesOnDisc(TDiscPath::File);
    c.template field<QString>("CommentName", &T::CommentName, stringCodec(), storedWhenNotEmpty());
}

// The fonts used while the mouse is over, outside and pressing the object.
template <class T> void addHoverFonts(TPropCatalogue<T>& c)
{
    c.template nestedField<TFont>("FontIn", &T::FontIn, fontTable());
    c.template nestedField<TFont>("FontOut", &T::FontOut, fontTable());
    c.template nestedField<TFont>("FontDown", &T::FontDown, fontTable());
}

// A picture writes its data only when it holds one.
template <class T> void addPicture(TPropCatalogue<T>& c, const QString& name, TPicture T::*member)
{
    c.template nestedField<TPicture>(name, member, pictureTable(),
                                     [member](const T& t) { return !(t.*member).isEmpty(); });
}

// A text that fresh objects preset: written even when emptied, since a
// missing line would read back as the preset.
template <class T> void addPresetText(TPropCatalogue<T>& c, const QString& name, QString T::*member)
{
    c.template field<QString>(name, member, stringCodec(), storedAlways<QString>());
}

// The caption of a control that shows it itself.
template <class T> void addCaption(TPropCatalogue<T>& c)
{
    c.template accessor<QString>(
        "Caption", [](const T& t) { return t.Caption(); },
        [](T& t, const QString& v) { t.setCaption(v); }, stringCodec(), storedWhenNotEmpty());
}

// The published properties of the platform's label beyond the control
// base, with its declared defaults.
template <class T> void addLabelPlatform(TPropCatalogue<T>& c)
{
    c.template field<int>("Alignment", &T::Alignment,
                          enumCodec({"taLeftJustify", "taRightJustify", "taCenter"}),
                          storedUnless(0));
    c.template field<bool>("AutoSize", &T::AutoSize, booleanCodec(), storedUnless(true));
    addCaption(c);
    c.template field<TColor>("Color", &T::Color, colourCodec());
    c.template nestedField<TFont>("Font", &T::Font, fontTable());
    c.kept("ShowAccelChar", booleanCodec(), true);
    c.template field<bool>("ShowHint", &T::ShowHint, booleanCodec(), storedUnless(false));
    c.template field<bool>("Transparent", &T::Transparent, booleanCodec(), storedUnless(false));
    c.template field<int>("Layout", &T::Layout, enumCodec({"tlTop", "tlCenter", "tlBottom"}),
                          storedUnless(0));
    c.template field<bool>("WordWrap", &T::WordWrap, booleanCodec(), storedUnless(false));
}

// What radio buttons and check boxes share: the platform's properties
// beyond the control base, the object groups and the form check.
template <class T> void addCheckControl(TPropCatalogue<T>& c)
{
    c.kept("Alignment", enumCodec({"taLeftJustify", "taRightJustify"}), 1);
    addCaption(c);
    c.template field<TColor>("Color", &T::Color, colourCodec());
    c.template nestedField<TFont>("Font", &T::Font, fontTable());
    c.kept("WordWrap", booleanCodec(), false);
    c.include(soundCatalogue(), &T::sounds);
    c.include(commentCatalogue(), &T::comments);
    c.include(designCatalogue(), &T::design);
    c.include(clickCatalogue(), &T::click);
    c.include(formCheckCatalogue(), &T::check);
    addIdentity(c);
}

// What a copy of a radio button or check box takes, with the property that
// holds its checked state.
inline QString checkControlCopied(const QString& checkedState)
{
    return QStringLiteral("CommentName, Caption, Font, WordWrap, Color, TabOrder, NeedCheck, "
                          "ErrorCaption, ErrorInformation, Cursor, CursorFile, ShowHint, DSound, "
                          "DDesign, DColor, Hint, ") +
           checkedState + u", " + copiedGroups();
}
