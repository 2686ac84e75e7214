#include "object_blocks.h"

#include "backup_text.h"
#include "component_text.h"
#include "controls/anti_aliased_label.h"
#include "controls/my_ascroll_text.h"
#include "controls/my_atext.h"
#include "controls/my_avi.h"
#include "controls/my_bevel.h"
#include "controls/my_button.h"
#include "controls/my_check_box.h"
#include "controls/my_edit.h"
#include "controls/my_html.h"
#include "controls/my_image.h"
#include "controls/my_image_button.h"
#include "controls/my_label.h"
#include "controls/my_media_player.h"
#include "controls/my_memo.h"
#include "controls/my_pflash.h"
#include "controls/my_phtml.h"
#include "controls/my_radio_button.h"
#include "controls/my_rich_text_box.h"
#include "controls/my_shockwave_flash.h"
#include "controls/picture_control.h"
#include "keyed_blocks.h"
#include "platform/byte_string.h"
#include "platform/string_list_text.h"

#include <QScopeGuard>

namespace {

const QString backImageName = QStringLiteral("BackImage");
const QString pageIconImageName = QStringLiteral("PageIconImage");

// Calls f with the widget as the first of the classes it is, if any.
template <class... Classes, class F> bool visitAs(QWidget& widget, F&& f)
{
    const auto tryClass = [&]<class C>() {
        C* object = qobject_cast<C*>(&widget);
        if (object)
            f(*object);
        return object != nullptr;
    };
    // The fold stops at the first cast that succeeds. A cast succeeds for derived classes too, so
    // a class listed ahead of its own subclass would hide the subclass.
    return (tryClass.template operator()<Classes>() || ...);
}

// The kinds whose caption (for Text: whole text) is written as a blank when
// it is empty after trimming, since the platform's streaming would leave an
// empty caption out and a reader would take the class's preset instead.
template <class F> bool visitCaptioned(QWidget& widget, F&& f)
{
    return visitAs<TMyLabel, TMyButton, TMyImageButton, TAntiAliasedLabel, TMyEdit, TMyAText,
                   TMyRadioButton, TMyCheckBox>(widget, std::forward<F>(f));
}

// Holds for controls that offer their caption through a getter and a setter. The plain overloads
// below serve the classes that keep it as a field, as edit text or as a list of lines.
template <class T>
concept SelfCaptioned = requires(T& t)
{
    t.setCaption(t.Caption());
};

QString captionOf(SelfCaptioned auto& control)
{
    return control.Caption();
}
void setCaptionOf(SelfCaptioned auto& control, const QString& caption)
{
    control.setCaption(caption);
}
QString captionOf(TMyImageButton& button)
{
    return button.Caption;
}
void setCaptionOf(TMyImageButton& button, const QString& caption)
{
    button.Caption = caption;
}
QString captionOf(TMyEdit& edit)
{
    return edit.text();
}
void setCaptionOf(TMyEdit& edit, const QString& caption)
{
    edit.setText(caption);
}
QString captionOf(TMyAText& text)
{
    return text.plainText();
}
void setCaptionOf(TMyAText& text, const QString& caption)
{
    // An empty caption becomes a list without lines, not a list holding one empty line.
    text.Text.Lines = caption.isEmpty() ? QStringList() : QStringList{caption};
}

// A block as taken from its control: its text, empty when the control is
// not stored, or the bytes of its component text.
using TBlockDraft = std::variant<QString, QByteArray>;

// The text of a block: component text without the line end after its "end".
QString blockText(const TBlockDraft& draft)
{
    if (const auto* text = std::get_if<QString>(&draft))
        return *text;
    return QString::fromUtf8(std::get<QByteArray>(draft));
}

TBlockDraft componentBlock(QWidget& control)
{
    return componentBlockText(control);
}

// A caption that is empty after trimming goes out as one blank and comes
// back empty, which the object is given at once.
TBlockDraft captionedBlock(QWidget& control)
{
    TBlockDraft block;
    visitCaptioned(control, [&](auto& object) {
        if (!captionOf(object).trimmed().isEmpty()) {
            block = componentBlock(control);
            return;
        }
        setCaptionOf(object, QStringLiteral(" "));
        const auto emptied = qScopeGuard([&] { setCaptionOf(object, QString()); });
        block = componentBlock(control);
    });
    return block;
}

// A line as stored, before it is decoded, and its number in the text.
struct TStoredLine {
    QByteArrayView bytes;
    int number = 0;
};

// One framed block of stored lines: its "object" line first, its "end"
// line last.
struct TStoredBlock {
    std::vector<TStoredLine> lines;
    int number = 0;
};

std::vector<TStoredBlock> frameBlocks(const std::vector<TStoredLine>& lines)
{
    std::vector<TStoredBlock> blocks;
    qsizetype objectAt = -1;
    qsizetype endAt = -1;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        if (lines[size_t(i)].bytes.startsWith("object"))
            objectAt = i;
        if (lines[size_t(i)].bytes.startsWith("end"))
            endAt = i;
        if (objectAt < 0 || objectAt >= endAt)
            continue;
        TStoredBlock block;
        block.number = int(blocks.size()) + 1;
        block.lines.assign(lines.begin() + objectAt, lines.begin() + endAt + 1);
        blocks.push_back(std::move(block));
        objectAt = endAt = -1;
    }
    return blocks;
}

