#include "account/screens/code_entry.h"

#include "account/screens/account_texts.h"

#include <algorithm>

namespace tavrimo {

namespace {

// Up to six decimal digits. None at all is a field the user emptied: the code is emptied with it, so the
// field never holds one code while another would be sent.
bool isCodeText(const QString &text)
{
    return text.size() <= CodeEntry::kLength
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool CodeEntry::take(const QString &text)
{
    if (!isCodeText(text))
        return false;
    code = text;
    sendEnabled = code.size() == kLength;
    return true;
}

void CodeEntry::change(const QString &text)
{
    take(text);
}

void CodeEntry::submit(const QString &text)
{
    if (!take(text))
        return;
    if (sendEnabled)
        error.reset();
    else
        error = account_texts::codeLength();
}

void CodeEntry::reject(const QString &message)
{
    error = message;
    sendEnabled = false;
}

void CodeEntry::failRequest(const QString &message)
{
    error = message;
}

std::optional<int> CodeEntry::value() const
{
    if (code.isEmpty() || !isCodeText(code))
        return std::nullopt;
    return code.toInt();
}

} // namespace tavrimo
