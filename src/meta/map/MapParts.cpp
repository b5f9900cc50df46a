/*
 * Works out from the saved level and the `mapParts` tables which picture on the map is being
 * filled and how many of its pieces are won, then shows that and animates new pieces. onCreate
 * takes the counts and sets the fill. fillInteractiveMapPart launches pieces from the avatar; as
 * each lands, the fill grows, and the last one runs the waiting command or resumes the mover. The
 * unlocked count moves at launch, the visible count at landing.
 */
#include "meta/map/MapParts.h"

#include "core/save/SaveGame.h"
#include "core/tweens/UiTweens.h"
#include "meta/map/AvatarScript.h"
#include "meta/map/AvatarToNextLevelMover.h"
#include "platform/scene/Scene.h"
#include "platform/system/RunLocal.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(InteractiveMapManager, Component);

constexpr int c_noPart = -1;
// Differs from c_noPart so that a cached answer of no part is not worked out again.
constexpr int c_partNotComputed = -10;

static std::vector<int> levelsIn(const std::vector<Data>& items)
{
    std::vector<int> levels;
    std::ranges::transform(items, std::back_inserter(levels), &Data::asInt);
    return levels;
}

namespace {
    struct Tables {
        std::vector<int> m_arNewPartFromLevel;
        std::vector<std::vector<int>> m_arPartsPerLevel;
    };
}

static Tables readTables()
{
    Tables tables;
    if (const Data* source = assets().settings().find("mapParts")) {
        source->allowOnly({"m_arNewPartFromLevel", "m_arPartsPerLevel"});
        tables.m_arNewPartFromLevel = levelsIn((*source)["m_arNewPartFromLevel"].items());
        for (const Data& row : (*source)["m_arPartsPerLevel"].items())
            tables.m_arPartsPerLevel.push_back(levelsIn(row.items()));
    }
    return tables;
}

static int levelWonLast() { return SaveGame::Instance()->GetLevel() - 1; }

/// The levels that add a piece to the current part.
static std::vector<int> currentPieceLevels()
{
    const int part = MapPartsUnlockConfig::iCurrentPartID();
    const std::vector<std::vector<int>> parts = MapPartsUnlockConfig::arPartsPerLevel();
    return part >= 0 && part < std::ssize(parts) ? parts[part] : std::vector<int>();
}

std::vector<std::vector<int>> MapPartsUnlockConfig::arPartsPerLevel() { return readTables().m_arPartsPerLevel; }

// Takes the last start that is not above the saved level, so the starts must rise. With starts 1,
// 11 and 21, level 12 finds 21 at index 2 and gives part 1. From level 21 on, no start lies above,
// which gives -1: the last start only closes the part before it.
int MapPartsUnlockConfig::iCurrentPartID()
{
    static RunLocal<int> m_iCachedCurrentPartID(c_partNotComputed);
    if (*m_iCachedCurrentPartID == c_partNotComputed) {
        const std::vector<int> starts = readTables().m_arNewPartFromLevel;
        const int latest = SaveGame::Instance()->GetLevel();
        const auto next = std::ranges::find_if(starts, [&](int start) { return start > latest; });
        *m_iCachedCurrentPartID = next == starts.end() ? c_noPart : static_cast<int>(next - starts.begin()) - 1;
    }
    return *m_iCachedCurrentPartID;
}

// The strict comparison leaves the last win to bPartUnlockedInLastLevel. With piece levels 3, 5
// and 7 and a saved level of 8, the last win is 7: this returns 2, and the other returns true.
int MapPartsUnlockConfig::iPartsAlreadyUnlockedInLevel(int /*_iLevel*/)
{
    return static_cast<int>(
        std::ranges::count_if(currentPieceLevels(), [](int level) { return level < levelWonLast(); }));
}

bool MapPartsUnlockConfig::bPartUnlockedInLastLevel()
{
    return std::ranges::count(currentPieceLevels(), levelWonLast()) > 0;
}

void InteractiveMapManager::InteractiveMapPart::describe(Description<InteractiveMapPart>& d)
{
    d.required("m_imageToFill", &InteractiveMapPart::m_imageToFill);
    d.field("m_arFillParts", &InteractiveMapPart::m_arFillParts);
}

