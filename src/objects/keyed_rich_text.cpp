/*
 * Saves a rich text box as a keyed text block and builds a new one from it through one shared
 * table. Reading fills Lines first and then passes them through loadRichTextStream, which also
 * calls Loaded.
 */
#include "keyed_rich_text.h"

#include "keyed_text_box_keys.h"
#include "rich_text_box_object.h"

namespace {

const TKeyedTable<TMyRichTextBox>& richTextKeys()
{
    static const TKeyedTable<TMyRichTextBox> table = [] {
        TKeyedTable<TMyRichTextBox> t(richTextBoxTable());
        t.name("  Name = ");
        addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
        addTextBoxKeys(t);
        t.text("Lines", false);
        addMoreSoundKeys(t, "  SoundOut = ", "  SoundDown = ", "  SoundUp = ");
        t.key("  CommentText = ", "CommentText", stringKey());
        t.key("  CommentViewer = ", "CommentViewer", stringKey());
        t.key("  CommentName = ", "CommentName", stringKey());
        t.key("  GraphicCommentViewer = ", "GraphicCommentViewer", stringKey());
        t.picture("  GraphicComment = ", "GraphicComment");
        // Never written, but accepted as a memo writes them.
        addFontKeys(
            t, {"  F.Name = ", "  F.Color = ", "  F.Size = ", "  F.Charset = ", "  F.Style = "},
            TKeyRole::ReadOnly);
        return t;
    }();
    return table;
}

} // namespace

void loadRichTextStream(TMyRichTextBox& box, const QString& stream)
{
    // Splitting an empty string would give one empty line, so it is turned into an empty list
    // instead. "a\r\nb" gives two lines, and a closing CR LF adds an empty last one.
    box.Lines = stream.isEmpty() ? QStringList() : stream.split(QLatin1String("\r\n"));
    box.Loaded();
}

QString writeRichTextBlock(TMyRichTextBox& box, const TBlockWriteSettings& settings)
{
    return richTextKeys().writeBlock(box, QStringLiteral("TMRichTextBox"), settings);
}

std::unique_ptr<QWidget> readRichTextBlock(const TObjectBlock& block,
                                           const TKeyedReadRequest& request)
{
    auto box = std::make_unique<TMRichTextBox>();
    richTextKeys().read(*box, block, readContext(request));
    // Loaded is called in there, so it is not repeated here. A single empty line joins to an empty
    // string and ends up as no lines.
    loadRichTextStream(*box, box->Lines.join(QLatin1String("\r\n")));
    return box;
}
