#pragma once

#include <QString>
#include <QStringList>

#include <utility>

namespace nuvo {

// What an operation did and what the user is told about it, in order, when it
// ends. Exchange code returns it instead of opening a dialog; the window shows
// each message.
template <typename Result> struct Outcome {
    Result result{};
    QStringList messages;
};

// An outcome whose result is only whether the operation did what it was asked.
using Done = Outcome<bool>;

inline Done done(const QString& message = {})
{
    return {true, message.isEmpty() ? QStringList() : QStringList{message}};
}

inline Done notDone(const QString& message)
{
    return {false, message.isEmpty() ? QStringList() : QStringList{message}};
}

// Appends what `from` tells the user to `to`.
template <typename To, typename From> To& tellAlso(To& to, const From& from)
{
    to.messages += from.messages;
    return to;
}

} // namespace nuvo