// Stored event assignments ("OnClick = Button1Click") name handlers that do
// not exist here.
void dropEventLines(TStoredBlock& block)
{
    std::erase_if(block.lines, [](const TStoredLine& line) { return isEventLine(line.bytes); });
}

// The block with its first `count` lines decoded, for the readers of keyed
// blocks and for naming the block in messages.
TObjectBlock decodedBlock(const TStoredBlock& stored, size_t count)
{
    TObjectBlock block;
    block.number = stored.number;
    for (size_t i = 0; i < count && i < stored.lines.size(); ++i)
        block.lines.push_back(
            {fromStoredBytes(stored.lines[i].bytes.toByteArray()), stored.lines[i].number});
    return block;
}

std::unique_ptr<QWidget> readComponentBlock(const TStoredBlock& block)
{
    // The block's lines as the component text of one object, each ended by
    // CR LF, made in one buffer from the stored bytes: its strings are
    // decoded once, by the component text reader.
    qsizetype length = 0;
    for (const TStoredLine& line : block.lines)
        length += line.bytes.size() + 2;
    QByteArray text;
    text.reserve(length);
    for (const TStoredLine& line : block.lines) {
        text += line.bytes;
        text += "\r\n";
    }
    try {
        return readComponentText(text);
    } catch (const TDfmError& error) {
        const int at = error.line() >= 1 && size_t(error.line()) <= block.lines.size()
                           ? block.lines[size_t(error.line()) - 1].number
                           : block.lines.front().number;
        throw decodedBlock(block, 1).error(at, error.message());
    }
}

// Lines given as text, as the stored bytes a component block is read from
// (lines decoded from valid UTF-8 give the same lines back), kept alive
// for the views of the lines.
struct TEncodedLines {
    std::vector<QByteArray> bytes;
    std::vector<TStoredLine> lines;

    explicit TEncodedLines(const QStringList& text)
    {
        bytes.reserve(size_t(text.size()));
        lines.reserve(size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) {
            bytes.push_back(toStoredBytes(text[i]));
            lines.push_back({bytes.back(), int(i) + 1});
        }
    }
};

// Undoes the blank of writing, and saves the text that hovering restores.
void repair(QWidget& object)
{
    // Has to run before the backup text is taken, or the backup would hold the blank.
    visitCaptioned(object, [](auto& captioned) {
        if (captionOf(captioned).trimmed().isEmpty())
            setCaptionOf(captioned, QString());
    });
    keepBackupTextOf(object);
}

// Pages before version 7 wrote "None" for no comment viewer and kept no
// comment name of its own.
void upgrade(QWidget& object)
{
    visitAs<TMyLabel, TMyButton, TMyImageButton, TMyImage, TMediaPanel, TMyRichTextBox,
            TMyAScrollText, TAntiAliasedLabel, TMyEdit, TMyMemo, TMyAText, TMyRadioButton,
            TMyCheckBox, TMyBevel, TMyAviG, TMyPHtmlG, TMyPFlash, TMyHtmlG,
            TMyShockwaveFlash>(object, [](auto& o) {
        // Decided at compile time for each class: those without a comments member skip the viewer
        // fields and only get their CommentName.
        if constexpr (requires { o.comments; }) {
            for (QString* viewer : {&o.comments.CommentViewer, &o.comments.GraphicCommentViewer})
                if (*viewer == QLatin1String("None"))
                    viewer->clear();
        }
        // Relies on the object's name having been read already, and replaces any CommentName that
        // came from the block.
        o.CommentName = o.objectName();
    });
}

// Hands the page's two picture controls to the sink; true when the
// component was one of them.
bool handOverPageImage(QWidget& component, TObjectReadSink& sink)
{
    const QString name = component.objectName();
    // The name alone decides. A component with either name counts as handled even if it is no
    // TImage or its icon is empty, so it never lands on the page as an ordinary object.
    if (name != backImageName && name != pageIconImageName)
        return false;
    if (auto* image = qobject_cast<TImage*>(&component)) {
        if (name == backImageName)
            sink.backImageRead(*image);
        else if (!image->Picture.isEmpty())
            sink.pageIconRead(image->Picture);
    }
    return true;
}

