#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class Assets;
class CommandSpeechPartOnMap;

/// The map's help button: the avatar says something that fits the player's progress.
class MapHelpTap : public Component {
public:
    struct HelpTextClass {
        static void describe(Description<HelpTextClass>& d);

        std::string m_strText;
        /// The last level that it is for.
        int m_iUntilInclID = 0;
    };

    static void describe(Description<MapHelpTap>& d);

    void help();

private:
    void onFirstFrame() override;
    std::string findFault(Assets&) const;

    std::vector<HelpTextClass> m_arHelpTexts;
    Handle<CommandSpeechPartOnMap> m_cmdSpeechPartOnMap;
    int m_iCurrentIndex = 0;
};

}
