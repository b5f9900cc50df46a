/*
 * Shows how many treasures are left and flies an icon to that counter for each one collected. The
 * counter changes when the icon arrives, not when the treasure is picked up: the tween executes
 * the command, which raises the count and plays the scale tween. The total comes from the board
 * and is read again once the board is built.
 */
#include "board/treasure/TreasureHud.h"

#include "board/grid/GridBuilder.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/UiTweens.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphics.h"

namespace tv {

TV_COMPONENT(TreasureCollectFeedback, Command);
TV_COMPONENT(TreasuresDisplay, Component);
TV_COMPONENT(TreasureUIOnOff, Component);

void TreasureCollectFeedback::describe(Description<TreasureCollectFeedback>& d)
{
    d.required("m_image", &TreasureCollectFeedback::m_image);
    d.required("m_twRectPosition", &TreasureCollectFeedback::m_twRectPosition);
    d.required("m_twScale", &TreasureCollectFeedback::m_twScale);
}

void TreasureCollectFeedback::onCreate()
{
    // The base class has its own set-up, which this override would otherwise skip.
    Command::onCreate();
    m_instance = this;
}

void TreasureCollectFeedback::showCollectFeedback(Vec3 _v3StartPos)
{
    // There is one icon. If it is still under way for the last treasure, that one is counted now, or it never would be.
    if (m_twRectPosition->bIsPlaying()) {
        m_twRectPosition->stop();
        execute();
    }
    // Has to follow the execute() above, because onExecute() switches the image off.
    m_image->setEnabled(true);
    m_twRectPosition->m_v3Start = _v3StartPos;
    m_twRectPosition->play();
}

void TreasureCollectFeedback::onExecute()
{
    m_image->setEnabled(false);
    TreasuresDisplay::Instance()->IncreaseTreasuresCounter();
    m_twScale->play();
}

void TreasuresDisplay::describe(Description<TreasuresDisplay>& d)
{
    d.required("m_text", &TreasuresDisplay::m_text);
    d.required("m_checkmarkImage", &TreasuresDisplay::m_checkmarkImage);
    d.state("m_resourceFieldsUIText", &TreasuresDisplay::m_resourceFieldsUIText);
    d.state("treasuresToFind", &TreasuresDisplay::treasuresToFind);
    d.state("treasuresFound", &TreasuresDisplay::treasuresFound);
}

void TreasuresDisplay::onCreate()
{
    m_instance = this;
    m_resourceFieldsUIText = object().get<UiText>();
    // The first frame may come before the board is finished, so the total is taken again when
    // OnBuilt is raised.
    GridBuilder::OnBuilt.subscribe(*this, [this] { takeCountFromBoard(); });
}

void TreasuresDisplay::takeCountFromBoard()
{
    const GridBuilder& board = *GridBuilder::Instance();
    // While the initial build runs, the number placed may still grow, so treasureCount is used
    // until then.
    treasuresToFind = board.bInitialGridBuild() ? board.treasureCount : board.iTreasuresPlaced();
    UpdateResourcesCounter();
}

void TreasuresDisplay::UpdateResourcesCounter()
{
    m_resourceFieldsUIText->setText(std::to_string(treasuresToFind - treasuresFound));
}

void TreasuresDisplay::IncreaseTreasuresCounter()
{
    // With 3 to find, the first two arrivals show 2 and 1. The third writes no 0 but swaps the
    // text for the check mark.
    if (++treasuresFound != treasuresToFind)
        return UpdateResourcesCounter();
    m_text->setEnabled(false);
    m_checkmarkImage->setEnabled(true);
}

void TreasureUIOnOff::describe(Description<TreasureUIOnOff>& d)
{
    d.required("m_goTreasureUI", &TreasureUIOnOff::m_goTreasureUI);
}

void TreasureUIOnOff::onFirstFrame()
{
    // During the build a count of 0 may only mean that no treasure has been placed yet, so the
    // decision waits for OnBuilt.
    if (GridBuilder::Instance()->bInitialGridBuild())
        GridBuilder::OnBuilt.subscribe(*this, [this] { hideIfUnneeded(); });
    else
        hideIfUnneeded();
}

void TreasureUIOnOff::hideIfUnneeded()
{
    if (GridBuilder::Instance()->iTreasuresPlaced() == 0)
        m_goTreasureUI->setActive(false);
}

}
