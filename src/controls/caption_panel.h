#pragma once

#include "object_settings.h"
#include "platform/font.h"

#include <QFrame>

// The outer bevel of a panel.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A panel: filled with its colour, a bevel around it and its caption
// centred in its font. Media players, slide shows and the placeholders of
// browsers and Flash movies are built on it.
class TCaptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCaptionPanel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Brings the widget in line with the settings after they were read.
    virtual void Loaded();

    TColor Color = clBtnFace;
    TBevelCut BevelOuter = bvRaised;
    TFont Font;
    TKeptProperties kept;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The bevel, or none at all when hidden.
    void showBevel(bool shown);

private:
    QString m_caption;
};
