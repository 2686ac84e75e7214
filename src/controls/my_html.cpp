#include "my_html.h"

#include <QTextBrowser>
#include <QVBoxLayout>

TMyHtmlG::TMyHtmlG(QWidget* parent)
    : QWidget(parent)
    , m_view(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(300, 150);
    Loaded();
}

void TMyHtmlG::Loaded()
{
    m_view->setPlaceholderText(Files);
}
