/*
 * Shows short messages in two ways. Notifier keeps a list in one text: AddMessage appends, a timer
 * drops the entry again, and refreshText rewrites the whole text after either change. MainNotifier
 * keeps no list; it spawns a panel for each notice and passes the text to the
 * MainNotifierTextChanger on it.
 */
#include "scripting/narration/Notices.h"

#include "meta/SceneService.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(Notifier, Component);
TV_COMPONENT(MainNotifier, Component);
TV_COMPONENT(MainNotifierTextChanger, Component);

void Notifier::describe(Description<Notifier>& d)
{
    d.field("duration", &Notifier::duration);
    d.required("m_notifierText", &Notifier::m_notifierText);
    d.state("messages", &Notifier::messages);
    d.operation("AddMessage", &Notifier::AddMessage);
}

void Notifier::onCreate() { m_instance = this; }

void Notifier::AddMessage(const std::string& _strNewMessage)
{
    messages.push_back(_strNewMessage);
    // Timers share one duration, so they run out in the order of the messages and the first entry
    // is the one due. With 3 seconds, messages added at 0 and 2 leave at 3 and 5. Were duration
    // changed in between, a timer could drop another message than its own.
    after(duration, [this] {
        messages.erase(messages.begin());
        refreshText();
    });
    refreshText();
}

void Notifier::refreshText()
{
    std::string lines;
    for (const std::string& message : messages)
        lines += message + '\n';
    m_notifierText->setText(lines);
}

void MainNotifier::describe(Description<MainNotifier>& d)
{
    d.operation("NewNotification", &MainNotifier::NewNotification);
}

Handle<MainNotifier> MainNotifier::Instance()
{
    createIfMissing(instance, "MainNotifier");
    return instance;
}

void MainNotifier::onCreate() { instance = this; }

void MainNotifier::NewNotification(const std::string& text)
{
    world().spawn("MainNotifier").get<MainNotifierTextChanger>()->changeText(text);
}

void MainNotifierTextChanger::describe(Description<MainNotifierTextChanger>& d)
{
    d.required("m_mainNotifierText", &MainNotifierTextChanger::m_mainNotifierText);
    d.required("m_goCanvas", &MainNotifierTextChanger::m_goCanvas);
    d.operation("changeText", &MainNotifierTextChanger::changeText);
}

void MainNotifierTextChanger::changeText(const std::string& _strText)
{
    m_goCanvas->setActive(true);
    m_mainNotifierText->setText(_strText);
}

}
