#pragma once

#include "platform/picture.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

// Which files the image editor loads.
enum class TImageLoadMode { Icons = 0, AllPictures = 1, Png = 2, Bitmaps = 3 };

// "Image Editor": a preview of the graphic on a checkerboard, with Load,
// Save As and Clear.
class TImageEditorForm : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize previewSize{400, 280};

    TImageEditorForm(const TPicture& picture, TImageLoadMode mode, QWidget* parent = nullptr);

    const TPicture& picture() const { return m_picture; }
    void setPicture(const TPicture& picture);
    QString labelText() const;
    // The load dialog's type list for the mode, in Qt's form.
    static QStringList loadFilters(TImageLoadMode mode);
    // Where the preview draws a graphic of the size: its own size, centred,
    // when it fits into the preview less 20 pixels each way, else scaled
    // down with its aspect kept.
    static QRect shownArea(QSize graphic);

    void load();
    void saveAs();
    void clearPicture();

private:
    TPicture m_picture;
    TImageLoadMode m_mode;
    QWidget* m_preview;
    QLabel* m_label;
    QPushButton* m_saveAs;
    QPushButton* m_clear;
};

// The editor's result when OK was pressed: the graphic, empty after Clear.
std::optional<TPicture> editImage(const TPicture& picture, TImageLoadMode mode,
                                  QWidget* parent = nullptr);
