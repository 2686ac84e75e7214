/*
 * Shows a rich text file in a read-only window with a check box. The window stores nothing:
 * pressing Ok emits the state of the box, and the receiver has to keep it. Closing the window in
 * another way emits nothing.
 */
#include "info_new_form.h"

#include "richtext/rtf_reader.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// Qt::Window makes this a window of its own even when it has a parent.
TInfoNewForm::TInfoNewForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_text(new QTextEdit)
    , m_showOnStart(new QCheckBox(QStringLiteral("Show on Start")))
{
    setObjectName(QStringLiteral("InfoNewForm"));
    setWindowTitle(QStringLiteral("What's new"));
    m_text->setReadOnly(true);
    auto* ok = new QPushButton(QStringLiteral("Ok"));
    connect(ok, &QPushButton::clicked, this, [this] {
        // Emitted before close(), so directly connected receivers run while the window is still
        // open.
        Q_EMIT confirmed(m_showOnStart->isChecked());
        close();
    });
    auto* row = new QHBoxLayout;
    row->addWidget(m_showOnStart);
    row->addStretch();
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(row);
    resize(520, 400);
}

bool TInfoNewForm::load(const QString& richTextFile)
{
    QFile file(richTextFile);
    // Returns before the document is touched, so the earlier text stays.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    readRichText(file.readAll(), *m_text->document());
    return true;
}

QString TInfoNewForm::text() const
{
    return m_text->toPlainText();
}
