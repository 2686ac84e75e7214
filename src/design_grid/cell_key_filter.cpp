#include "cell_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

TCellKeyFilter::TCellKeyFilter(TCellKeys keys, QLineEdit& editor)
    : QObject(&editor)
    , m_keys(keys)
    , m_editor(editor)
{
    editor.installEventFilter(this);
    if (keys == TCellKeys::OneCharacter)
        connect(&editor, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (text.size() <= 1)
                return;
            m_editor.setText(text.left(1));
            QApplication::beep();
        });
}

bool TCellKeyFilter::numericKeyPasses(QChar typed)
{
    return typed.isDigit() && typed.unicode() < 128 ? true : typed == u'-' || typed == u'.';
}

bool TCellKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_keys != TCellKeys::Number)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys that type nothing (moving, leaving the cell) and backspace pass.
    if (text.isEmpty() || key->key() == Qt::Key_Backspace || !text.front().isPrint())
        return false;
    if (std::all_of(text.begin(), text.end(), numericKeyPasses))
        return false;
    QApplication::beep();
    return true;
}
