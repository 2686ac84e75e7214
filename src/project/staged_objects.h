#pragma once

#include "controls/picture_control.h"
#include "objects/object_blocks.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// Objects read for a page, held apart until the whole project has been
// read, so that a malformed project changes nothing.
class TStagedObjects : public TObjectReadSink {
public:
    // Holds the objects as they are read; moving them to their window
    // uses it up.
    std::unique_ptr<QWidget> holder = std::make_unique<QWidget>();
    std::unique_ptr<TImage> backImage; // the page's background picture settings
    std::optional<TPicture> icon;
    std::vector<QWidget*> objects; // in reading order

    void backImageRead(TImage& image) override;
    void pageIconRead(const TPicture& picture) override { icon = picture; }
    void objectRead(QWidget& object) override { objects.push_back(&object); }

    // Makes the objects children of the window, hidden ones staying hidden.
    void moveObjectsTo(QWidget& window);
};

// Reads object blocks into the staging area. Throws TProjectError that
// names `where` and the block.
void readStagedObjects(const QStringList& lines, const TBlockReadSettings& settings,
                       const QString& where, TStagedObjects& staged);
// The same from the unpacked bytes of an object file.
void readStagedObjectText(QByteArrayView storedText, const TBlockReadSettings& settings,
                          const QString& where, TStagedObjects& staged);
