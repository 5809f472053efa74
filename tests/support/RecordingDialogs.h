#pragma once

#include "Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

namespace nuvo::test {

// Records every dialog shown and answers questions and input dialogs from queues.
// A question without a queued answer, or an answer never used, fails the test.
class RecordingDialogs final : public Dialogs {
public:
    enum class Kind { Message, Question, Input, Error };
    struct Shown {
        Kind kind;
        QString text;
    };

    ~RecordingDialogs() override;

    void queueAnswer(bool yes) { m_answers.push_back(yes); }
    void queueInput(bool accepted, const QString& value) { m_inputs.push_back({accepted, value}); }

    void showMessage(const QString& text) override;
    void ask(const QString& text, std::function<void(bool yes)> done) override;
    void input(const QString& caption, const QString& prompt, const QString& initial,
               std::function<void(bool accepted, const QString& value)> done) override;
    void showError(const QString& text) override;

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts(Kind kind) const;
    QStringList messages() const { return texts(Kind::Message); }
    QStringList errors() const { return texts(Kind::Error); }
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    std::deque<bool> m_answers;
    std::deque<std::pair<bool, QString>> m_inputs;
};

} // namespace nuvo::test
