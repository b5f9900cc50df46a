/*
 * Offers the player one extra at a time, drawn by weight, and lets it be placed on a tile once
 * enough charge has been collected. The first frame builds the weighted list and draws an extra.
 * Charging then fills the display until the extra is handed to the spawner, and the feedback
 * routine flies the icon to a tile, spawns the extra there and draws the next one. The current
 * charge drives both the fill and the fades, and the directions drawn for the icon are reused for
 * the spawned actor.
 */
#include "actors/companion/CompanionScript.h"

#include "actors/ActorHelpers.h"
#include "actors/projectiles/ArrowScript.h"
#include "board/extras/RandomSpawner.h"
#include "core/LayerMasks.h"
#include "core/audio/SoundManager.h"
#include "core/tweens/TransformTweens.h"
#include "platform/data/Template.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(CompanionScript, Component);

namespace {

    constexpr const char* c_puckTemplate = "Puck";
    constexpr const char* c_arrowTemplate = "Arrow";

    constexpr float c_fillTime = 0.5f;
    constexpr float c_fadeTime = 0.5f;
    constexpr float c_chargedTintTime = 0.5f;
    constexpr float c_drainedTintTime = 0.3f;
    constexpr float c_flightTime = 0.2f;
    constexpr float c_flightTimeScale = 0.5f;

    /// Turns an icon that points up.
    Quat iconRotation(PuckScript::Direction direction)
    {
        // Indexed by direction, clockwise from up: index 1, which is right in c_boardDirections,
        // takes 270 degrees.
        constexpr std::array c_degrees {0.0f, 270.0f, 180.0f, 90.0f};
        return rotationAbout(c_forward, c_degrees.at(static_cast<size_t>(direction)));
    }

}

void CompanionScript::describe(Description<CompanionScript>& d)
{
    d.field("m_bActivated", &CompanionScript::m_bActivated);
    d.required("m_imageShade", &CompanionScript::m_imageShade);
    d.required("m_imageTemp2ndShade", &CompanionScript::m_imageTemp2ndShade);
    d.required("m_imageFill", &CompanionScript::m_imageFill);
    d.required("m_imageVisible", &CompanionScript::m_imageVisible);
    d.required("m_twIntuitionFilledHighlight", &CompanionScript::m_twIntuitionFilledHighlight);
    d.required("m_goChargeCompanionPrefab", &CompanionScript::m_goChargeCompanionPrefab);
    d.field("m_fTemp2ndShadeFillOffset", &CompanionScript::m_fTemp2ndShadeFillOffset);
    d.field("m_colNotCharged", &CompanionScript::m_colNotCharged);
    d.field("m_colCharged", &CompanionScript::m_colCharged);
    d.field("m_colInvisible", &CompanionScript::m_colInvisible);
    d.field("m_colVisible", &CompanionScript::m_colVisible);
    d.field("m_lExtras", &CompanionScript::m_lExtras);
    d.field("m_iMaxCharge", &CompanionScript::m_iMaxCharge);
    d.field("m_iPreviewCharge", &CompanionScript::m_iPreviewCharge);
    d.field("m_arSprites", &CompanionScript::m_arSprites);
    d.field("m_lExtraNamesToIgnore", &CompanionScript::m_lExtraNamesToIgnore);
    d.state("m_arProbabilities", &CompanionScript::m_arProbabilities);
    d.state("m_goNextExtra", &CompanionScript::m_goNextExtra);
    d.state("m_iCurrentCharge", &CompanionScript::m_iCurrentCharge);
    d.state("m_ePuckDir", &CompanionScript::m_ePuckDir);
    d.state("m_eArrowDir", &CompanionScript::m_eArrowDir);
    d.state("m_quatInitial", &CompanionScript::m_quatInitial);
    d.operation("iMaxCharge", &CompanionScript::iMaxCharge);
    d.operation("iPreviewCharge", &CompanionScript::iPreviewCharge);
    d.operation("chargeCompanion", &CompanionScript::chargeCompanion);
}

void CompanionScript::onCreate()
{
    // An inactive companion does not register itself as the instance.
    if (object().isActive())
        m_instance = this;
}

void CompanionScript::onFirstFrame()
{
    if (!m_bActivated)
        return;
    // Kept because a puck or arrow turns the icon, and the next extra of another kind needs the
    // upright rotation back.
    m_quatInitial = m_imageVisible->object().localRotation();
    getSpawnables();
    findNewSpawnable();
    updateUIFill(true);
    // Comes last, because updating the fill may already have started a fade, which this stops so
    // that both icons begin hidden.
    hideIcons();
}