QWidget* placeOnPage(std::unique_ptr<QWidget> object, QWidget& page)
{
    // Ownership passes from the unique_ptr to the page as Qt parent. Qt hides a widget when its
    // parent changes, hence the explicit show().
    QWidget* child = object.release();
    child->setParent(&page);
    child->show();
    return child;
}

TBlockDraft blockDraftOf(QWidget& control, const TBlockWriteSettings& settings)
{
    const QString name = control.objectName();
    if (name == backImageName || name == pageIconImageName)
        return componentBlock(control);
    const TObjectKind kind = kindOf(control);
    switch (kind) {
    case kindNone:
        return {};
    case kindPicture:
        return settings.objectTemplate ? componentBlock(control) : TBlockDraft();
    case kindImage:
    case kindAvi:
    case kindBevel:
        return componentBlock(control);
    default:
        break;
    }
    if (isKeyedKind(kind))
        return writeKeyedBlock(control, kind, settings);
    return settings.objectTemplate ? componentBlock(control) : captionedBlock(control);
}

} // namespace

TWrittenBlocks objectBlockText(QWidget& control, TBlockWriteSettings settings)
{
    TWrittenBlocks written;
    settings.neededPictures = &written.pictures;
    written.text = blockText(blockDraftOf(control, settings));
    return written;
}

TPageBlocksDraft draftPageObjects(QWidget& page, TBlockWriteSettings settings)
{
    TPageBlocksDraft draft;
    settings.neededPictures = &draft.pictures;
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        TBlockDraft block = blockDraftOf(*child, settings);
        const auto* text = std::get_if<QString>(&block);
        if (!text || !text->isEmpty())
            draft.blocks.push_back(std::move(block));
    }
    return draft;
}

QString draftText(const TPageBlocksDraft& draft)
{
    QStringList blocks;
    for (const TBlockDraft& block : draft.blocks) {
        QString text = blockText(block);
        if (!text.isEmpty())
            blocks.append(std::move(text));
    }
    return joinLines(blocks);
}

TWrittenBlocks pageObjectsText(QWidget& page, TBlockWriteSettings settings)
{
    TPageBlocksDraft draft = draftPageObjects(page, std::move(settings));
    return {draftText(draft), std::move(draft.pictures)};
}

namespace {

void readStoredObjects(const std::vector<TStoredLine>& lines, QWidget& page,
                       const TBlockReadSettings& settings, TObjectReadSink& sink)
{
    const bool designer = settings.reader == TBlockReader::Designer;
    for (TStoredBlock& block : frameBlocks(lines)) {
        if (!designer)
            dropEventLines(block);
        const QString className = decodedBlock(block, 1).className();
        if (designer && className == QLatin1String("TMHtml"))
            continue;
        std::unique_ptr<QWidget> object;
        if (const TKeyedReader read = keyedReaderOf(className, Qt::CaseSensitive)) {
            object = read(decodedBlock(block, block.lines.size()), {settings, std::nullopt});
        } else {
            dropEventLines(block);
            object = readComponentBlock(block);
            if (handOverPageImage(*object, sink))
                continue;
        }
        repair(*object);
        if (settings.upgrade)
            upgrade(*object);
        sink.objectRead(*placeOnPage(std::move(object), page));
    }
}

} // namespace

void readPageObjects(const QStringList& lines, QWidget& page, const TBlockReadSettings& settings,
                     TObjectReadSink& sink)
{
    readStoredObjects(TEncodedLines(lines).lines, page, settings, sink);
}

void readPageObjectText(QByteArrayView storedText, QWidget& page,
                        const TBlockReadSettings& settings, TObjectReadSink& sink)
{
    std::vector<TStoredLine> lines;
    int number = 0;
    forEachStoredLine(storedText, [&](QByteArrayView line) { lines.push_back({line, ++number}); });
    readStoredObjects(lines, page, settings, sink);
}

QWidget* readDroppedObject(const QStringList& lines, QWidget& page, QPoint at,
                           const TBlockReadSettings& settings)
{
    const TEncodedLines encoded(lines);
    TStoredBlock block{encoded.lines, 1};
    dropEventLines(block);
    if (block.lines.empty())
        throw TDfmError(0, QStringLiteral("an object template without lines"));
    std::unique_ptr<QWidget> object;
    if (const TKeyedReader read =
            keyedReaderOf(decodedBlock(block, 1).className(), Qt::CaseInsensitive)) {
        object = read(decodedBlock(block, block.lines.size()), {settings, at});
    } else {
        object = readComponentBlock(block);
        object->setObjectName(QString());
        object->move(at);
    }
    repair(*object);
    return placeOnPage(std::move(object), page);
}
