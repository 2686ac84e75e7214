#include "keyed_memo.h"

#include "keyed_text_box_keys.h"
#include "memo_object.h"

namespace {

const TKeyedTable<TMyMemo>& memoKeys()
{
    using M = TMyMemo;
    static const TKeyedTable<M> table = [] {
        TKeyedTable<M> t;
        addNameKey(t, "  Name = ");
        addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
        addFontKeys(
            t, {"  F.Name = ", "  F.Color = ", "  F.Size = ", "  F.Charset = ", "  F.Style = "});
        addTextBoxKeys(t);
        t.text([](M& m) { return m.Lines; }, [](M& m, const QStringList& v) { m.Lines = v; }, true);
        addMoreSoundKeys(t, "  SoundOut = ", "  SoundDown = ", "  SoundUp = ");
        t.field<QString>(
            "  TextBack = ", [](M& m) -> QString& { return m.TextBack; }, stringKey());
        t.field<QString>("  CommentText = ", commentTextOf<M>, stringKey());
        t.field<QString>("  CommentViewer = ", commentViewerOf<M>, stringKey());
        t.field<QString>("  GraphicCommentViewer = ", graphicCommentViewerOf<M>, stringKey());
        t.field<QString>("  CommentName = ", commentNameOf<M>, stringKey());
        t.picture("  GraphicComment = ", graphicCommentOf<M>);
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
