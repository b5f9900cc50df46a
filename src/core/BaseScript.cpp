/*
 * Registers the component base and describes its object handle as state.
 */
#include "core/BaseScript.h"

#include "platform/scene/Scene.h"

namespace tv {

TV_COMPONENT(BaseScript, Component);

void BaseScript::describe(Description<BaseScript>& d) { d.state("m_trans", &BaseScript::m_trans); }

}