void CompanionScript::getSpawnables()
{
    const auto isOffered = [this](const Template* prefab) {
        if (!prefab)
            return false;
        // A listed name is used up by the first entry that carries it.
        if (const auto listed = std::ranges::find(m_lExtraNamesToIgnore, prefab->name());
            listed != m_lExtraNamesToIgnore.end()) {
            m_lExtraNamesToIgnore.erase(listed);
            return false;
        }
        return prefab->tag() != Tags::c_enemy && prefab->tag() != Tags::c_trap;
    };

    // The companion's own entries come before the spawner's, so they are the first to use up
    // ignored names. The member list is emptied here and refilled with the accepted entries only.
    std::vector<Extra> candidates = std::exchange(m_lExtras, {});
    std::ranges::copy(RandomSpawner::Instance()->extras, std::back_inserter(candidates));
    float sum = 0;
    for (const Extra& extra : candidates) {
        if (!isOffered(extra.prefab))
            continue;
        m_lExtras.push_back(extra);
        // Stores running sums, parallel to m_lExtras: weights of 2, 1 and 3 become 2, 3 and 6.
        m_arProbabilities.push_back(sum += extra.probability);
    }
}

void CompanionScript::findNewSpawnable()
{
    if (m_lExtras.empty())
        return;
    // Scales the draw to the total weight. With sums of 2, 3 and 6, a value of 0.4 gives 2.4, and
    // the first sum that reaches it is 3, so the second extra wins.
    const float drawn = dice().value() * m_arProbabilities.back();
    const auto winner = std::ranges::find_if(m_arProbabilities, [&](float sum) { return sum >= drawn; });
    m_goNextExtra = m_lExtras.at(static_cast<size_t>(winner - m_arProbabilities.begin())).prefab;
    updateUIImages();
}

void CompanionScript::updateUIImages()
{
    const std::string& name = m_goNextExtra->name();
    const auto sprite = std::ranges::find(m_arSprites, name, &Sprite::name);
    // Without a sprite named like the extra, the icons keep their picture and rotation, and no
    // direction is drawn.
    if (sprite == m_arSprites.end())
        return;
    m_imageShade->sprite = m_imageVisible->sprite = *sprite;

    Quat rotation = m_quatInitial;
    if (name == c_puckTemplate || name == c_arrowTemplate) {
        PuckScript::Direction& direction = name == c_puckTemplate ? m_ePuckDir : m_eArrowDir;
        // COUNT asks for a random direction. It is stored through the reference, so placeExtra can
        // start the actor the way the icon points.
        direction = riggedOrRandom(PuckScript::Direction::COUNT);
        rotation = iconRotation(direction);
    }
    m_imageVisible->object().setLocalRotation(rotation);
}

void CompanionScript::chargeCompanion(int _iCharge)
{
    // A full companion ignores further charge, so it is not activated again before it has been
    // spent.
    if (!m_bActivated || m_iCurrentCharge >= m_iMaxCharge)
        return;
    // Clamped to the range from 0 to the maximum: 7 plus 5 with a maximum of 10 gives 10, and the
    // -1 left by spending plus 1 gives 0.
    m_iCurrentCharge = std::max(std::min(m_iCurrentCharge + _iCharge, m_iMaxCharge), 0);
    if (m_iCurrentCharge == m_iMaxCharge)
        companionActivation();
    updateUIFill(false);
}

void CompanionScript::companionActivation()
{
    RandomSpawner::Instance()->goCompanionChargedPrefab(m_goNextExtra);
    m_twIntuitionFilledHighlight->play();
    sounds().m_sfxIntuitionCharged.createAudioSourceAndPlaySFX2D(false);
}

void CompanionScript::showCompanionFeedback(Vec3 _v3TilePos) { start(flyToTile(_v3TilePos)); }

Routine CompanionScript::flyToTile(Vec3 _v3TilePos)
{
    // Below empty, because the tile that spends the companion is about to add its own charge.
    m_iCurrentCharge = -1;
    updateUIFill(false);
    timing().timeScale = c_flightTimeScale;
    sounds().m_sfxUseIntuition.createAudioSourceAndPlaySFX2D(false);

    for (float passed = 0; passed < c_flightTime;) {
        passed += frameTime();
        m_imageVisible->object().setPosition(blend(m_imageFill->position(), _v3TilePos, passed / c_flightTime));
        co_await nextFrame();
    }
    placeExtra(_v3TilePos);

    // The pause menu may have stopped time in this very frame.
    if (timing().timeScale == c_flightTimeScale)
        timing().timeScale = 1;
    // The icon is hidden before it returns to its place and takes its next picture, so neither
    // change is seen.
    hideIcons();
    m_imageVisible->object().setPosition(m_imageFill->position());
    findNewSpawnable();
}

