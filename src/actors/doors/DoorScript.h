#pragma once

#include "core/BaseScript.h"

namespace tv {

/// A door on a cell. It owns the cell's walk node, which is in the walk graph only while the door is open.
class DoorScript : public BaseScript {
public:
    enum class DoorState { Open, Close, COUNT };

    static void describe(Description<DoorScript>& d);

    /// Gives it its node if it has none; `_bAndUseNode` then opens it.
    void spawnNode(bool _bAndUseNode);
    /// Applies `m_eDoorState`.
    void evaluateDoorState();
    void open();
    void close();
    void toggle();

    DoorState m_eDoorState = DoorState::Close;

private:
    void onFirstFrame() override;

    Handle<Object> m_goDoorOpened;
    Handle<Object> m_goDoorClosed;
    Handle<Object> m_transNode;
};

}
