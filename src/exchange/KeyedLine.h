#pragma once

#include <QString>
#include <QStringView>

namespace nuvo {

// A keyed line: any leading character, the key in positions 2 to 4 ("1_1"),
// two separator characters, and the value from position 7, at most 999 characters.
struct KeyedLine {
    static constexpr qsizetype kMaxValue = 999;

    explicit KeyedLine(QStringView line)
        : m_line(line)
    {}
    // A line shorter than four characters has no key and matches none.
    bool is(QStringView key) const { return m_line.size() >= 4 && m_line.mid(1, 3) == key; }
    QStringView key() const { return m_line.size() >= 4 ? m_line.mid(1, 3) : QStringView(); }
    QStringView valueView() const
    {
        return m_line.size() > 6 ? m_line.mid(6, kMaxValue) : QStringView();
    }
    QString value() const { return valueView().toString(); }

private:
    QStringView m_line;
};

} // namespace nuvo
