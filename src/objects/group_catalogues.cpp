/*
 * Defines property entries once for groups of settings that controls hold as member structs. Each
 * catalogue is filled on the first call to its function, which hands out the same object
 * afterwards. A control's table ties a catalogue to its own struct with include(), so a change
 * here reaches the tables that include the group. The list of copied names has to be kept in step
 * with these entries.
 */
#include "group_catalogues.h"

#include "nested_tables.h"
#include "object_group_entries.h"

namespace {

template <class G> using Catalogue = TPropCatalogue<G>;

// Registers a switch together with the name of its sound. The name is stored even when empty,
// while the switch follows the default rule of field().
void addSound(Catalogue<TSoundSettings>& c, const char* flag, bool TSoundSettings::*flagMember,
              const char* name, QString TSoundSettings::*nameMember)
{
    c.field(flag, flagMember, booleanCodec());
    c.field(name, nameMember, stringCodec(), storedAlways<QString>());
}

} // namespace

const TPropCatalogue<TSoundSettings>& soundCatalogue()
{
    static const Catalogue<TSoundSettings> c = [] {
        Catalogue<TSoundSettings> s;
        addSound(s, "Sound", &TSoundSettings::Sound, "SoundType", &TSoundSettings::SoundType);
        addSound(s, "SoundOut", &TSoundSettings::SoundOut, "SoundOutType",
                 &TSoundSettings::SoundOutType);
        addSound(s, "SoundDown", &TSoundSettings::SoundDown, "SoundDownType",
                 &TSoundSettings::SoundDownType);
        addSound(s, "SoundUp", &TSoundSettings::SoundUp, "SoundUpType",
                 &TSoundSettings::SoundUpType);
        return s;
    }();
    return c;
}

const TPropCatalogue<TCommentSettings>& commentCatalogue()
{
    static const Catalogue<TCommentSettings> c = [] {
        Catalogue<TCommentSettings> s;
        s.field("CommentText", &TCommentSettings::CommentText, stringCodec(), storedWhenNotEmpty());
        s.field("CommentViewer", &TCommentSettings::CommentViewer, stringCodec(),
                storedWhenNotEmpty());
        // The rule asks the picture itself whether it holds anything, so an empty one is not
        // written.
        s.nestedField<TPicture>(
            "GraphicComment", &TCommentSettings::GraphicComment, pictureTable(),
            [](const TCommentSettings& g) { return !g.GraphicComment.isEmpty(); });
        s.field("GraphicCommentViewer", &TCommentSettings::GraphicCommentViewer, stringCodec(),
                storedWhenNotEmpty());
        return s;
    }();
    return c;
}

const TPropCatalogue<TClickSettings>& clickCatalogue()
{
    static const Catalogue<TClickSettings> c = [] {
        Catalogue<TClickSettings> s;
        // Written even when empty, unlike the file, parameter and directory texts below.
        s.field("ClickAction", &TClickSettings::ClickAction, stringCodec(),
                storedAlways<QString>());
        s.field("Files", &TClickSettings::Files, stringCodec(), storedWhenNotEmpty());
        // Both names lead to the same member, so a file given under either name ends up in Files.
        s.field("ClickFiles", &TClickSettings::Files, stringCodec(), storedWhenNotEmpty());
        s.field("Parameter", &TClickSettings::Parameter, stringCodec(), storedWhenNotEmpty());
        s.field("StartDirectory", &TClickSettings::StartDirectory, stringCodec(),
                storedWhenNotEmpty());
        s.field("Close", &TClickSettings::Close, booleanCodec());
        return s;
    }();
    return c;
}

const TPropCatalogue<TDesignFlags>& designCatalogue()
{
    static const Catalogue<TDesignFlags> c = [] {
        Catalogue<TDesignFlags> s;
        s.field("DSound", &TDesignFlags::DSound, booleanCodec());
        s.field("DDesign", &TDesignFlags::DDesign, booleanCodec());
        s.field("DColor", &TDesignFlags::DColor, colourCodec());
        return s;
    }();
    return c;
}

const TPropCatalogue<TFormCheck>& formCheckCatalogue()
{
    static const Catalogue<TFormCheck> c = [] {
        Catalogue<TFormCheck> s;
        s.field("TOrder", &TFormCheck::TOrder, integerCodec());
        s.field("NeedCheck", &TFormCheck::NeedCheck, booleanCodec());
        // Both error texts are stored even when empty, so a cleared one still shows in the written
        // text.
        s.field("ErrorCaption", &TFormCheck::ErrorCaption, stringCodec(), storedAlways<QString>());
        s.field("ErrorInformation", &TFormCheck::ErrorInformation, stringCodec(),
                storedAlways<QString>());
        return s;
    }();
    return c;
}

// Callers put this behind a list that ends in a comma, and commentOrder sits between two commas,
// so neither may begin or end with one. StartDirectory is not among the names written out here.
QString copiedGroups()
{
    return QStringLiteral("Sound, SoundType, ClickAction, Files, Parameter, Close, ") +
           commentOrder + u", SoundOutType, SoundDownType, SoundUpType";
}
