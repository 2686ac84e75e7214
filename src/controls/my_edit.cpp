#include "my_edit.h"

#include "control_look.h"

#include <algorithm>

namespace {

// The most characters the widget takes when no limit is set.
constexpr int unlimitedLength = 32767;

} // namespace

TMyEdit::TMyEdit(QWidget* parent)
    : QLineEdit(parent)
{
    check.ErrorCaption = QStringLiteral("Invalid text, please retry..");
    check.ErrorInformation = QStringLiteral("Invalid");
    Loaded();
}

void TMyEdit::Loaded()
{
    applyFont(*this, Font);
    setReadOnly(ReadOnly);
    setEchoMode(PasswordChar.isNull() ? QLineEdit::Normal : QLineEdit::Password);
    // The limit is for typing: the widget would cut a longer preset text,
    // which must survive saving, so the limit widens to hold it.
    const int limit = MaxLength > 0 ? MaxLength : unlimitedLength;
    setMaxLength(std::max(limit, static_cast<int>(text().size())));
}
