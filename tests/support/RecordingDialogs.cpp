/*
 * Stands in for the user's dialogs. Each call appends a Shown entry to m_shown in call order.
 * ask() and input() take their replies first-in, first-out from queues filled beforehand by
 * queueAnswer() and queueInput(), and call their callbacks at once, before returning.
 */
#include "RecordingDialogs.h"

#include <gtest/gtest.h>

namespace nuvo::test {

// Runs the leftover checks when the object is destroyed, so an answer queued for a dialog that
// never appeared fails the test.
RecordingDialogs::~RecordingDialogs()
{
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " queued answer(s) never used";
    EXPECT_TRUE(m_inputs.empty()) << m_inputs.size() << " queued input(s) never used";
}

void RecordingDialogs::showMessage(const QString& text)
{
    m_shown.append({Kind::Message, text});
}

void RecordingDialogs::ask(const QString& text, std::function<void(bool yes)> done)
{
    // The question is recorded before the queue is checked, so it appears in shown() even when it
    // fails the test; with nothing queued it is answered no.
    m_shown.append({Kind::Question, text});
    bool yes = false;
    if (m_answers.empty()) {
        ADD_FAILURE() << "question without a queued answer: " << text.toStdString();
    } else {
        yes = m_answers.front();
        m_answers.pop_front();
    }
    if (done)
        done(yes);
}

void RecordingDialogs::input(const QString& caption, const QString& prompt, const QString&,
                             std::function<void(bool accepted, const QString& value)> done)
{
    // The caption and prompt, joined by a newline, form the recorded text, and the initial value
    // is ignored. With nothing queued, the callback gets "not accepted" and an empty value.
    m_shown.append({Kind::Input, caption + u'\n' + prompt});
    std::pair<bool, QString> answer{false, QString()};
    if (m_inputs.empty()) {
        ADD_FAILURE() << "input dialog without a queued answer: " << prompt.toStdString();
    } else {
        answer = m_inputs.front();
        m_inputs.pop_front();
    }
    if (done)
        done(answer.first, answer.second);
}

void RecordingDialogs::showError(const QString& text)
{
    m_shown.append({Kind::Error, text});
}

// Keeps the order in which the dialogs were shown.
QStringList RecordingDialogs::texts(Kind kind) const
{
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == kind)
            out.append(s.text);
    return out;
}

} // namespace nuvo::test
