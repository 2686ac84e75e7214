/*
 * Saves a memo as a keyed text block and builds a new memo from one, both through a single table
 * of keys. The reader calls Loaded once, after the whole block has been read.
 */
#include "keyed_memo.h"

#include "keyed_text_box_keys.h"
#include "memo_object.h"

namespace {

const TKeyedTable<TMyMemo>& memoKeys()
{
    static const TKeyedTable<TMyMemo> table = [] {
        TKeyedTable<TMyMemo> t(memoTable());
        t.name("  Name = ");
        addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
        addFontKeys(
            t, {"  F.Name = ", "  F.Color = ", "  F.Size = ", "  F.Charset = ", "  F.Style = "});
        // The rich text box shares these keys, so a change there alters both formats.
        addTextBoxKeys(t);
        t.text("Lines", true);
        addMoreSoundKeys(t, "  SoundOut = ", "  SoundDown = ", "  SoundUp = ");
        t.key("  TextBack = ", "TextBack", stringKey());
        t.key("  CommentText = ", "CommentText", stringKey());
        t.key("  CommentViewer = ", "CommentViewer", stringKey());
        t.key("  GraphicCommentViewer = ", "GraphicCommentViewer", stringKey());
        // CommentName follows GraphicCommentViewer here, while the rich text table has the two the
        // other way round.
        t.key("  CommentName = ", "CommentName", stringKey());
        t.picture("  GraphicComment = ", "GraphicComment");
        return t;
    }();
    return table;
}

} // namespace

QString writeMemoBlock(TMyMemo& memo, const TBlockWriteSettings& settings)
{
    return memoKeys().writeBlock(memo, QStringLiteral("TMMemo"), settings);
}

std::unique_ptr<QWidget> readMemoBlock(const TObjectBlock& block, const TKeyedReadRequest& request)
{
    auto memo = std::make_unique<TMMemo>();
    memoKeys().read(*memo, block, readContext(request));
    memo->Loaded();
    return memo;
}
