#pragma once

#include <QLineEdit>

#include <string>

namespace fudemaru {

// A read-only box that shows a Shift-JIS path and gives back the very bytes it was
// given, so that a path which does not decode cleanly is stored again unchanged. Only
// the program fills it; it takes no tab stop and shows the arrow pointer.
class PathBox : public QLineEdit {
public:
    explicit PathBox(QWidget *parent = nullptr);

    const std::string &path() const { return path_; }
    void setPath(std::string cp932Path);

private:
    std::string path_;
};

} // namespace fudemaru
