#pragma once

#include "keyed_block_format.h"
#include "keyed_pictures.h"
#include "object_blocks.h"

#include <QHash>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a keyed reader is asked for besides its block.
struct TKeyedReadRequest {
    const TBlockReadSettings& settings;
    std::optional<QPoint> dropAt; // the template-drop variant: placed here, unnamed
};

// What a keyed table reads with.
struct TKeyedReadContext {
    QString pictureFolder;         // picture paths are joined to it
    QString templatePictureFolder; // when set, for pictures kept beside a template
    std::optional<QPoint> dropAt;  // placed here before the keys apply
    bool keepName = true;
    bool keepPosition = true;
};

// The context of a request; keepsDroppedPosition for the kinds whose stored
// position wins over the drop point.
inline TKeyedReadContext readContext(const TKeyedReadRequest& request,
                                     bool keepsDroppedPosition = false)
{
    TKeyedReadContext context;
    context.pictureFolder = request.settings.pictureFolder;
    context.dropAt = request.dropAt;
    context.keepName = !request.dropAt;
    context.keepPosition = !request.dropAt || keepsDroppedPosition;
    return context;
}

// Name and Position keys apply only as the context says; ReadOnly keys are
// accepted on reading and never written.
enum class TKeyRole { Plain, Name, Position, ReadOnly };

// The keys of one keyed class in their written order, with how each is
// written and read. A key the table lists more than once takes its stored
// occurrences in turn, the last entry taking any further ones.
template <class T> class TKeyedTable {
public:
    template <class V>
    TKeyedTable& property(const QString& keyLine, std::function<V(T&)> get,
                          std::function<void(T&, const V&)> set, TKeyCodec<V> codec,
                          TKeyRole role = TKeyRole::Plain)
    {
        Entry entry{keyOfKeyLine(keyLine), role, {}, {}};
        if (role != TKeyRole::ReadOnly)
            entry.write = [keyLine, get, codec](T& t, const TBlockWriteSettings&,
                                                QStringList& lines) {
                lines.append(keyedLine(keyLine, codec.write(get(t))));
            };
        entry.read = [set, codec](T& t, const QString& value, const TKeyedReadContext&) {
            set(t, codec.read(value));
        };
        m_entries.push_back(std::move(entry));
        return *this;
    }

    template <class V>
    TKeyedTable& field(const QString& keyLine, std::function<V&(T&)> ref, TKeyCodec<V> codec,
                       TKeyRole role = TKeyRole::Plain)
    {
        return property<V>(
            keyLine, [ref](T& t) { return ref(t); }, [ref](T& t, const V& v) { ref(t) = v; },
            std::move(codec), role);
    }

    // The text lines, at this place among the keys. Read lines are handed
    // over together after all keys, and only when the block has any.
    TKeyedTable& text(std::function<QStringList(T&)> get,
                      std::function<void(T&, const QStringList&)> set, bool lineWhenEmpty)
    {
        Entry entry;
        entry.write = [get, lineWhenEmpty](T& t, const TBlockWriteSettings&, QStringList& lines) {
            lines += textKeyLines(get(t), lineWhenEmpty);
        };
        m_entries.push_back(std::move(entry));
        m_setText = std::move(set);
        return *this;
    }

    // A picture kept in a file, written only when it is not empty; pathOf,
    // when given, takes the stored path on writing and reading.
    TKeyedTable& picture(const QString& keyLine, std::function<TPicture&(T&)> ref,
                         TPictureKey key = {}, std::function<QString&(T&)> pathOf = {})
    {
        Entry entry{keyOfKeyLine(keyLine), TKeyRole::Plain, {}, {}};
        entry.write = [keyLine, ref, key, pathOf](T& t, const TBlockWriteSettings& settings,
                                                  QStringList& lines) {
            const TPicture& picture = ref(t);
            if (picture.isEmpty())
                return;
            const std::optional<QString> stored =
                saveExternalPicture(picture.className(), picture.fileBytes(),
                                    picturePlace(settings, t.objectName(), key));
            if (!stored)
                return; // a class without a file name: the block goes on without it
            lines.append(keyedLine(keyLine, *stored));
            if (pathOf)
                pathOf(t) = *stored;
        };
        entry.read = [ref, key, pathOf](T& t, const QString& value,
                                        const TKeyedReadContext& context) {
            const bool inTemplate = key.besideTemplate && !context.templatePictureFolder.isEmpty();
            ref(t) = loadExternalPicture(
                inTemplate ? context.templatePictureFolder : context.pictureFolder, value);
            if (pathOf)
                pathOf(t) = value;
        };
        m_entries.push_back(std::move(entry));
        return *this;
    }

    QString writeBlock(T& t, const QString& className, const TBlockWriteSettings& settings) const
    {
        QStringList body;
        for (const Entry& entry : m_entries)
            if (entry.write)
                entry.write(t, settings, body);
        return keyedBlockText(t.objectName(), className, body);
    }

    // Applies every line after the first. Throws TDfmError naming the block,
    // the line and the key when a value cannot be read.
    void read(T& t, const TObjectBlock& block, const TKeyedReadContext& context) const
    {
        if (context.dropAt)
            t.move(*context.dropAt);
        QStringList text;
        bool hasText = false;
        QHash<QString, int> occurrences;
        for (size_t i = 1; i < block.lines.size(); ++i) {
            const std::optional<TKeyedLine> split = splitKeyedLine(block.lines[i].text);
            if (!split)
                continue;
            if (split->textLine) {
                text.append(split->value);
                hasText = true;
                continue;
            }
            const Entry* entry = entryFor(split->key, occurrences[split->key]++);
            if (!entry || !applies(entry->role, context))
                continue;
            try {
                entry->read(t, split->value, context);
            } catch (const TDfmError& error) {
                throw block.error(block.lines[i].number,
                                  QStringLiteral("key %1: %2").arg(split->key, error.message()));
            }
        }
        if (hasText && m_setText)
            m_setText(t, text);
    }

private:
    struct Entry {
        QString key; // empty for the text lines
        TKeyRole role = TKeyRole::Plain;
        std::function<void(T&, const TBlockWriteSettings&, QStringList&)> write;
        std::function<void(T&, const QString&, const TKeyedReadContext&)> read;
    };

    std::vector<Entry> m_entries;
    std::function<void(T&, const QStringList&)> m_setText;

    const Entry* entryFor(const QString& key, int occurrence) const
    {
        const Entry* found = nullptr;
        for (const Entry& entry : m_entries) {
            if (!entry.read || entry.key != key)
                continue;
            found = &entry;
            if (occurrence-- == 0)
                break;
        }
        return found;
    }

    static bool applies(TKeyRole role, const TKeyedReadContext& context)
    {
        return (role != TKeyRole::Name || context.keepName) &&
               (role != TKeyRole::Position || context.keepPosition);
    }
};
