#include "platform/qt_text.h"

#include "platform/cp932.h"

namespace fudemaru {

QString fromCp932(std::string_view bytes)
{
    return QString::fromStdString(cp932::toUtf8(bytes));
}

std::string toCp932(const QString &text)
{
    return cp932::fromUtf8(text.toStdString());
}

} // namespace fudemaru
