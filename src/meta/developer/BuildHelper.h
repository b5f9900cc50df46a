/*
 * Declares a scene component that carries a few build facts with defaults, next to handles to
 * scene objects.
 */
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class NotificationsManager;
class UiText;

/// Facts about this build.
class BuildHelper : public Component, public SceneSingleton<BuildHelper> {
public:
    static void describe(Description<BuildHelper>& d);

    // Open to other code directly; the fields below are private.
    std::string m_strClientVersion = "0.1";

private:
    void onCreate() override;

    int m_iMaxLevel = 30;
    int m_iTotalScenes = 1;
    Handle<UiText> m_textVersion;
    Handle<Object> m_transLevelList;
    Handle<NotificationsManager> m_notificationsManager;
};

}
