#pragma once

#include "actors/projectiles/PuckScript.h"
#include "board/extras/Extra.h"

namespace tv {

class Sprite;
class TweenScale;
class UiImage;

/// The meter that fills as the player digs. Once it is full, the next dug tile leaves the extra that the meter shows.
/// A level need not have one: for as long as its own object has never been active, there is no instance.
class CompanionScript : public Component, public SceneSingleton<CompanionScript> {
public:
    enum class ColorTransition { Appear, Disappear };

    static void describe(Description<CompanionScript>& d);

    void iMaxCharge(int _iValue) { m_iMaxCharge = _iValue; }
    void iPreviewCharge(int _iValue) { m_iPreviewCharge = _iValue; }
    int iMissingCharge() const { return m_iMaxCharge - m_iCurrentCharge; }

    void chargeCompanion(int _iCharge);
    /// Flies the icon to the tile in slowed time and creates the extra there.
    void showCompanionFeedback(Vec3 _v3TilePos);

    /// The spark that a dug tile sends to the meter.
    const Template* m_goChargeCompanionPrefab = nullptr;

private:
    void onCreate() override;
    void onEnable() override { m_instance = this; }
    void onFirstFrame() override;

    void getSpawnables();
    void findNewSpawnable();
    void updateUIImages();
    void companionActivation();
    Routine flyToTile(Vec3 _v3TilePos);
    void placeExtra(Vec3 _v3TilePos) const;

    void updateUIFill(bool _bImmediately);
    float chargedShare() const;
    void showFill(float _fAmount);
    Routine animateFill();
    void fade(UiImage& _image, ColorTransition _eColTrans);
    Routine lerpImageColor(Handle<UiImage> _image, ColorTransition _eColTrans);
    RoutineSlot& fadeOf(const UiImage& _image);
    void hideIcons();

    bool m_bActivated = true;
    Handle<UiImage> m_imageShade;
    Handle<UiImage> m_imageTemp2ndShade;
    Handle<UiImage> m_imageFill;
    Handle<UiImage> m_imageVisible;
    Handle<TweenScale> m_twIntuitionFilledHighlight;
    float m_fTemp2ndShadeFillOffset = 0.03f;
    Color m_colNotCharged {0.564f, 0.564f, 0.564f, 1};
    Color m_colCharged = c_white;
    Color m_colInvisible {1, 1, 1, 0};
    Color m_colVisible = c_white;
    /// Each is named like the template that it shows.
    std::vector<const Sprite*> m_arSprites;
    std::vector<std::string> m_lExtraNamesToIgnore;
    int m_iMaxCharge = 5;
    int m_iPreviewCharge = 5;

    std::vector<Extra> m_lExtras;
    std::vector<float> m_arProbabilities;
    const Template* m_goNextExtra = nullptr;
    int m_iCurrentCharge = 0;
    PuckScript::Direction m_ePuckDir = PuckScript::Direction::Forward;
    PuckScript::Direction m_eArrowDir = PuckScript::Direction::Forward;
    Quat m_quatInitial = c_unrotated;
    RoutineSlot m_fillAnimation;
    RoutineSlot m_shadeFade;
    RoutineSlot m_iconFade;
};

}
