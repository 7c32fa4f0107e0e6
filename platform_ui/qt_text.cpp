#include "platform_ui/qt_text.h"

#include "platform/cp932.h"

#include <QTextDocument>

namespace fudemaru {

QString fromCp932(std::string_view bytes)
{
    return QString::fromStdString(cp932::toUtf8(bytes));
}

QString shownText(std::string_view bytes)
{
    constexpr std::size_t most = 4096;
    if (bytes.size() <= most)
        return fromCp932(bytes);
    // Characters are counted from the start: a lead byte takes the byte after it along.
    std::size_t end = 0;
    for (std::size_t next; (next = end + (cp932::isLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1)) <= most;)
        end = next;
    return fromCp932(bytes.substr(0, end)) + QStringLiteral("…");
}

std::string toCp932(const QString &text)
{
    return cp932::fromUtf8(text.toStdString());
}

std::optional<std::string> exactCp932(const QString &text)
{
    try {
        std::string bytes = toCp932(text);
        if (fromCp932(bytes) == text)
            return bytes;
    } catch (const cp932::EncodeError &) {
    }
    return std::nullopt;
}

QString plainHint(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace fudemaru