void CompanionScript::placeExtra(Vec3 _v3TilePos) const
{
    // The puck's script sits on the first child of its template, the arrow's on the spawned object
    // itself. Other extras need no direction.
    const Object& extra = world().spawn(m_goNextExtra, _v3TilePos);
    if (m_goNextExtra->name() == c_puckTemplate)
        extra.child(0).get<PuckScript>()->m_eRiggedStartDirection = m_ePuckDir;
    else if (m_goNextExtra->name() == c_arrowTemplate)
        extra.get<ArrowScript>()->m_eRiggedStartDirection = m_eArrowDir;
}

void CompanionScript::updateUIFill(bool _bImmediately)
{
    if (_bImmediately)
        showFill(chargedShare());
    else
        start(m_fillAnimation, animateFill());

    // The shade previews the coming extra from the preview charge up to, but not including, full
    // charge.
    const bool previewIsDue = m_iPreviewCharge <= m_iCurrentCharge && m_iCurrentCharge < m_iMaxCharge;
    // Only a fully hidden shade is faded in, so later charges do not restart the fade.
    if (previewIsDue && nearlyEqual(m_imageShade->color, m_colInvisible))
        fade(*m_imageShade, ColorTransition::Appear);

    // At full charge the icon takes over from the shade, so the two fade in opposite directions.
    if (m_iCurrentCharge == m_iMaxCharge) {
        m_imageFill->fadeTint(m_colCharged, c_chargedTintTime);
        fade(*m_imageShade, ColorTransition::Disappear);
        fade(*m_imageVisible, ColorTransition::Appear);
    } else if (nearlyEqual(m_imageFill->color, m_colCharged)) {
        // Reached after spending, when the charge has dropped but the fill still has its charged
        // colour.
        m_imageFill->fadeTint(m_colNotCharged, c_drainedTintTime);
    }
}

float CompanionScript::chargedShare() const
{
    // A maximum of zero counts as empty, which avoids dividing by zero.
    return m_iMaxCharge == 0 ? 0 : static_cast<float>(m_iCurrentCharge) / static_cast<float>(m_iMaxCharge);
}

void CompanionScript::showFill(float _fAmount)
{
    m_imageFill->setFillAmount(_fAmount);
    // The second shade is shifted by the offset, so a fill of 0.5 with an offset of 0.05 shows
    // 0.55. At zero or below it gets no offset and stays empty.
    m_imageTemp2ndShade->setFillAmount(_fAmount > 0 ? _fAmount + m_fTemp2ndShadeFillOffset : 0);
}

Routine CompanionScript::animateFill()
{
    const float from = m_imageFill->fillAmount();
    for (float passed = 0; passed < c_fillTime;) {
        passed += frameTime();
        // The share is read anew in each step, so the animation heads for the current charge even
        // if that changes on the way.
        showFill(blend(from, chargedShare(), passed / c_fillTime));
        co_await nextFrame();
    }
}

void CompanionScript::fade(UiImage& _image, ColorTransition _eColTrans)
{
    start(fadeOf(_image), lerpImageColor(_image, _eColTrans));
}

Routine CompanionScript::lerpImageColor(Handle<UiImage> _image, ColorTransition _eColTrans)
{
    const bool appears = _eColTrans == ColorTransition::Appear;
    // A fade starts from a fixed colour, not from the one the image has at that moment.
    const Color from = appears ? m_colInvisible : m_colVisible;
    const Color to = appears ? m_colVisible : m_colInvisible;
    for (float passed = 0; passed < c_fadeTime;) {
        passed += frameTime();
        _image->color = blend(from, to, passed / c_fadeTime);
        co_await nextFrame();
    }
}

RoutineSlot& CompanionScript::fadeOf(const UiImage& _image)
{
    // The shade and the icon have separate slots because they fade at the same time. An image
    // other than the shade maps to the icon's slot.
    return &_image == m_imageShade.get() ? m_shadeFade : m_iconFade;
}

void CompanionScript::hideIcons()
{
    for (const Handle<UiImage>& icon : {m_imageVisible, m_imageShade}) {
        // Stopped before the colour is set, or a fade still running would overwrite it in its next
        // step.
        fadeOf(*icon).stop();
        icon->color = m_colInvisible;
    }
}

}
