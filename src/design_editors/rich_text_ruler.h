#pragma once

#include "richtext/rtf_indents.h"

#include <QWidget>

// The strip above the rich text edit: tick marks, a line, and markers of the
// caret's paragraph: its first line's indent, the left indent of its other
// lines and its right indent. The markers show the paragraph; they are not
// handles.
class TRichTextRuler : public QWidget {
    Q_OBJECT
public:
    explicit TRichTextRuler(QWidget* parent = nullptr);

    void showIndents(const TRtfIndents& indents);

    // Where each marker starts, in pixels from the ruler's left edge.
    int firstIndentX() const;
    int leftIndentX() const;
    int rightIndentX() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TRtfIndents m_indents;
};
