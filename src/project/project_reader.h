#pragma once

#include "page_frame.h"
#include "storage/page_record.h"

#include <QByteArray>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

class TCustomHintLabel;

// One page block as read, with the page's object file still packed.
struct TReadPage {
    A_CForm record; // the readers' defaults, then the stored keys
    TPageFrame frame;
    QStringList blockLines; // markers included
    QByteArray objectData;  // empty when the page has no object file
    bool objectFileMissing = false;
    QString storedVersion; // the block's QuillmereVer, "0" when missing
};

struct TProjectContent {
    std::unique_ptr<TCustomHintLabel> hintSettings; // null without a header
    std::vector<TReadPage> pages;

    TProjectContent();
    TProjectContent(TProjectContent&&) noexcept;
    ~TProjectContent();
};

// What readProjectFile reads before it makes anything of the project: the
// file unpacked and split, each page block with its object file. It makes no
// widget, so it may be read on any thread, before the application exists.
struct TProjectFileRead {
    QString fileName;
    std::optional<QStringList> header; // the project settings' lines
    std::vector<TReadPage> pages;      // those before a malformed one
    // The TProjectError of a file that could not be read or of a malformed
    // page block. Told only after the project settings read before it, so
    // that a project with faults in both is told as readProjectFile tells it.
    std::exception_ptr fault;
};

// The first part of readProjectFile; its faults are kept in the result.
TProjectFileRead readProjectFileData(const QString& projectFile, const QString& baseFolder);

// The rest, on the GUI thread: the project settings (a widget), then the
// fault kept in `read` is thrown.
TProjectContent finishProjectRead(TProjectFileRead read);

// Reads the project file of a base folder and the object files of its
// pages. Every key and the hint settings are checked here, so a malformed
// project is refused (TProjectError naming the file, page and key) before
// anything of it is applied. A missing file, one that does not unpack whole,
// unpacks to nothing or holds no page is refused the same way. A save of
// the base folder that was stopped is finished or undone first.
TProjectContent readProjectFile(const QString& projectFile, const QString& baseFolder);

// The object lines of a page as read above: none when its object file is
// missing (the page has no objects); TProjectError naming the file when
// the file does not unpack whole.
QStringList objectLinesOf(const QByteArray& objectData, bool objectFileMissing,
                          const QString& tabName);
// The same as the unpacked bytes of the object file, empty when it is missing.
QByteArray objectTextOf(const QByteArray& objectData, bool objectFileMissing,
                        const QString& tabName);

// The Caption of the main page as far as the project file can be read at
// all, damaged or malformed, to title what a visitor is told about it;
// empty when not even that can be read.
QString readableMainPageCaption(const QString& projectFile);

// The page part of the above, for texts that come from elsewhere (page
// templates). `where` names the source in messages.
TReadPage readPageBlock(const QStringList& block, const QString& where);
