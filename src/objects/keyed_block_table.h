#pragma once

#include "keyed_block_format.h"
#include "keyed_pictures.h"
#include "object_blocks.h"
#include "property_access.h"

#include <QHash>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <typeinfo>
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
// written and read. A key stores a property of the class's property table,
// named by its dotted path, which keeps the value's getter and setter; the
// key adds its spelling and its codec. A key the table lists more than once
// takes its stored occurrences in turn, the last entry taking any further
// ones. Naming a property the table lacks, or one of another type than the
// codec's, is a programming error: std::logic_error.
template <class T> class TKeyedTable {
public:
    // `properties` must be the table of T itself.
    explicit TKeyedTable(const TPropTable& properties)
        : m_properties(properties)
    {
        if (!properties.actsOn(typeid(T)))
            throw std::logic_error("a keyed table takes the property table of its own class");
    }

    // The object's name, which lives outside the property table.
    TKeyedTable& name(const QString& keyLine)
    {
        Entry entry{keyOfKeyLine(keyLine), TKeyRole::Name, {}, {}};
        entry.write = [keyLine](T& t, const TBlockWriteSettings&, QStringList& lines) {
            lines.append(keyedLine(keyLine, t.objectName()));
        };
        entry.read = [](T& t, const QString& value, const TKeyedReadContext&) {
            t.setObjectName(value);
        };
        m_entries.push_back(std::move(entry));
        return *this;
    }

    // The property at the path, under the key line, in the codec's form.
    template <class V>
    TKeyedTable& key(const QString& keyLine, const QString& path, TKeyCodec<V> codec,
                     TKeyRole role = TKeyRole::Plain)
    {
        const TPropRef<V> property(m_properties, path);
        Entry entry{keyOfKeyLine(keyLine), role, {}, {}};
        if (role != TKeyRole::ReadOnly)
            entry.write = [keyLine, property, codec](T& t, const TBlockWriteSettings&,
                                                     QStringList& lines) {
                lines.append(keyedLine(keyLine, codec.write(property.get(&t))));
            };
        entry.read = [property, codec](T& t, const QString& value, const TKeyedReadContext&) {
            property.set(&t, codec.read(value));
        };
        m_entries.push_back(std::move(entry));
        return *this;
    }

    // The text lines of the string list at the path, at this place among the
    // keys. Read lines are handed over together after all keys, and only
    // when the block has any.
    TKeyedTable& text(const QString& path, bool lineWhenEmpty)
    {
        const TPropRef<QStringList> property(m_properties, path);
        Entry entry;
        entry.write = [property, lineWhenEmpty](T& t, const TBlockWriteSettings&,
                                                QStringList& lines) {
            lines += textKeyLines(property.get(&t), lineWhenEmpty);
        };
        m_entries.push_back(std::move(entry));
        m_setText = [property](T& t, const QStringList& text) { property.set(&t, text); };
        return *this;
    }

    // The picture at the path, kept in a file, written only when it is not
    // empty; the string property at storedPathAt, when given, takes the
    // stored path on writing and reading.
    TKeyedTable& picture(const QString& keyLine, const QString& path, TPictureKey key = {},
                         const QString& storedPathAt = {})
    {
        const TPropRef<TPicture> property(m_properties, path);
        std::optional<TPropRef<QString>> storedPath;
        if (!storedPathAt.isEmpty())
            storedPath.emplace(m_properties, storedPathAt);
        Entry entry{keyOfKeyLine(keyLine), TKeyRole::Plain, {}, {}};
        entry.write = [keyLine, property, key,
                       storedPath](T& t, const TBlockWriteSettings& settings, QStringList& lines) {
            const TPicture picture = property.get(&t);
            if (picture.isEmpty())
                return;
            std::optional<TPictureFile> file =
                externalPictureFile(picture.className(), picture.fileBytes(),
                                    picturePlace(settings, t.objectName(), key));
            if (!file)
                return; // a class without a file name: the block goes on without it
            lines.append(keyedLine(keyLine, file->storedPath));
            if (storedPath)
                storedPath->set(&t, file->storedPath);
            settings.neededPictures->push_back(std::move(*file));
        };
        entry.read = [property, key, storedPath](T& t, const QString& value,
                                                 const TKeyedReadContext& context) {
            const bool inTemplate = key.besideTemplate && !context.templatePictureFolder.isEmpty();
            property.set(&t, loadExternalPicture(inTemplate ? context.templatePictureFolder
                                                            : context.pictureFolder,
                                                 value));
            if (storedPath)
                storedPath->set(&t, value);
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

    const TPropTable& m_properties;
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
