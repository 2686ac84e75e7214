#include "text_form.h"

#include "content_file_dialog.h"
#include "services/dialog_service.h"
#include "services/message_service.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString textFilter = QStringLiteral("Text File  (*.txt)");

Qt::Alignment alignmentOf(int alignment)
{
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

TTextForm::TTextForm(const QString& text, int alignment, QWidget* parent)
    : QDialog(parent)
    , m_edit(new QTextEdit)
{
    setWindowTitle(QStringLiteral("Text Editor"));
    resize(587, 460);
    m_edit->setAcceptRichText(false);
    m_edit->setLineWrapMode(QTextEdit::NoWrap);
    // Both bars stay, so the author sees at once how far the lines reach.
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setPlainText(text);
    QTextCursor all(m_edit->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignmentOf(alignment));
    all.mergeBlockFormat(format);
    m_edit->setAlignment(alignmentOf(alignment));

    auto* buttons = new QVBoxLayout;
    const auto button = [&](const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption));
        buttons->addWidget(b);
        return b;
    };
    connect(button("OK"), &QPushButton::clicked, this, &QDialog::accept);
    connect(button("Cancel"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button("Clear"), &QPushButton::clicked, m_edit, &QTextEdit::clear);
    connect(button("Load..."), &QPushButton::clicked, this, &TTextForm::load);
    connect(button("Save As..."), &QPushButton::clicked, this, &TTextForm::saveAs);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addLayout(buttons);
}

QStringList TTextForm::lines() const
{
    const QString all = text();
    return all.isEmpty() ? QStringList() : all.split(u'\n');
}

QString TTextForm::text() const
{
    return m_edit->toPlainText();
}

void TTextForm::load()
{
    const QString path = pickContentFile(this, QFileDialog::AcceptOpen, {textFilter});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showInformation(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
        return;
    }
    m_edit->setPlainText(QString::fromUtf8(file.readAll()));
}

void TTextForm::saveAs()
{
    const QString path = pickContentFile(this, QFileDialog::AcceptSave, {textFilter});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text().toUtf8()) < 0)
        showInformation(
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
}

std::optional<QStringList> editContentLines(const QStringList& lines, int alignment,
                                            QWidget* parent)
{
    TTextForm form(lines.join(u'\n'), alignment, parent);
    if (!execDialog(form))
        return std::nullopt;
    return form.lines();
}

std::optional<QString> editCommentText(const QString& text, QWidget* parent)
{
    TTextForm form(text, 0, parent);
    if (!execDialog(form))
        return std::nullopt;
    return form.text();
}
