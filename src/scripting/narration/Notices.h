#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class UiText;

/// A list of messages, each of which leaves after a while.
class Notifier : public Component, public SceneSingleton<Notifier> {
public:
    static void describe(Description<Notifier>& d);

    void AddMessage(const std::string& _strNewMessage);

private:
    void onCreate() override;
    void refreshText();

    float duration = 3;
    Handle<UiText> m_notifierText;
    std::vector<std::string> messages;
};

/// Shows a notice made from the template "MainNotifier". Each scene makes its own on first use.
class MainNotifier : public Component {
public:
    static void describe(Description<MainNotifier>& d);
    static Handle<MainNotifier> Instance();

    void NewNotification(const std::string& text);

private:
    void onCreate() override;

    static inline Handle<MainNotifier> instance;
};

/// A notice's panel. Its own data makes it go away again.
class MainNotifierTextChanger : public Component {
public:
    static void describe(Description<MainNotifierTextChanger>& d);

    void changeText(const std::string& _strText);

private:
    Handle<UiText> m_mainNotifierText;
    Handle<Object> m_goCanvas;
};

}
