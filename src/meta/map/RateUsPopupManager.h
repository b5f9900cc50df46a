#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace tv {

class UiInputField;

/// The answers to the prompt that asks for a rating.
class RateUsPopupManager : public Component {
public:
    static void describe(Description<RateUsPopupManager>& d);
    static std::string MyEscapeURL(const std::string& url);

    void rateGame();
    void rateLater();
    void rateNever();
    /// Closes the prompt and lets the map go on.
    void continueGame();
    void sendFeedback() { }

private:
    Handle<Object> m_goRateUsCanvas;
    Handle<UiInputField> m_inputField;
};

}
