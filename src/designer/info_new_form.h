#pragma once

#include <QWidget>

class QCheckBox;
class QTextEdit;

// "What's new": the text of Info.rtf beside the designer, and the choice
// whether it opens at every start. It is shown without blocking.
class TInfoNewForm : public QWidget {
    Q_OBJECT
public:
    explicit TInfoNewForm(QWidget* parent = nullptr);

    // False, leaving the window as it was, when the file cannot be read.
    bool load(const QString& richTextFile);
    QCheckBox& showOnStartBox() const { return *m_showOnStart; }
    QString text() const;

Q_SIGNALS:
    // "Ok" was pressed: keep the choice and close.
    void confirmed(bool showOnStart);

private:
    QTextEdit* m_text;
    QCheckBox* m_showOnStart;
};
