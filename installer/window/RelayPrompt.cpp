/*
 * Passes each message to the target prompt on this object's thread, after telling the listener
 * first. A worker thread waits through a blocking queued call until the answer returns.
 */
#include "RelayPrompt.h"

#include <QThread>

CPrompt::Answer CRelayPrompt::Ask(const std::string& text, const std::string& caption,
                                  Buttons buttons, Icon icon) {
    const auto ask = [&] {
        if (m_listener)
            m_listener(text, icon);
        return m_target.Ask(text, caption, buttons, icon);
    };
    if (QThread::currentThread() == thread())
        return ask();
    Answer answer = Answer::Cancel;
    QMetaObject::invokeMethod(
        this, [&answer, &ask] { answer = ask(); }, Qt::BlockingQueuedConnection);
    return answer;
}
