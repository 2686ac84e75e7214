#include "keyed_rich_text.h"

#include "keyed_text_box_keys.h"
#include "rich_text_box_object.h"

#include <array>

namespace {

const TKeyedTable<TMyRichTextBox>& richTextKeys()
{
    using R = TMyRichTextBox;
    static const TKeyedTable<R> table = [] {
        TKeyedTable<R> t;
        addNameKey(t, "  Name = ");
        addPlaceKeys(t, "  Left = ", "  Top = ", "  Width = ", "  Height = ");
        addTextBoxKeys(t);
        t.text([](R& r) { return r.Lines; }, [](R& r, const QStringList& v) { r.Lines = v; },
               false);
        addMoreSoundKeys(t, "  SoundOut = ", "  SoundDown = ", "  SoundUp = ");
        t.field<QString>("  CommentText = ", commentTextOf<R>, stringKey());
        t.field<QString>("  CommentViewer = ", commentViewerOf<R>, stringKey());
        t.field<QString>("  CommentName = ", commentNameOf<R>, stringKey());
        t.field<QString>("  GraphicCommentViewer = ", graphicCommentViewerOf<R>, stringKey());
        t.picture("  GraphicComment = ", graphicCommentOf<R>);
        // Never written, but accepted as a memo writes them.
        addFontKeys(
            t, {"  F.Name = ", "  F.Color = ", "  F.Size = ", "  F.Charset = ", "  F.Style = "},
            TKeyRole::ReadOnly);
        return t;
    }();
    return table;
}

bool isRichText(const QString& text)
{
    return text.startsWith(QLatin1String("{\\rtf"));
}

// Groups whose content is no text of the document.
bool isHiddenDestination(const QString& word)
{
    static const std::array<QLatin1String, 6> destinations{
        QLatin1String("fonttbl"), QLatin1String("colortbl"), QLatin1String("stylesheet"),
        QLatin1String("info"),    QLatin1String("pict"),     QLatin1String("header")};
    for (const QLatin1String& destination : destinations)
        if (word == destination)
            return true;
    return false;
}

// The characters of a rich text without its markup, as far as a plain
// reading goes: paragraphs and line breaks, tabs, escaped and hexadecimal
// characters, Unicode characters; everything else is dropped.
QString plainTextOfRichText(const QString& rtf)
{
    QString text;
    int depth = 0;
    int hiddenFrom = 0; // the depth of the group being dropped, 0 for none
    const auto put = [&](QChar c) {
        if (hiddenFrom == 0)
            text += c;
    };
    qsizetype i = 0;
    while (i < rtf.size()) {
        const QChar c = rtf[i++];
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (hiddenFrom == depth)
                hiddenFrom = 0;
            --depth;
        } else if (c != u'\\') {
            if (c != u'\r' && c != u'\n')
                put(c);
        } else if (i < rtf.size()) {
            const QChar symbol = rtf[i++];
            if (symbol == u'\\' || symbol == u'{' || symbol == u'}') {
                put(symbol);
            } else if (symbol == u'\'') {
                put(QChar(rtf.mid(i, 2).toUShort(nullptr, 16)));
                i += 2;
            } else if (symbol == u'*') {
                if (hiddenFrom == 0)
                    hiddenFrom = depth;
            } else if (symbol.isLetter()) {
                qsizetype end = i;
                while (end < rtf.size() && rtf[end].isLetter())
                    ++end;
                const QString word = rtf.mid(i - 1, end - i + 1);
                qsizetype numberEnd = end;
                if (numberEnd < rtf.size() && rtf[numberEnd] == u'-')
                    ++numberEnd;
                while (numberEnd < rtf.size() && rtf[numberEnd].isDigit())
                    ++numberEnd;
                const int number = rtf.mid(end, numberEnd - end).toInt();
                i = numberEnd < rtf.size() && rtf[numberEnd] == u' ' ? numberEnd + 1 : numberEnd;
                if (isHiddenDestination(word) && hiddenFrom == 0)
                    hiddenFrom = depth;
                else if (word == QLatin1String("par") || word == QLatin1String("line"))
                    put(u'\n');
                else if (word == QLatin1String("tab"))
                    put(u'\t');
                else if (word == QLatin1String("u")) {
                    put(QChar(static_cast<char16_t>(number < 0 ? number + 65536 : number)));
                    // the stand-in character for readers without Unicode
                    i += rtf.mid(i, 2) == QLatin1String("\\'") ? 4 : 1;
                }
            }
        }
    }
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

void loadRichTextStream(TMyRichTextBox& box, const QString& stream)
{
    box.Lines = stream.isEmpty() ? QStringList() : stream.split(QLatin1String("\r\n"));
    box.Loaded();
    if (isRichText(stream))
        box.setPlainText(plainTextOfRichText(stream));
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
    loadRichTextStream(*box, box->Lines.join(QLatin1String("\r\n")));
    return box;
}