void InteractiveMapManager::describe(Description<InteractiveMapManager>& d)
{
    d.field("m_arInteractiveMapParts", &InteractiveMapManager::m_arInteractiveMapParts);
    d.state("m_iCurrentPartID", &InteractiveMapManager::m_iCurrentPartID);
    d.state("m_iPartsAlreadyUnlocked", &InteractiveMapManager::m_iPartsAlreadyUnlocked);
    d.state("m_iPartsVisiblyUnlocked", &InteractiveMapManager::m_iPartsVisiblyUnlocked);
    d.state("m_iPartsTotal", &InteractiveMapManager::m_iPartsTotal);
    d.field("m_fWaitBetweenParts", &InteractiveMapManager::m_fWaitBetweenParts);
    d.state("m_iFormerLevel", &InteractiveMapManager::m_iFormerLevel);
    d.state("m_commandBeforeMoveToNextLevel", &InteractiveMapManager::m_commandBeforeMoveToNextLevel);
    d.operation("fill", &InteractiveMapManager::fill);
    d.operation("fillInteractiveMapPart", &InteractiveMapManager::fillInteractiveMapPart);
    d.operation("afterLastPartFill", &InteractiveMapManager::afterLastPartFill);
}

void InteractiveMapManager::onCreate()
{
    m_instance = this;
    m_iCurrentPartID = MapPartsUnlockConfig::iCurrentPartID();
    m_iFormerLevel = levelWonLast();
    // Say 2 of 3 pieces are counted here and the third came with the last win. With a mover, the
    // picture stays at two thirds until that piece lands; without one, the step below makes it 3
    // of 3 at once.
    m_iPartsVisiblyUnlocked = m_iPartsAlreadyUnlocked
        = MapPartsUnlockConfig::iPartsAlreadyUnlockedInLevel(m_iFormerLevel);
    // Only a mover that comes with the win flies its piece in. On any later visit, after a loss or a restart, that
    // piece has been won all the same.
    if (!AvatarToNextLevelMover::Instance() && MapPartsUnlockConfig::bPartUnlockedInLastLevel())
        m_iPartsVisiblyUnlocked = ++m_iPartsAlreadyUnlocked;
    m_iPartsTotal = static_cast<int>(currentPieceLevels().size());
    fill();
}

const InteractiveMapManager::InteractiveMapPart* InteractiveMapManager::currentInteractiveMapPart() const
{
    const bool onMap = m_iCurrentPartID >= 0 && m_iCurrentPartID < std::ssize(m_arInteractiveMapParts);
    return onMap ? &m_arInteractiveMapParts[m_iCurrentPartID] : nullptr;
}

void InteractiveMapManager::fill()
{
    if (const InteractiveMapPart* part = currentInteractiveMapPart(); part && m_iPartsTotal > 0)
        part->m_imageToFill->setFillAmount(
            static_cast<float>(m_iPartsVisiblyUnlocked) / static_cast<float>(m_iPartsTotal));
}

void InteractiveMapManager::fillInteractiveMapPart(int _iParts) { start(flyPieces(_iParts)); }

// Launches are m_fWaitBetweenParts apart and do not wait for the flight before them. `left` is
// captured by value, so each landing knows whether its piece was launched last. With a count of 0
// or less nothing flies and afterLastPartFill is not reached.
Routine InteractiveMapManager::flyPieces(int count)
{
    for (int left = count - 1; left >= 0; --left) {
        after(launchNextPiece(), [this, left] {
            ++m_iPartsVisiblyUnlocked;
            fill();
            if (left == 0)
                afterLastPartFill();
        });
        if (left > 0)
            co_await seconds(m_fWaitBetweenParts);
    }
}

/// Returns how long the flight takes; a piece that the map lacks takes no time.
float InteractiveMapManager::launchNextPiece()
{
    const InteractiveMapPart* part = currentInteractiveMapPart();
    // The count before the increment is the index of the next piece: with 2 unlocked, the third
    // one flies. It rises even when the map lacks the piece.
    const int index = m_iPartsAlreadyUnlocked++;
    if (!part || index >= std::ssize(part->m_arFillParts))
        return 0;
    Object& piece = *part->m_arFillParts[index];
    TweenRectPosition& flight = *piece.get<TweenRectPosition>();
    flight.m_v3Start = AvatarScript::Instance()->position();
    // The piece already stands where it belongs, so its own position is the goal; it has to be
    // read before play() moves it.
    flight.m_v3End = piece.position();
    piece.get<UiImage>()->setEnabled(true);
    flight.play();
    return flight.m_fDuration;
}

void InteractiveMapManager::afterLastPartFill()
{
    if (m_commandBeforeMoveToNextLevel)
        m_commandBeforeMoveToNextLevel->execute();
    else
        AvatarToNextLevelMover::resume();
}

}
