#pragma once

#include "platform/scene/Component.h"

namespace tv {

/// Tells subscribers that something happened. A subscription ends with its component, so a static event is safe.
template<class... Args> class Event {
public:
    void subscribe(Component& subscriber, std::function<void(Args...)> handler)
    {
        m_subscriptions.push_back({subscriber, std::move(handler)});
    }

    void unsubscribe(Component& subscriber)
    {
        std::erase_if(m_subscriptions, [&](const Subscription& s) { return s.subscriber.get() == &subscriber; });
    }

    /// Handlers may subscribe and unsubscribe; that counts from the next time.
    void raise(Args... args)
    {
        std::erase_if(m_subscriptions, [](const Subscription& s) { return !s.subscriber; });
        for (const Subscription& subscription : std::vector(m_subscriptions)) {
            if (subscription.subscriber)
                subscription.handler(args...);
        }
    }

private:
    struct Subscription {
        Handle<Component> subscriber;
        std::function<void(Args...)> handler;
    };

    std::vector<Subscription> m_subscriptions;
};

}
