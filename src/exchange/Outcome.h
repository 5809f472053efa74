#pragma once

#include <QString>

#include <utility>

namespace nuvo {

// What an operation did and what the user is told about it when it ends. Exchange
// code returns it instead of opening a dialog; the window shows `message` when it
// is not empty.
template <typename Result> struct Outcome {
    Result result{};
    QString message;
};

// An outcome whose result is only whether the operation did what it was asked.
struct Done {
    bool done = false;
    QString message;
};

inline Done done(QString message = {})
{
    return {true, std::move(message)};
}

inline Done notDone(QString message)
{
    return {false, std::move(message)};
}

} // namespace nuvo
